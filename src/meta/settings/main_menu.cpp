/*
 * Connects the settings window's buttons to the settings, links and achievements that other
 * classes own. A tap on a switch goes through Click, which flips the setting at its owner, and
 * then through Check, which reads it back and redraws text, sprite and knob. DoShow runs the same
 * check for each switch whenever the window is shown. In a development build the test panel is
 * connected too, and its slider sets the threshold of the talk-back in the current scene. Any
 * other build destroys that panel before its controls are used.
 */
#include "meta/settings/main_menu.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/time/timers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "core/ui/localization.h"
#include "meta/achievements/achievement_views_manager.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"
#include "pet/speech_repeater.h"
#include "services/analytics/analytics_manager.h"
#include "services/links/url_link_manager.h"
#include "services/notifications/notification_manager.h"

namespace plumopal {
namespace {

constexpr char kIsOn[] = "IsOn";
/// The slider's 0..1 spans the thresholds from -50 to 5 dB.
constexpr float kLowestThreshold = -50;
constexpr float kThresholdSpan = 55;
/// How often the test text shows what the microphone hears.
constexpr float kSoundConfigPeriod = 0.2f;

void Flip(MainMenu::ESwitch kind) {
  switch (kind) {
    case MainMenu::ESwitch::MUSIC: return SoundManager::ToggleMuteMusic();
    case MainMenu::ESwitch::SFX: return SoundManager::ToggleMuteSfx();
    // Voice offers a setter rather than a toggle, so the current value is read and negated.
    case MainMenu::ESwitch::VOICE: return SpeechRepeater::SetVoiceEnabled(!SpeechRepeater::IsVoiceEnabled());
    case MainMenu::ESwitch::NOTIFICATIONS: return NotificationManager::SwitchStatus();
  }
}

}  // namespace

MainMenu::MainMenu(Setup setup)
    : _close(setup.close),
      _switches(std::move(setup.switches)),
      _achievementsBtn(setup.achievementsBtn),
      _estimateBtn(setup.estimateBtn),
      _policyBtn(setup.policyBtn),
      _termsOfUseBtn(setup.termsOfUseBtn),
      _onSprite(std::move(setup.onSprite)),
      _offSprite(std::move(setup.offSprite)),
      _achievementViewsManager(setup.achievementViewsManager),
      _test(setup.test) {}

bool MainMenu::IsOn(ESwitch kind) {
  switch (kind) {
    // The sound manager reports whether music is muted, so the answer is turned round to mean
    // "on". The same holds for effects.
    case ESwitch::MUSIC: return !SoundManager::GetMuteStateMs();
    case ESwitch::SFX: return !SoundManager::GetMuteStateFx();
    case ESwitch::VOICE: return SpeechRepeater::IsVoiceEnabled();
    case ESwitch::NOTIFICATIONS: return NotificationManager::GetStatus();
  }
  // Reached only by a value outside the enumeration, as the cases above cover the named ones.
  return false;
}

void MainMenu::OnCreate() {
  Window::OnCreate();
  _close->Clicked().Subscribe(*this, [this] { Close(); });
  for (const Switch& each : _switches) {
    // The kind is copied into the handler, which therefore does not depend on the loop's
    // reference.
    each.button->Clicked().Subscribe(*this, [this, kind = each.kind] { Click(kind); });
  }
  _achievementsBtn->Clicked().Subscribe(*this, [this] { OpenAchievements(); });
  _estimateBtn->Clicked().Subscribe(*this, [] { UrlLinkManager::OpenLink(LinkType::RATE_US); });
  _policyBtn->Clicked().Subscribe(*this, [] { UrlLinkManager::OpenLink(LinkType::PRIVACY_POLICY); });
  _termsOfUseBtn->Clicked().Subscribe(*this, [] { UrlLinkManager::OpenLink(LinkType::TERMS_OF_USE); });

  // Code that touches the test controls has to stay behind this return, since their panel is gone
  // in other builds.
  if (!Application::Info().development) {
    _test.panel->Destroy();
    return;
  }
  // The test buttons act on the profile and the needs, so they are connected only once the game
  // manager's check lets them.
  GameManager::Check(*this, [this] { ConnectTestControls(); });
}

void MainMenu::ConnectTestControls() {
  _test.lvl->Clicked().Subscribe(*this, [] { GameManager::Profile().LevelHack(); });
  _test.nds->Clicked().Subscribe(*this, [] { NeedsManager::Instance().NeedsHack(); });
  _test.ndsZero->Clicked().Subscribe(*this, [] { NeedsManager::Instance().NeedsHackDrop(); });
  // Where the talk-back's own threshold lies, so that a development build hears as any other until the slider moves.
  _test.scrollbar->SetValue((SpeechRepeater::DefaultThreshold - kLowestThreshold) / kThresholdSpan);
  // Subscribed after the slider has been given its starting value, so setting that value does not
  // itself call SoundConfig.
  _test.scrollbar->Changed().Subscribe(*this, [this](float value) { SoundConfig(value); });
  // The repeat keeps the heard level current while the slider rests. It also hands the threshold
  // to a talk-back that appears later, for instance with another scene.
  CallRepeating(*this, kSoundConfigPeriod, kSoundConfigPeriod, [this] { SoundConfig(_test.scrollbar->Value()); });
}

void MainMenu::DoShow() {
  AnalyticsManager::SettingsOpened();
  // The settings are read again at each showing, so a change made elsewhere while the window was
  // closed is picked up.
  for (const Switch& each : _switches) Check(each.kind);
  _achievementsBtn->SetInteractable(GameManager::MainTutorial().IsFinished());
}

const MainMenu::Switch* MainMenu::Find(ESwitch kind) const {
  const auto found = std::ranges::find(_switches, kind, &Switch::kind);
  // The pointer leads into _switches, which is filled in the constructor and not changed
  // afterwards. Null means that this window was set up without such a switch.
  return found == _switches.end() ? nullptr : &*found;
}

void MainMenu::Check(ESwitch kind) {
  const Switch* shown = Find(kind);
  // Without a switch to draw there is nothing to do, yet Click has still flipped the setting by
  // then.
  if (!shown) return;
  const bool isOn = IsOn(kind);
  shown->state->SetValue(LocalizationUtil::Tr(isOn ? "on" : "off"));
  shown->image->SetSprite(isOn ? _onSprite : _offSprite);
  if (shown->animator) shown->animator->SetBool(kIsOn, isOn);
}

void MainMenu::Click(ESwitch kind) {
  // Flipping has to come first, because Check shows what the owner holds at that moment.
  Flip(kind);
  Check(kind);
}

void MainMenu::OpenAchievements() {
  Close();
  _achievementViewsManager->ShowAchievementList();
}

void MainMenu::SoundConfig(float value) {
  // Looked up on each call instead of being kept, so no reference to a talk-back outlives its
  // scene.
  SpeechRepeater* repeater = World::Current().FindComponent<SpeechRepeater>();
  if (!repeater) return;
  // The reverse of the formula that places the slider at the start. A value of 0.6 gives 0.6 * 55
  // - 50 = -17 dB.
  repeater->threshold = value * kThresholdSpan + kLowestThreshold;
  _test.scrollbarText->SetValue(
      fmt::format("Limitter: {:.1f}\nCurrentValue: {:.1f}", repeater->threshold, repeater->decibels));
}

}  // namespace plumopal
