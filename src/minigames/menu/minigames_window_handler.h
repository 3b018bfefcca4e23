#pragma once

#include <string>
#include <vector>

#include "engine/reactive/observable.h"
#include "core/ui/window.h"

namespace plumopal {

class Button;
class Text;

/// The menu of the minigames. Starting one costs the pet some rest and cheers it up.
class MinigamesWindowHandler final : public Window {
 public:
  /// The scene name that stands for the game on the web.
  static constexpr char SCENE_NAME_URL_HACK[] = "External_Minigame_Url";

  struct MinigameInfo {
    std::string Name;
    std::string SceneName;
    std::string Preview;  ///< A sprite.
  };

  struct Setup {
    Ref<Button> closeBtn;
    std::vector<MinigameInfo> minigames;
    /// Gets a button for each game, by the game's name.
    Ref<Object> content;
    /// Adds the scene's own touches to each of those.
    Template dressButton;
    Ref<Text> coinsCounter;
    Ref<Text> crystalsCounter;
  };

  explicit MinigamesWindowHandler(Setup setup) : _parts(std::move(setup)) {}

  static void LoadMinigameOrGoToUrl(const std::string& sceneName);

 private:
  void OnCreate() override;
  void ShowBalance(Text& counter, Observable<int>& balance);

  Setup _parts;
};

}  // namespace plumopal
