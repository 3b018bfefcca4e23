/*
 * Runs a virtual X server, points DISPLAY at it and reads its screen. Windows are found and
 * focused through xdotool, which inherits DISPLAY from this process. Pixels come straight from the
 * screen file that the server keeps in a temporary folder. Slow steps, such as the server's start
 * and the game's window, are polled with a time limit.
 */
#include "support/virtual_display.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace plumopal::test {
namespace {

using namespace std::chrono_literals;

// Without a line break, find gives npos and the whole text is returned.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

/// The header of an X window dump is a row of big-endian numbers.
enum DumpField { kHeaderSize = 0, kBytesPerRow = 12, kPaletteSize = 19 };

// Field n starts at byte 4 n, most significant byte first: the bytes 0, 0, 20, 0 give 20 * 256 =
// 5120. Moves the read position.
std::streamoff ReadField(std::ifstream& dump, DumpField field) {
  dump.seekg(std::streamoff{field} * 4);
  std::streamoff value = 0;
  for (int byte = 0; byte < 4; ++byte) value = value << 8 | dump.get();
  return value;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(10ms);
  }
  return true;
}

// The folder is declared before the server, so its path exists when the command is put together.
// Without -noreset the server would reset whenever its last client leaves, as after a lone xdotool
// run.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24", "-fbdir", _screens.Path()}) {
  // The server picks a free display and prints its number once it is ready.
  if (!Eventually([this] { return _server.Output().ends_with('\n'); })) throw std::runtime_error(_server.Errors());
  // Copied, because setenv may invalidate the pointer from getenv. An empty optional means that
  // DISPLAY was not set, and the destructor then unsets it.
  if (const char* display = std::getenv("DISPLAY")) _formerDisplay = display;
  setenv("DISPLAY", (':' + FirstLine(_server.Output())).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  _formerDisplay ? setenv("DISPLAY", _formerDisplay->c_str(), 1) : unsetenv("DISPLAY");
}

std::string VirtualDisplay::Xdotool(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  ChildProcess xdotool(std::move(arguments));
  // The exit status is not looked at: a search without a match simply gives an empty string, which
  // GameWindow takes as a reason to try again.
  xdotool.Wait();
  return FirstLine(xdotool.Output());
}

std::string VirtualDisplay::GameWindow() const {
  std::string window;
  const auto find = [&] {
    window = Xdotool({"search", "--onlyvisible", "--name", "^Plumopal$"});
    return !window.empty();
  };
  if (!Eventually(find)) throw std::runtime_error("the game opened no window");
  return window;
}

void VirtualDisplay::Focus(const std::string& window) const { Xdotool({"windowfocus", "--sync", window}); }

void VirtualDisplay::TakeFocusAway() const {
  const std::string root = Xdotool({"search", "--maxdepth", "0", "--name", ""});
  Focus(root);
}

Color VirtualDisplay::ColorAt(int x, int y) const {
  constexpr int kBytesPerPaletteEntry = 12;
  std::ifstream dump(_screens.Path() / "Xvfb_screen0", std::ios::binary);
  // The pixels follow the header and the palette. With rows of 5120 bytes, point (10, 2) lies 2 *
  // 5120 + 10 * 4 = 10280 bytes further on.
  const std::streamoff pixels = ReadField(dump, kHeaderSize) + ReadField(dump, kPaletteSize) * kBytesPerPaletteEntry;
  std::uint32_t pixel = 0;
  dump.seekg(pixels + y * ReadField(dump, kBytesPerRow) + x * std::streamoff{sizeof pixel});
  // Stream errors stick, so this one check also catches a file that did not open or a header that
  // was too short.
  if (!dump.read(reinterpret_cast<char*>(&pixel), sizeof pixel)) throw std::runtime_error("cannot read the screen");
  return Color::Hex(pixel);
}

}  // namespace plumopal::test
