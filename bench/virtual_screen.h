#pragma once

#include <memory>
#include <optional>
#include <string>

#include <sys/types.h>

namespace plumopal::bench {

class ProgramRun;

/// A virtual X server of its own, with a black screen, on which a program's window can be watched, focused and
/// clicked. Destroying it stops the server.
class VirtualScreen {
 public:
  /// Throws when the server cannot be started.
  VirtualScreen(int width, int height);
  ~VirtualScreen();
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;

  /// ":N", for a program's DISPLAY.
  const std::string& Name() const { return _name; }

  /// The share of the screen's pixels, 0..1, that are not black: a window that shows a picture, not a blank.
  double PictureShare();
  /// Writes what the screen shows into a PNG file.
  void SavePicture(const std::string& file);
  /// Gives the keyboard focus to the top window of that process, as a window manager would on a click. False when it
  /// has none yet.
  bool Focus(pid_t process);
  /// Takes the focus from every window, as when the player turns to another program.
  void FocusNothing();
  /// A press and release of the first button at that point of the screen.
  void Click(int x, int y);

 private:
  struct Connection;

  std::unique_ptr<ProgramRun> _server;
  std::string _name;
  std::unique_ptr<Connection> _connection;
};

}  // namespace plumopal::bench
