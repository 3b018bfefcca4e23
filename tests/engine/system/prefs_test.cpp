/*
 * Checks when preference changes reach the disk: not at once, but after a frame, and also for
 * changes made while pausing or quitting. What counts is the data folder opened afresh, not what
 * the running engine remembers. The last test makes writing fail and expects a later retry.
 */
#include "engine/system/prefs.h"

#include <gmock/gmock.h>

#include "engine/scene/component.h"
#include "support/engine_test.h"
#include "support/file_size_limit.h"

namespace plumopal {
namespace {

// Writes from inside the callbacks, so saving before they have run would lose both keys.
class LastMinuteSaver : public Component {
  void OnPause(bool /*isPaused*/) override { Prefs().SetInt("paused", 1); }
  void OnDestroy() override { Prefs().SetInt("destroyed", 1); }
};

class PrefsTest : public test::EngineTest {
 protected:
  bool IsSaved(std::string_view key) const {
    platform::DiskFolder folder(dataFolder.Path());
    return platform::Preferences(folder).HasKey(key);
  }
};

TEST_F(PrefsTest, ChangesAreSavedAfterTheFrameOnPauseAndOnQuit) {
  Scene().Add<LastMinuteSaver>();
  Prefs().SetInt("played", 1);
  EXPECT_FALSE(IsSaved("played"));
  RunFrames();
  EXPECT_TRUE(IsSaved("played"));

  device->window.Push(platform::FocusEvent{false});
  RunFrames();
  EXPECT_TRUE(IsSaved("paused"));

  Quit();
  EXPECT_TRUE(IsSaved("destroyed"));
}

TEST_F(PrefsTest, AFullDiskIsTriedAgainButNotInEveryFrame) {
  {
    // Ends with the block, so writing can succeed in the ten seconds after it.
    const test::FileSizeLimit limit(0);
    Prefs().SetInt("played", 1);
    RunSeconds(1);
  }
  EXPECT_THAT(log.Problems(), testing::SizeIs(1));
  RunSeconds(10);
  EXPECT_TRUE(IsSaved("played"));
}

}  // namespace
}  // namespace plumopal
