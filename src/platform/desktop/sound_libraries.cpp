#include "platform/desktop/sound_libraries.h"

#include <cstdlib>

#include <alsa/asoundlib.h>

namespace plumopal::platform {
namespace {

constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";
constexpr const char* kDrivers = "ALSOFT_DRIVERS";

void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {}

}  // namespace

void QuietenSoundLibraries() {
  if (std::getenv(kLogLevel)) return;
  setenv(kLogLevel, "0", 0);
  snd_lib_error_set_handler(Ignore);
}

void PassOverJackServer() {
  // The trailing comma keeps the other back-ends, in their order.
  setenv(kDrivers, "-jack,", 0);
}

}  // namespace plumopal::platform
