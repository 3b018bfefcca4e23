#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"
#include "core/ui/window.h"

namespace plumopal {

class ANeed;
class Button;

/// Stops a trip while the pet urgently needs something, and shows what.
/// A listener of `OnShow` lasts for one showing.
class WarningWindow final : public Singleton<WarningWindow, Window> {
 public:
  using Action = std::function<void()>;

  struct Setup {
    /// Each is named after the id of its need.
    std::vector<Ref<Object>> images;
    Ref<Button> okButton;
  };

  explicit WarningWindow(Setup setup) : _images(std::move(setup.images)), _okButton(setup.okButton) {}

  using Window::Show;
  // Each gate either shows the window or runs the action, which may be empty.

  /// Stops at a critical toilet or tiredness, and returns whether it did.
  bool Show(const Action& onSuccess);
  void ShowToiletOnly(const Action& onSuccess);
  /// Also stops a very hungry pet.
  void TryMinigames(const Action& onS);

  void ForceShowTiredness();

 private:
  void OnCreate() override;
  /// Shows the need's picture, or with none runs the action.
  void Gate(const ANeed* obstacle, const Action& onSuccess);
  void ShowGraphic(std::string_view imageName);

  std::vector<Ref<Object>> _images;
  Ref<Button> _okButton;
};

}  // namespace plumopal
