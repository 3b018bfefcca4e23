/*
 * Collects digits from ten buttons and judges them as a year as soon as the fourth arrives, with
 * no button to confirm. Each change to `_digits` is followed by a redraw of the text.
 */
#include "services/links/age_input.h"

#include <utility>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace plumopal {
namespace {

// The dashes stand at even places, so digit n replaces the character at 2 * n: after "19" the text
// reads "1 9 - - ".
constexpr std::string_view START_STRING = "- - - - ";
constexpr std::size_t kYearDigits = 4;

}  // namespace

void AgeInput::OnCreate() {
  if (!BecomeInstance()) return;
  Window::OnCreate();
  _setup.closeButton->Clicked().Subscribe(*this, [this] { Close(); });
  _setup.backButton->Clicked().Subscribe(*this, [this] { Backspace(); });
  for (int digit = 0; digit < std::ssize(_setup.numButtons); ++digit) {
    _setup.numButtons[digit]->Clicked().Subscribe(*this, [this, digit] { ClickNum(digit); });
  }
}

void AgeInput::ShowCode(std::function<void()> callback) {
  _callback = std::move(callback);
  Show();
}

void AgeInput::ClickNum(int num) {
  _digits += std::to_string(num);
  ShowDigits();
  if (_digits.size() < kYearDigits) return;

  const int year = std::stoi(_digits);
  // Both ends count: 1900 and 2000 pass, 2001 does not. A wrong year leaves the window open,
  // cleared for another try, with the callback kept.
  const bool isPassed = year >= START_YEAR && year <= END_YEAR;
  ClearCode();
  OnAnswered.Raise(isPassed);
  if (!isPassed) return;
  Close();
  // Emptied before it runs, so it runs once and may itself call `ShowCode` with a new callback.
  if (const auto callback = std::exchange(_callback, {})) callback();
}

void AgeInput::Backspace() {
  if (!_digits.empty()) _digits.pop_back();
  ShowDigits();
}

void AgeInput::ClearCode() {
  _digits.clear();
  ShowDigits();
}

void AgeInput::ShowDigits() const {
  std::string code(START_STRING);
  for (std::size_t place = 0; place < _digits.size(); ++place) code[2 * place] = _digits[place];
  _setup.textCode->SetValue(std::move(code));
}

}  // namespace plumopal
