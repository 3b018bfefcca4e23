#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace plumopal::platform {

/// Keeps ALSA and OpenAL from printing past the log, as they do at length when there is no sound device. Setting
/// ALSOFT_LOGLEVEL brings their messages back. Call it before any other thread is started.
void QuietenSoundLibraries();

/// Keeps OpenAL from trying a JACK server first. Where none runs, the try leaves JACK's library and the database
/// library that it needs loaded for good, 2 MB; where one runs, PulseAudio or PipeWire plays as well. The player's
/// own choice wins: ALSOFT_DRIVERS, or `drivers` in one of OpenAL's settings files. Call it before any other thread
/// is started.
void PassOverJackServer();

/// The settings files that OpenAL reads, in its order, from the environment as `variable` gives it (null for an unset
/// one) and the folder of the running program.
std::vector<std::filesystem::path> SoundSettingsFiles(const std::function<const char*(const char*)>& variable,
                                                      const std::filesystem::path& programFolder);
/// Whether the text of an OpenAL settings file chooses the back-ends, in its general block.
bool ChoosesSoundDrivers(std::string_view settings);

}  // namespace plumopal::platform
