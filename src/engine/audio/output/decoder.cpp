/*
 * Chooses a decoder by what the clip holds: Ogg bytes if there are any, else its samples. Sample
 * clips are read in place, without a copy of their data.
 */
#include "engine/audio/output/decoder.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/output/ogg_decoder.h"

namespace plumopal {
namespace {

class SampleDecoder final : public Decoder {
 public:
  explicit SampleDecoder(const std::vector<float>& samples) : _samples(samples) {}

  int Read(std::vector<float>& stereo, int frames) override {
    // With 10 samples, position 8 and 4 frames wanted, this gives 2, and 0 on the next call.
    const int count = std::min(frames, static_cast<int>(_samples.size() - _position));
    // Clips of samples are mono, so each goes in twice, as left and right.
    for (int i = 0; i < count; ++i) stereo.insert(stereo.end(), 2, _samples[_position++]);
    return count;
  }
  void Rewind() override { _position = 0; }

 private:
  const std::vector<float>& _samples;
  std::size_t _position = 0;
};

}  // namespace

std::unique_ptr<Decoder> Decoder::For(const AudioClip& clip) {
  if (clip.Ogg().empty()) return std::make_unique<SampleDecoder>(clip.Samples());
  return std::make_unique<OggDecoder>(clip.Ogg());
}

}  // namespace plumopal
