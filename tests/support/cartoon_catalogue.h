#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace plumopal::test {

/// Where one episode is streamed from and downloaded from.
struct EpisodeAddresses {
  std::string online;
  std::string download;
};

/// The game's own configuration from that asset folder, with each episode's addresses replaced by what `addresses`
/// gives for its id ("s1e1"...), for a back-end to serve.
std::string ModelWithEpisodes(const std::filesystem::path& assetFolder,
                              const std::function<EpisodeAddresses(const std::string& id)>& addresses);

}  // namespace plumopal::test
