#pragma once

#include <string_view>

#include "engine/audio/output/decoder.h"

namespace plumopal {

class OggDecoder final : public Decoder {
 public:
  /// The bytes must outlive the decoder. Throws when they are not Ogg Vorbis in mono or stereo.
  explicit OggDecoder(std::string_view bytes);
  ~OggDecoder() override;

  int SampleRate() const;
  /// In seconds.
  float Length() const;

  int Read(std::vector<float>& stereo, int frames) override;
  void Rewind() override;

 private:
  struct File;
  std::unique_ptr<File> _file;
};

/// Whether the bytes are one unbroken run of Ogg pages with sound checksums, up to the page that ends the stream.
bool IsWholeOgg(std::string_view bytes);

}  // namespace plumopal
