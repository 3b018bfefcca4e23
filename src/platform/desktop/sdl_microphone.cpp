/*
 * Records mono floats through SDL's own queue, which the caller empties by polling `Read`. `Start`
 * opens the audio subsystem on first need, and the destructor closes it after the device.
 */
#include "platform/desktop/sdl_microphone.h"

#include <SDL.h>

namespace plumopal::platform {
namespace {

constexpr int kCapture = 1;
constexpr Uint16 kSamplesPerDelivery = 512;

}  // namespace

SdlMicrophone::~SdlMicrophone() {
  Stop();
  if (_audioOpen) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMicrophone::IsAvailable() {
  if (!_audioOpen) _audioOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // SDL gives -1 when it cannot list the devices, though the default one may still open, so only 0
  // counts as none.
  return _audioOpen && SDL_GetNumAudioDevices(kCapture) != 0;
}

bool SdlMicrophone::Start(int sampleRate) {
  Stop();
  if (!IsAvailable()) return false;
  const SDL_AudioSpec wanted{.freq = sampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = kSamplesPerDelivery};
  // With no changes allowed, SDL converts whatever the hardware delivers to the wanted format and
  // rate.
  _device = SDL_OpenAudioDevice(nullptr, kCapture, &wanted, nullptr, 0);
  if (_device == 0) return false;
  // A device opens paused and would record nothing.
  SDL_PauseAudioDevice(_device, 0);
  return true;
}

void SdlMicrophone::Stop() {
  if (_device != 0) SDL_CloseAudioDevice(_device);
  _device = 0;
}

std::vector<float> SdlMicrophone::Read() {
  if (_device == 0) return {};
  std::vector<float> samples(SDL_GetQueuedAudioSize(_device) / sizeof(float));
  SDL_DequeueAudio(_device, samples.data(), static_cast<Uint32>(samples.size() * sizeof(float)));
  return samples;
}

}  // namespace plumopal::platform
