#pragma once

namespace plumopal::platform {

/// Keeps ALSA and OpenAL from printing past the log, as they do at length when there is no sound device. Setting
/// ALSOFT_LOGLEVEL brings their messages back. Call it before any other thread is started.
void QuietenSoundLibraries();

/// Keeps OpenAL from trying a JACK server first. Where none runs, the try leaves JACK's library and the database
/// library that it needs loaded for good, 2 MB; where one runs, PulseAudio or PipeWire plays as well. ALSOFT_DRIVERS
/// chooses otherwise. Call it before any other thread is started.
void PassOverJackServer();

}  // namespace plumopal::platform
