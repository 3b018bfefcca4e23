// The configuration document: the built-in Model.json, or what the back-end sends and the data folder caches.
#include <algorithm>

#include "core/json/json.h"
#include "core/model/model_document.h"
#include "fuzz_game.h"

using namespace plumopal;

namespace {

bool IsLink(const std::string& url) { return url.empty() || url.starts_with("http://") || url.starts_with("https://"); }

bool IsShare(float value) { return value >= 0 && value <= 1; }

}  // namespace

// The records ask the run which platform they are on.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ModelDocument model;
  try {
    model = ModelDocument::Parse(fuzz::Bytes(data, size));
  } catch (const JsonError&) {
    return 0;
  }
  // What an accepted document promises the rest of the game.
  fuzz::Expect(model.Needs.size() == 6, "an accepted document has all six needs");
  fuzz::Expect(IsShare(model.FortuneWheelJackpotChance) && IsShare(model.TennisDifficulty), "chances lie in [0, 1]");
  fuzz::Expect(std::ranges::all_of(std::initializer_list<const std::string*>{&model.RateUrlIos, &model.RateUrlAndroid,
                                                                             &model.ExternalMinigameUrlIos,
                                                                             &model.ExternalMinigameUrlAndroid},
                                   [](const std::string* url) { return IsLink(*url); }),
               "outbound links are empty or http(s)");
  return 0;
}
