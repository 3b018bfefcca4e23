/*
 * Opens an OpenAL device, for the system or for memory, and gives it a context. Both ways meet in
 * `Open`, and the destructor undoes its steps in reverse.
 */
#include "engine/audio/output/device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/base/run_local.h"

namespace plumopal {

std::shared_ptr<AudioDevice> AudioDevice::OpenSystem() { return Open(alcOpenDevice(nullptr), false, {}); }

std::shared_ptr<AudioDevice> AudioDevice::OpenMemory(int sampleRate) {
  // A loopback device has to be told its format as the context is made. Floats in stereo match the
  // buffer that `Render` fills.
  return Open(
      alcLoopbackOpenDeviceSOFT(nullptr), true,
      {ALC_FREQUENCY, sampleRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

std::shared_ptr<AudioDevice> AudioDevice::Open(ALCdevice* device, bool isInMemory, std::vector<ALCint> attributes) {
  if (!device) return nullptr;
  // Owned from here on, so that a failure below still closes the device through the destructor.
  std::shared_ptr<AudioDevice> opened(new AudioDevice(device, isInMemory));
  // OpenAL reads the list as pairs of name and value up to the closing 0.
  attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
  opened->_context = alcCreateContext(device, attributes.data());
  return opened->_context && alcMakeContextCurrent(opened->_context) ? opened : nullptr;
}

std::shared_ptr<AudioDevice>& AudioDevice::Current() {
  static RunLocal<std::shared_ptr<AudioDevice>> current;
  return *current;
}

AudioDevice::~AudioDevice() {
  // A context must not be current when it is destroyed, and has to be gone before its device
  // closes.
  alcMakeContextCurrent(nullptr);
  if (_context) alcDestroyContext(_context);
  alcCloseDevice(_device);
}

bool AudioDevice::IsConnected() const {
  // Starts as true, so a query that writes nothing counts as connected.
  ALCint isConnected = ALC_TRUE;
  alcGetIntegerv(_device, ALC_CONNECTED, 1, &isConnected);
  return isConnected != ALC_FALSE;
}

void AudioDevice::SetPaused(bool isPaused) {
  _isPaused = isPaused;
  // In memory the flag is enough: `Render` then returns its zeros and leaves the mix where it is.
  if (_isInMemory) return;
  if (isPaused) {
    alcDevicePauseSOFT(_device);
  } else {
    alcDeviceResumeSOFT(_device);
  }
}

std::vector<float> AudioDevice::Render(int frames) {
  std::vector<float> stereo(static_cast<std::size_t>(frames) * 2);
  if (!_isPaused) alcRenderSamplesSOFT(_device, stereo.data(), frames);
  return stereo;
}

}  // namespace plumopal
