#pragma once

#include <string>

namespace plumopal::platform {

enum class PlatformKind { Desktop, Android, Ios };

/// Where the mix goes: to the loudspeaker, or to memory, where a test can listen to it.
enum class SoundOutput { Device, Memory };

/// The game's version, such as "1.2.0".
std::string GameVersion();

/// What stays the same for a whole run.
struct AppInfo {
  PlatformKind platform = PlatformKind::Desktop;
  std::string version = GameVersion();
  bool development = false;
  /// The English name of the device's language: "English", "German", "Arabic", ...
  std::string language = "English";
  /// The origin of the back-end that was named at launch, such as "https://example.org", or empty.
  std::string backend;
  SoundOutput soundOutput = SoundOutput::Device;
};

}  // namespace plumopal::platform
