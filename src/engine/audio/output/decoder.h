#pragma once

#include <memory>
#include <vector>

namespace plumopal {

class AudioClip;

/// Reads a clip from its start, as left and right samples in turn. The clip must outlive it.
class Decoder {
 public:
  static std::unique_ptr<Decoder> For(const AudioClip& clip);

  virtual ~Decoder() = default;

  /// Appends up to `frames` pairs of samples and returns how many: 0 at the end.
  virtual int Read(std::vector<float>& stereo, int frames) = 0;
  virtual void Rewind() = 0;
};

}  // namespace plumopal
