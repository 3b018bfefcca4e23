#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plumopal {

/// A sound. An Ogg file stays compressed and is decoded as it plays, so long music loads as fast as a click.
class AudioClip {
 public:
  static constexpr std::string_view kKind = "sound";
  /// For `Resources::Load<AudioClip>("Sounds/tap")`: Ogg Vorbis, mono or stereo.
  static std::shared_ptr<AudioClip> Import(const std::string& path);
  /// From mono samples, -1 to 1, at `sampleRate` hertz.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate);

  /// For a resource, its path.
  const std::string& Name() const { return _name; }
  /// In seconds.
  float Length() const { return _length; }
  int SampleRate() const { return _sampleRate; }
  /// What it was made from; empty for an Ogg clip.
  const std::vector<float>& Samples() const { return _samples; }
  /// The file that it was made from; empty for a clip of samples.
  const std::string& Ogg() const { return _ogg; }

 private:
  std::string _name;
  float _length = 0;
  int _sampleRate = 0;
  std::vector<float> _samples;
  std::string _ogg;
};

}  // namespace plumopal
