/*
 * Simulates a microphone by sampling a stored recording against the clock. Say places the
 * recording at the current clock time, Start marks the moment when listening begins, and Read
 * turns the time since then into the samples not handed out yet. Both moments are kept in clock
 * seconds, so speech and listening may begin in either order and at different sample rates.
 */
#include "platform/headless/headless_microphone.h"

#include <cmath>
#include <memory>

#include <SDL_audio.h>

#include "platform/clock.h"

namespace plumopal::platform {

bool HeadlessMicrophone::Start(int sampleRate) {
  if (!_available) return false;
  _sampleRate = sampleRate;
  _listeningSince = _clock.Seconds();
  _samplesRead = 0;
  return true;
}

std::vector<float> HeadlessMicrophone::Read() {
  std::vector<float> samples;
  // Counted from Start and not from the last Read, so rounding errors do not add up. At 16000 Hz,
  // 0.5 s after Start, 8000 samples are due; if 3000 were read before, 5000 follow. Stop sets the
  // rate to 0, so nothing is due and the division below is not reached.
  const std::int64_t heard = std::llround((_clock.Seconds() - _listeningSince) * _sampleRate);
  for (; _samplesRead < heard; ++_samplesRead) {
    // A quarter of a sample in: frames end on whole and half samples, where rounding could pick either neighbour.
    samples.push_back(SpeechAt(_listeningSince + (static_cast<double>(_samplesRead) + 0.25) / _sampleRate));
  }
  return samples;
}

float HeadlessMicrophone::SpeechAt(double seconds) const {
  // Takes the sample under that moment without blending: 0.001 s into speech at 8000 Hz is index
  // 8. Moments before the speech or past its end are silent.
  const double index = (seconds - _speakingSince) * _speechRate;
  return index >= 0 && index < static_cast<double>(_speech.size()) ? _speech[static_cast<std::size_t>(index)] : 0;
}

void HeadlessMicrophone::Say(std::vector<float> samples, int sampleRate) {
  _speech = std::move(samples);
  _speechRate = sampleRate;
  _speakingSince = _clock.Seconds();
}

bool HeadlessMicrophone::SayFile(const std::filesystem::path& wav) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 byteCount = 0;
  if (!SDL_LoadWAV(wav.c_str(), &format, &bytes, &byteCount)) return false;
  // SDL allocated the buffer, so SDL_FreeWAV must release it on every return from here on.
  const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);

  const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> mono(
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq),
      SDL_FreeAudioStream);
  if (!mono || SDL_AudioStreamPut(mono.get(), bytes, static_cast<int>(byteCount)) != 0) return false;
  // Marks the end of the input, so that the stream converts what it may still hold back and the
  // count below covers the whole file.
  SDL_AudioStreamFlush(mono.get());
  const int monoBytes = SDL_AudioStreamAvailable(mono.get());
  std::vector<float> samples(monoBytes / sizeof(float));
  SDL_AudioStreamGet(mono.get(), samples.data(), monoBytes);
  Say(std::move(samples), format.freq);
  return true;
}

}  // namespace plumopal::platform
