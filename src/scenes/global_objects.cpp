#include "scenes/global_objects.h"

#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/start/application_settings.h"
#include "farm/farm_manager.h"
#include "pet/needs/needs_manager.h"
#include "services/ads/ad_network_adapter.h"
#include "services/links/process_deep_link_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/push/push_token_receiver.h"
#include "scenes/achievements/achievements.h"
#include "scenes/cartoons/cartoons.h"
#include "scenes/greenhouse/dialogs.h"
#include "scenes/hud/hud.h"
#include "scenes/start/start_up.h"
#include "scenes/windows/windows.h"

namespace plumopal {
namespace {

/// The template of an object that is nothing but one component.
template <class T>
void Only(Object& object) {
  object.Add<T>();
}

}  // namespace

std::vector<GlobalObject> ListGlobalObjects() {
  return {
      {"ApplicationSettings", Only<ApplicationSettings>},
      {"SoundManager", Only<SoundManager>},
      {"PlumoSceneManager", BuildSceneLoader},
      {"GameModel", Only<GameModel>},
      {"GameManager", Only<GameManager>},
      // Before the needs, whose catching up with a night's sleep can already raise the level.
      {"LevelUpHandler", BuildLevelUpWindow},
      {"WarningWindow", BuildWarningWindow},
      {"BuyRejectWindow", BuildBuyRejectWindow},
      {"NeedsManager", Only<NeedsManager>},
      {"FarmManager", Only<FarmManager>},
      {"GreenhouseManager", BuildGreenhouseManager},
      // After the needs, the farm and the greenhouse, whose state its plan reads.
      {"NotificationManager", Only<NotificationManager>},
      {"MainUi", BuildMainUi},
      {"CartoonsWnd", BuildCartoonsWindow},
      {"DailyBonusHWND", BuildDailyBonusWindow},
      {"InstantSleepWindow", BuildInstantSleepWindow},
      {"AchievementManager", BuildAchievementManager},
      {"AgeInput", BuildAgeGate},
      {"AdNetworkAdapter", Only<AdNetworkAdapter>},
      {"PushTokenReceiver", Only<PushTokenReceiver>},
      {"AdsManager", BuildAdsWindow},
      {"VersionCode", BuildVersionCode},
      // Last, so that a launch link finds the game manager and the display there.
      {"ProcessDeepLinkManager", Only<ProcessDeepLinkManager>},
  };
}

}  // namespace plumopal
