/*
 * Follows a push token from the device to the player's profile, both before and after the profile
 * has loaded. Start() adds the receiver ahead of the model and the manager, which leaves a span
 * where tokens arrive but GameManager::CheckStatus() is still false. The tests act through
 * device->push and read the result from the profile and from the captured log.
 */
#include "services/push/push_token_receiver.h"

#include <gmock/gmock.h>

#include "platform/push.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "support/core_test.h"

namespace plumopal::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class PushTokenReceiverTest : public CoreTest {
 protected:
  /// The receiver listens from the start, before the player's data is loaded.
  void Start() {
    Restart();
    receiver = &Scene().AddChild("PushTokenReceiver").Add<PushTokenReceiver>();
    Scene().AddChild("GameModel").Add<GameModel>();
    Scene().AddChild("GameManager").Add<GameManager>();
  }

  PushTokenReceiver* receiver = nullptr;
};

TEST_F(PushTokenReceiverTest, ATokenFromBeforeTheLoadReachesTheProfileOnceItHasLoaded) {
  // Set before Start(), because Restart() builds the device from `options`.
  options.pushToken = "token-one";
  Start();
  ASSERT_FALSE(GameManager::CheckStatus());
  // A second token before the load: the newer one must win over token-one.
  device->push.Renew("token-two");
  ASSERT_TRUE(RunUntil(GameManager::CheckStatus));
  EXPECT_EQ(GameManager::Profile().DeviceToken, "token-two");

  device->push.Renew("token-three");
  EXPECT_EQ(GameManager::Profile().DeviceToken, "token-three");
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Received a registration token")));
  // The test's tokens all begin with "token-", so one check shows that no token value is written
  // to the log.
  EXPECT_THAT(log.Lines(), Not(Contains(HasSubstr("token-"))));
}

TEST_F(PushTokenReceiverTest, WithoutATokenTheProfileHasNoneAndADisabledReceiverHearsNothing) {
  Start();
  ASSERT_TRUE(RunUntil(GameManager::CheckStatus));
  EXPECT_EQ(GameManager::Profile().DeviceToken, std::nullopt);

  device->push.Deliver({.from = "the farm", .body = "hello"});
  EXPECT_THAT(log.Lines(), Contains(HasSubstr("Received a new message from: the farm")));

  receiver->SetEnabled(false);
  device->push.Renew("token-late");
  EXPECT_EQ(GameManager::Profile().DeviceToken, std::nullopt);
}

}  // namespace
}  // namespace plumopal::test
