/*
 * Makes clips either from an Ogg file, whose bytes are kept compressed, or from plain samples.
 * Just one of `_ogg` and `_samples` is filled, and the other stays empty.
 */
#include "engine/audio/audio_clip.h"

#include <stdexcept>

#include "engine/audio/output/ogg_decoder.h"
#include "engine/resources/resources.h"

namespace plumopal {

std::shared_ptr<AudioClip> AudioClip::Import(const std::string& path) {
  std::optional<std::string> bytes = Resources::ReadFile(path, {".ogg"});
  // An unread file gives null, while one that is read but unusable throws.
  if (!bytes) return nullptr;
  if (!IsWholeOgg(*bytes)) throw std::runtime_error("it is not a whole Ogg file");
  auto clip = std::make_shared<AudioClip>();
  clip->_name = path;
  clip->_ogg = std::move(*bytes);
  // Built on the clip's own bytes, since `bytes` has been moved from.
  OggDecoder decoder(clip->_ogg);
  clip->_sampleRate = decoder.SampleRate();
  clip->_length = decoder.Length();
  if (clip->_length <= 0) throw std::runtime_error("it holds no sound");
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  clip->_name = std::move(name);
  clip->_sampleRate = sampleRate;
  // Must come before the move, which takes the samples away.
  clip->_length = static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
  clip->_samples = std::move(samples);
  return clip;
}

}  // namespace plumopal
