#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "support/child_process.h"

namespace plumopal::test {

/// Tests the condition again and again; false when it has not come true within a minute.
bool Eventually(const std::function<bool()>& condition);

/// An X server without a screen or a window manager. While it lives, it is the display of this process and of the
/// programs that it starts.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  /// Runs xdotool and gives the first line that it prints.
  std::string Xdotool(std::vector<std::string> arguments) const;
  /// Waits for the game's window and gives its number.
  std::string GameWindow() const;
  void Focus(const std::string& window) const;
  void TakeFocusAway() const;
  /// What the screen shows now, at a point counted from its top left corner.
  Color ColorAt(int x, int y) const;

 private:
  /// The server keeps its picture here, in a file.
  TempFolder _screens;
  ChildProcess _server;
  std::optional<std::string> _formerDisplay;
};

}  // namespace plumopal::test
