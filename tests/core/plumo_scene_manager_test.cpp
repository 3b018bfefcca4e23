/*
 * Drives scene changes frame by frame and watches the loader's events and what can be pressed. The
 * fixture adds the loader, defines three small scenes and starts in the hall. While a change runs,
 * a curtain must keep presses from the scenes; afterwards the active scene's single button has to
 * be reachable again.
 */
#include "core/plumo_scene_manager.h"

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/screen_survey.h"
#include "engine/ui/widgets.h"
#include "scenes/start/start_up.h"
#include "support/engine_test.h"

namespace plumopal::test {
namespace {

using ::testing::ElementsAre;

class PlumoSceneManagerTest : public EngineTest {
 protected:
  PlumoSceneManagerTest() {
    Scene().AddChild("PlumoSceneManager", BuildSceneLoader);
    for (const char* name : {"hall", "attic", "cellar"}) {
      // One button filling the canvas: exactly one press target means the curtain is gone.
      Scenes::Define({name, [](Object& scene) { AddButton(AddCanvas(scene, "Canvas"), "door", Stretch()); }});
    }
    Scenes::Load("hall");
    RunFrames(2);
  }

  static PlumoSceneManager& Loader() { return PlumoSceneManager::Instance(); }
};

TEST_F(PlumoSceneManagerTest, EventsComeOnceAndInOrderAndNothingCanBePressedMeanwhile) {
  std::vector<std::string> events;
  // Subscribed in a different order from the one expected below, so the recorded order is the
  // loader's own.
  Loader().OnFadeInComplete.Subscribe(Loader(), [&] { events.push_back("done"); });
  Loader().OnFadeOutComplete.Subscribe(Loader(), [&] { events.push_back("uncovered"); });
  Loader().OnSceneLoaded.Subscribe(Loader(), [&] { events.push_back("in " + Scenes::ActiveName()); });

  Loader().LoadSceneAsync("attic", true);
  // The limit of 60 frames keeps a stuck loader from hanging the test.
  for (int frame = 0; frame < 60 && Loader().IsBusy(); ++frame) {
    EXPECT_TRUE(PressTargets().empty()) << frame;
    RunFrames();
  }
  EXPECT_EQ(PressTargets().size(), 1u);

  // This change adds nothing to the events.
  Loader().LoadPrevScene();
  RunSeconds(1);
  EXPECT_EQ(Scenes::ActiveName(), "hall");
  EXPECT_THAT(events, ElementsAre("in attic", "uncovered", "done"));
}

TEST_F(PlumoSceneManagerTest, ASecondRequestIsNeverLostAndTheCurtainAlwaysOpens) {
  // Moves the second request through the first change frame by frame, from the same frame up to 49
  // later.
  for (int framesBetween = 0; framesBetween < 50; ++framesBetween) {
    Loader().LoadSceneAsync("attic");
    RunFrames(framesBetween);
    Loader().LoadSceneAsync("cellar");
    RunSeconds(2);
    EXPECT_EQ(Scenes::ActiveName(), "cellar") << framesBetween;
    EXPECT_EQ(PressTargets().size(), 1u) << framesBetween;
  }
}

}  // namespace
}  // namespace plumopal::test
