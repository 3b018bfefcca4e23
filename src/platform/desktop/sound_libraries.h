#pragma once

namespace plumopal::platform {

/// Keeps ALSA and OpenAL from printing past the log, as they do at length when there is no sound device. Setting
/// ALSOFT_LOGLEVEL brings their messages back. Call it before any other thread is started.
void QuietenSoundLibraries();

}  // namespace plumopal::platform
