/*
 * Runs Xvfb as a child process and talks to it over one Xlib connection, which the constructor
 * opens and the destructor closes. The constructor returns only once the server has accepted that
 * connection, so the other methods use it without a check. Pictures are read from the root window,
 * which covers the whole screen. Clicks go through a separate xdotool process, which finds the
 * server by its display name.
 */
#include "virtual_screen.h"

#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>
#include <unistd.h>

#include "engine/render/bitmap.h"
#include "program_run.h"

namespace plumopal::bench {

// Defined here so that the header stays free of Xlib's types and macros. The width and height are
// those asked of the server, and bound each picture that is read.
struct VirtualScreen::Connection {
  Display* display = nullptr;
  Window root = 0;
  int width = 0;
  int height = 0;
};

namespace {

/// The first display number free of a server and of a lock left behind.
int FreeDisplay() {
  // Either file marks a number as taken. With only /tmp/.X90-lock present, 90 is passed over and
  // 91 is returned.
  for (int number = 90; number < 200; ++number) {
    if (access(fmt::format("/tmp/.X{}-lock", number).c_str(), F_OK) != 0 &&
        access(fmt::format("/tmp/.X11-unix/X{}", number).c_str(), F_OK) != 0)
      return number;
  }
  throw std::runtime_error("no free X display between :90 and :199");
}

// Finds the owner of a window by the process id that its client wrote on it; nullopt when there is
// none.
std::optional<pid_t> ProcessOf(Display* display, Window window) {
  // True looks the atom up without making it. None means that no client has used the name yet, so
  // no window can carry the property.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return std::nullopt;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) !=
          Success ||
      !data)
    return std::nullopt;
  // Xlib hands out 32-bit properties as an array of longs, also where a long has 64 bits, hence
  // the cast. The value must be copied before XFree.
  const std::optional<pid_t> process =
      count == 1 ? std::optional(static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data))) : std::nullopt;
  XFree(data);
  return process;
}

}  // namespace

VirtualScreen::VirtualScreen(int width, int height) : _connection(std::make_unique<Connection>()) {
  const int number = FreeDisplay();
  _name = fmt::format(":{}", number);
  _server = std::make_unique<ProgramRun>(
      std::vector<std::string>{"Xvfb", _name, "-screen", "0", fmt::format("{}x{}x24", width, height), "-br",
                               "-nolisten", "tcp", "+extension", "GLX"},
      std::map<std::string, std::string>{});
  // A new server takes a moment to listen, so the connection is tried every 20 ms for up to 10
  // seconds. A server that has exited ends the wait early. A throw skips the destructor, but no
  // display is open then and the members still clean up.
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(10);
  while (!(_connection->display = XOpenDisplay(_name.c_str()))) {
    if (!_server->IsRunning() || Clock::now() > giveUp) throw std::runtime_error("Xvfb did not start on " + _name);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  _connection->root = DefaultRootWindow(_connection->display);
  _connection->width = width;
  _connection->height = height;
}

// This body runs before the members are destroyed, so the connection closes while the server is
// still up. By default Xlib ends the whole process when it finds its connection broken.
VirtualScreen::~VirtualScreen() {
  if (_connection->display) XCloseDisplay(_connection->display);
}

double VirtualScreen::PictureShare() {
  Connection& x = *_connection;
  XImage* image = XGetImage(x.display, x.root, 0, 0, x.width, x.height, AllPlanes, ZPixmap);
  if (!image) return 0;
  long lit = 0;
  long looked = 0;
  // Every other pixel of every other row is plenty for a share, and keeps the watch itself light.
  for (int y = 0; y < x.height; y += 2) {
    // The mask leaves only the 24 colour bits. At 1280x720 this looks at 640 x 360 = 230400
    // pixels, so 57600 lit ones give 0.25.
    for (int x0 = 0; x0 < x.width; x0 += 2, ++looked) lit += (XGetPixel(image, x0, y) & 0xffffff) != 0;
  }
  XDestroyImage(image);
  return looked > 0 ? static_cast<double>(lit) / static_cast<double>(looked) : 0;
}

void VirtualScreen::SavePicture(const std::string& file) {
  Connection& x = *_connection;
  XImage* image = XGetImage(x.display, x.root, 0, 0, x.width, x.height, AllPlanes, ZPixmap);
  if (!image) return;
  Bitmap picture{.width = x.width, .height = x.height};
  picture.pixels.reserve(static_cast<std::size_t>(x.width) * x.height * 4);
  // A bitmap's rows go from the bottom up.
  for (int y = x.height - 1; y >= 0; --y) {
    for (int column = 0; column < x.width; ++column) {
      // The pixel is laid out as 0xRRGGBB and each cast keeps the low byte: 0x336699 gives 0x33,
      // 0x66, 0x99, then an opaque alpha.
      const unsigned long pixel = XGetPixel(image, column, y);
      picture.pixels.insert(picture.pixels.end(),
                            {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                             static_cast<std::uint8_t>(pixel), 255});
    }
  }
  XDestroyImage(image);
  std::ofstream(file, std::ios::binary) << picture.EncodePng();
}

bool VirtualScreen::Focus(pid_t process) {
  Connection& x = *_connection;
  Window rootReturn = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(x.display, x.root, &rootReturn, &parent, &children, &count)) return false;
  std::optional<Window> found;
  for (unsigned int index = 0; index < count; ++index) {
    XWindowAttributes attributes;
    // Focusing a window that is not viewable is an X error, so hidden ones are passed over.
    // XQueryTree lists children from the bottom up, so the last match kept is the topmost.
    if (XGetWindowAttributes(x.display, children[index], &attributes) && attributes.map_state == IsViewable &&
        ProcessOf(x.display, children[index]) == process)
      found = children[index];
  }
  if (children) XFree(children);
  if (!found) return false;
  XSetInputFocus(x.display, *found, RevertToParent, CurrentTime);
  // Sends the buffered request and waits until the server has handled it, so the focus has moved
  // when this returns.
  XSync(x.display, False);
  return true;
}

void VirtualScreen::FocusNothing() {
  // With None as the focus, the server drops key presses until a new focus is set.
  XSetInputFocus(_connection->display, None, RevertToNone, CurrentTime);
  XSync(_connection->display, False);
}

void VirtualScreen::Click(int x, int y) {
  ProgramRun click({"xdotool", "mousemove", "--sync", std::to_string(x), std::to_string(y), "click", "1"},
                   {{"DISPLAY", _name}});
  // Waits for xdotool to end by itself before the destructor would stop it.
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(5);
  while (click.IsRunning() && Clock::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

}  // namespace plumopal::bench
