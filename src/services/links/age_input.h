#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/singleton.h"
#include "core/ui/window.h"

namespace plumopal {

class Button;
class Text;

/// The gate before everything that leaves the game: it asks for a grown-up's year of birth.
class AgeInput final : public Singleton<AgeInput, Window> {
 public:
  struct Setup {
    /// By digit.
    std::array<Ref<Button>, 10> numButtons;
    Ref<Button> backButton;
    Ref<Button> closeButton;
    Ref<Text> textCode;
  };

  static constexpr int START_YEAR = 1900;
  static constexpr int END_YEAR = 2000;

  explicit AgeInput(const Setup& setup) : Singleton(Window::Setup{.hideOnAwake = true}), _setup(setup) {}

  /// Shows the gate. The callback, which replaces any earlier one, runs only when the gate is passed.
  void ShowCode(std::function<void()> callback);

  /// Carries whether the four digits just typed have passed.
  Event<bool> OnAnswered;

 private:
  void OnCreate() override;
  void DoShow() override { ClearCode(); }

  void ClickNum(int num);
  void Backspace();
  void ClearCode();
  void ShowDigits() const;

  Setup _setup;
  std::string _digits;
  std::function<void()> _callback;
};

}  // namespace plumopal
