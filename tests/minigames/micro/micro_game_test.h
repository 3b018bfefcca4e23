#pragma once

#include <string>

#include "engine/scene/object.h"
#include "minigames/micro/micro_games_ui.h"
#include "pet/needs/needs_manager.h"
#include "support/core_test.h"

namespace plumopal::test {

/// A started game with a hidden panel to keep the scores, and one micro game built beside it.
class MicroGameTest : public CoreTest {
 protected:
  /// `build` fills the game's root, which is named `name`.
  template <typename Build>
  void StartGame(const std::string& name, Build build) {
    SkipTutorial();
    PresetNeed(ENeedType::JOY, 20);
    StartCore();
    Object& hidden = Scene().AddChild("panel");
    hidden.SetActive(false);
    panel = &hidden.Add<MicroGamesUI>(MicroGamesUI::Setup{});
    Scene().AddChild(name, build);
  }

  MicroGamesUI* panel = nullptr;
};

}  // namespace plumopal::test
