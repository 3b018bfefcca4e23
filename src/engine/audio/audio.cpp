/*
 * Routes the run's sound to the one device in `AudioDevice::Current()`, which the two open
 * functions set. A missing sound device is only logged, but a failure to mix into memory throws.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <stdexcept>

#include "platform/log.h"
#include "engine/audio/output/device.h"
#include "engine/base/run_local.h"

namespace plumopal::Audio {
namespace {

RunLocal<Event<AudioClip>> clipStarted;

}  // namespace

void OpenDevice() {
  AudioDevice::Current() = AudioDevice::OpenSystem();
  if (!AudioDevice::Current()) Log::Warning("No sound device: the game will be silent");
}

void OpenMemory() {
  AudioDevice::Current() = AudioDevice::OpenMemory(kMemoryRate);
  if (!AudioDevice::Current()) throw std::runtime_error("OpenAL cannot mix into memory");
}

std::vector<float> Render(float seconds) {
  // Counts frames, not floats: 0.5 seconds are 22050 frames and give 44100 floats.
  return AudioDevice::Current()->Render(static_cast<int>(std::lround(seconds * kMemoryRate)));
}

Event<AudioClip>& ClipStarted() { return *clipStarted; }

void SetPaused(bool isPaused) {
  if (AudioDevice::Current()) AudioDevice::Current()->SetPaused(isPaused);
}

}  // namespace plumopal::Audio
