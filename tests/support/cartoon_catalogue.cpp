/*
 * Loads the game's model as JSON, swaps the two addresses of each episode and returns the whole as
 * text.
 */
#include "support/cartoon_catalogue.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace plumopal::test {

std::string ModelWithEpisodes(const std::filesystem::path& assetFolder,
                              const std::function<EpisodeAddresses(const std::string& id)>& addresses) {
  std::ifstream file(assetFolder / "Model.json");
  std::stringstream text;
  text << file.rdbuf();
  // A file that could not be opened leaves the text empty, and parse throws on that.
  nlohmann::json model = nlohmann::json::parse(text.str());
  for (nlohmann::json& episode : model["cartoons"]) {
    const EpisodeAddresses chosen = addresses(episode["id"].get<std::string>());
    episode["urlOnline"] = chosen.online;
    episode["urlDownload"] = chosen.download;
  }
  return model.dump();
}

}  // namespace plumopal::test
