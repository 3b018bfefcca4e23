#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>

namespace plumopal::platform {

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

inline constexpr PixelSize kDefaultWindowSize{1280, 720};

enum class PointerPhase { Down, Move, Up };

/// A finger, or the mouse with its left button, which is touch 0 and also moves while it is up.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  /// The lowest number that was free when the finger came down.
  int touchId = 0;
  /// In drawable pixels from the bottom left.
  float x = 0;
  float y = 0;
};

struct WheelEvent {
  /// Positive away from the player.
  float notches = 0;
};

struct KeyEvent {
  /// As on the key cap: "Escape", "Space", "Return", "Left", "Up", "A", "1". A held key does not repeat.
  std::string name;
  bool down = false;
};

/// The player left for another window, or came back.
struct FocusEvent {
  bool focused = false;
};

/// The window was closed, or the system asked the program to end.
struct QuitEvent {};

using WindowEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, FocusEvent, QuitEvent>;

/// Where the game is drawn and touched. Main thread only.
class Window {
 public:
  virtual ~Window() = default;

  /// The oldest event that is waiting.
  virtual std::optional<WindowEvent> PollEvent() = 0;
  /// Sleeps, using no processor, until PollEvent may have something to give, but for no longer than `longest`.
  virtual void WaitForEvent(std::chrono::milliseconds longest) = 0;

  /// In drawable pixels. It can change from frame to frame.
  virtual PixelSize Size() const = 0;
  /// In hertz.
  virtual int RefreshRate() const = 0;
  virtual void SetKeepAwake(bool keepAwake) = 0;

  /// Readies the OpenGL ES 3.0 context, whose default framebuffer has 24 bits of depth and 8 of stencil. Call it
  /// before the first GL call. Throws PlatformError when there is none to be had.
  virtual void MakeCurrent() = 0;
  /// Shows what was drawn.
  virtual void Present() = 0;
};

}  // namespace plumopal::platform
