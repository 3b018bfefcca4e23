/*
 * Holds back an action while a need of the pet is pressing. Each public gate picks at most one
 * obstacle and passes it to `Gate`, which either shows that need's picture or runs the action at
 * once; the action is not kept for later.
 */
#include "meta/warnings/warning_window.h"

#include "engine/ui/button.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

constexpr float kTooHungryToPlay = 10;

const MainNeed* IfCritical(const MainNeed& need) { return need.IsCritical.Value() ? &need : nullptr; }

}  // namespace

void WarningWindow::OnCreate() {
  Window::OnCreate();
  if (!BecomeInstance()) return;
  _okButton->Clicked().Subscribe(*this, [this] { Close(); });
  OnHide.Subscribe(*this, [this] { OnShow.RemoveAllListeners(); });
}

bool WarningWindow::Show(const Action& onSuccess) {
  const std::vector<MainNeed*> critical = NeedsManager::Instance().GetCriticalNeeds();
  Gate(critical.empty() ? nullptr : critical.front(), onSuccess);
  return !critical.empty();
}

void WarningWindow::ShowToiletOnly(const Action& onSuccess) { Gate(IfCritical(NeedsManager::Toilet()), onSuccess); }

// Hunger is tested by its level, the others by their critical flag: 10 stops the pet, 10.5 goes on
// to tiredness and then the toilet. The first obstacle found picks the picture.
void WarningWindow::TryMinigames(const Action& onS) {
  const MainNeed& hungry = NeedsManager::Hungry();
  const MainNeed* obstacle = hungry.Level.Value() <= kTooHungryToPlay ? &hungry : IfCritical(NeedsManager::Tiredness());
  Gate(obstacle ? obstacle : IfCritical(NeedsManager::Toilet()), onS);
}

void WarningWindow::ForceShowTiredness() { Gate(&NeedsManager::Tiredness(), {}); }

void WarningWindow::Gate(const ANeed* obstacle, const Action& onSuccess) {
  if (obstacle) {
    ShowGraphic(obstacle->Id());
    Window::Show();
  } else if (onSuccess) {
    onSuccess();
  }
}

void WarningWindow::ShowGraphic(std::string_view imageName) {
  // Hides the picture of the last showing too; an id that matches no image leaves them all hidden.
  for (const Ref<Object>& image : _images) image->SetActive(image->Name() == imageName);
}

}  // namespace plumopal
