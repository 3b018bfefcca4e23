/*
 * Runs the first screen and ends by loading the splash scene. OnStart connects the buttons, fills
 * in the texts and then starts one of two routines, chosen by the stored agreement. Both routines
 * pace themselves by the states of the animator, and the notice also waits for the flag that
 * Confirm sets.
 */
#include "core/start/start_manager.h"

#include "platform/browser.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/settings/deployment.h"
#include "core/start/start_manager_text.h"
#include "core/ui/fonts_manager.h"
#include "core/ui/localization.h"
#include "services/links/age_input.h"

namespace plumopal {
namespace {

constexpr std::string_view NORMAL_START_ANIMATOR_KEY = "NormalStart";
constexpr std::string_view NOTIFY_START_ANIMATOR_KEY = "NotifyStart";
constexpr std::string_view CLOSE_ANIMATOR_KEY = "Close";
constexpr std::string_view AGREEMENT_PREFS_KEY = "START_WARNING_AGREE";

}  // namespace

// Any stored value but 1, which Confirm writes, brings up the notice.
bool StartManager::IsNeedNotify() { return Prefs().GetInt(AGREEMENT_PREFS_KEY) != 1; }

void StartManager::OnStart() {
  _setup.nextButton->Clicked().Subscribe(*this, [this] { Confirm(); });
  _setup.policyButton->Clicked().Subscribe(*this, OpenPolicy);
  ApplyTranslation();
  StartRoutine(*this, IsNeedNotify() ? ShowNotice() : PlayIntro());
}

void StartManager::ApplyTranslation() const {
  const StartManagerText& texts = StartManagerText::For(Localization::CurrentId());
  const auto show = [&texts](Text& label, std::string_view text) {
    FontsManager::ApplyFont(label, texts.languageId);
    label.SetValue(std::string(text));
  };
  show(*_setup.headerText, texts.header);
  show(*_setup.descriptionText, std::string(texts.description) + Deployment::Get().privacyPolicyUrl);
  show(*_setup.nextText, texts.next);
  show(*_setup.policyButtonText, texts.policy);
}

void StartManager::Confirm() {
  // The flag lets the waiting ShowNotice go on in this run, while the stored value makes later
  // runs take PlayIntro.
  _nextClicked = true;
  Prefs().SetInt(AGREEMENT_PREFS_KEY, 1);
}

void StartManager::OpenPolicy() {
  AgeInput::Instance().ShowCode([] { Application::Platform().browser.Open(Deployment::Get().privacyPolicyUrl); });
}

Routine StartManager::PlayIntro() {
  _setup.animator->SetTrigger(NORMAL_START_ANIMATOR_KEY);
  co_await Reached("StartPlumoImgShowed");
  Scenes::Load(SceneName::SPLASH);
}

Routine StartManager::ShowNotice() {
  _setup.animator->SetTrigger(NOTIFY_START_ANIMATOR_KEY);
  co_await Reached("StartNotifyWindowShowed");
  // The flag is never reset, so a click made while the window is still opening counts, and this
  // wait then ends at once.
  co_await Until([this] { return _nextClicked; });
  _setup.animator->SetTrigger(CLOSE_ANIMATOR_KEY);
  co_await Reached("NotifyWindowClosed");
  Scenes::Load(SceneName::SPLASH);
}

Until StartManager::Reached(const char* state) const {
  // The name must match a state of the animator, or the routine never gets past this wait. The
  // lambda keeps the bare pointer, so the text has to outlive the wait, as the callers' literals
  // do.
  return Until([this, state] { return _setup.animator->IsInState(state); });
}

}  // namespace plumopal
