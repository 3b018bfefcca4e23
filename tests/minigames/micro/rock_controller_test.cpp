/*
 * Checks the pet's guitar act for a player whose configuration has no rock costume. SetUp starts
 * the game on an edited copy of the installed configuration, dresses the pet and prepares an
 * inactive stage. Switching the stage on takes the outfit off, playing runs for the length of the
 * sound, and switching the stage off has to end the act and restore the outfit.
 */
#include "minigames/micro/rock_controller.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/desktop/disk_folder.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/inventory.h"
#include "pet/rooms/wardrobe/wardrobe.h"
#include "support/core_test.h"

namespace plumopal::test {
namespace {

/// The built-in configuration without the costume.
std::string ModelWithoutCostume() {
  std::ifstream file(platform::InstalledAssetFolder() / "Model.json");
  std::stringstream text;
  text << file.rdbuf();
  // The dot does not match a line break, so this cuts the single line of that entry together with
  // its comma and leaves valid JSON. Without a match the text stays as it was, which the assertion
  // in SetUp would catch.
  return std::regex_replace(text.str(), std::regex(R"(\n *\{"id": "rockSuit".*\},)"), "");
}

std::vector<std::string> Worn() {
  std::vector<std::string> ids;
  for (const MWardrobeItem* item : GameManager::Inventory().AppliedItems) ids.push_back(item->Id);
  return ids;
}

class RockControllerTest : public CoreTest {
 protected:
  void SetUp() override {
    const TempFolder& assets = UseOwnAssets();
    // Both files have to be in place before the game starts and the animator is built.
    assets.Write("Model.json", ModelWithoutCostume());
    assets.Write("pet.json", R"({
      "parameters": {"IsAnimated": false, "guitarTrigger": "trigger", "guitarBool1": false, "guitarBool2": false},
      "start": "idle", "states": {"idle": {}}
    })");
    SkipTutorial();
    StartCore();
    ASSERT_FALSE(GameModel::Data().WardrobeItems.Find("rockSuit"));
    for (const char* id : {"beanie", "roundGlasses"}) {
      const MWardrobeItem& item = *GameModel::Data().WardrobeItems.Find(id);
      // The inventory keeps pointers to the items of the loaded model, not copies.
      GameManager::Inventory().PurchasedItems.push_back(&item);
      Wardrobe::ApplyItem(item);
    }
    Object& stage = Scene().AddChild("guitar");
    // Inactive before the controller is added, so that the tests decide when the act begins.
    stage.SetActive(false);
    pet = &Animate(Scene().AddChild("plumo"), "pet");
    // The riff has three times 22050 samples at 22050 a second, so it lasts 3 seconds; the waits
    // of 2.9 and then 0.2 seconds fall on either side of its end.
    stage.Add<RockController>({
        .plumoAnimator = *pet,
        .guitarSound = {AudioClip::FromSamples("riff", std::vector<float>(std::size_t{22050} * 3, 0.1f), 22050)},
        .audioSource = stage.Add<AudioSource>(),
    });
    RunFrames();
  }

  Object& Stage() { return Scene().Find("guitar"); }
  // Either of the two guitar flags counts as playing, so the tests do not depend on which one is
  // used.
  bool IsPlaying() const { return pet->GetBool("guitarBool1") || pet->GetBool("guitarBool2"); }

  Animator* pet = nullptr;
};

TEST_F(RockControllerTest, WithoutTheCostumeThePetPlaysInNothingAndGetsItsOutfitBack) {
  Stage().SetActive(true);
  EXPECT_TRUE(Worn().empty());
  Stage().Get<RockController>()->PlayAnimation();
  EXPECT_TRUE(IsPlaying());
  RunSeconds(2.9);
  EXPECT_TRUE(IsPlaying()) << "as long as the riff";
  RunSeconds(0.2);
  EXPECT_FALSE(IsPlaying());

  Stage().Get<RockController>()->PlayAnimation();
  // Set by hand, to show that switching the stage off clears this flag too.
  pet->SetBool("IsAnimated", true);
  Stage().SetActive(false);
  EXPECT_FALSE(IsPlaying()) << "cut short";
  EXPECT_FALSE(pet->GetBool("IsAnimated"));
  // The items must also come back in the order in which they were put on.
  EXPECT_EQ(Worn(), (std::vector<std::string>{"beanie", "roundGlasses"}));
}

}  // namespace
}  // namespace plumopal::test
