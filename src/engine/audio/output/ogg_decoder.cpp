/*
 * Decodes an Ogg Vorbis stream held in memory into interleaved stereo floats, by way of
 * vorbisfile. File adapts a view of the bytes to the callbacks through which that library reads,
 * and the decoder's methods share the one OggVorbis_File inside it, so Read and Rewind move the
 * same position. IsWholeOgg stands apart: it walks the page framing and decodes no sound.
 */
#include "engine/audio/output/ogg_decoder.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace plumopal {

struct OggDecoder::File {
  explicit File(std::string_view content) : bytes(content) {
    // The library keeps `this` for its callbacks, so a File must stay at one address. It gets no
    // close callback because the view owns nothing.
    if (ov_open_callbacks(this, &vorbis, nullptr, 0, {Read, Seek, nullptr, Tell}) != 0) {
      throw std::runtime_error("it is not Ogg Vorbis");
    }
  }
  ~File() { ov_clear(&vorbis); }

  static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
    File& file = *static_cast<File*>(self);
    // Copies no more than what is left, so at the end it yields 0, which the library takes as the
    // end of the data.
    const std::size_t copied = file.bytes.copy(static_cast<char*>(into), size * count, file.position);
    file.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    File& file = *static_cast<File*>(self);
    const std::size_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : file.bytes.size();
    // With a 64-bit size_t, going back before the start wraps to a huge number and is refused here
    // too: 10 - 20 fails, 10 - 4 gives 6.
    if (origin + offset > file.bytes.size()) return -1;
    file.position = origin + offset;
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<File*>(self)->position); }

  std::string_view bytes;
  std::size_t position = 0;
  OggVorbis_File vorbis{};
};

OggDecoder::OggDecoder(std::string_view bytes) : _file(std::make_unique<File>(bytes)) {
  if (ov_info(&_file->vorbis, -1)->channels > 2) throw std::runtime_error("it has more than two channels");
}

OggDecoder::~OggDecoder() = default;

int OggDecoder::SampleRate() const { return static_cast<int>(ov_info(&_file->vorbis, -1)->rate); }

float OggDecoder::Length() const { return static_cast<float>(ov_time_total(&_file->vorbis, -1)); }

int OggDecoder::Read(std::vector<float>& stereo, int frames) {
  float** channels = nullptr;
  const long count = ov_read_float(&_file->vorbis, &channels, frames, nullptr);
  if (count <= 0) return 0;
  // Mono gives 0, so its one channel is written to both sides; stereo gives 1.
  const int right = ov_info(&_file->vorbis, -1)->channels - 1;
  for (long i = 0; i < count; ++i) stereo.insert(stereo.end(), {channels[0][i], channels[right][i]});
  return static_cast<int>(count);
}

void OggDecoder::Rewind() { ov_raw_seek(&_file->vorbis, 0); }

bool IsWholeOgg(std::string_view bytes) {
  ogg_sync_state pages;
  ogg_sync_init(&pages);
  const auto size = static_cast<long>(bytes.size());
  std::ranges::copy(bytes, ogg_sync_buffer(&pages, size));
  ogg_sync_wrote(&pages, size);
  bool hasEnded = false;
  // A positive result means a page begins exactly here. Skipped bytes give a negative one and an
  // incomplete page gives 0, and either ends the walk with `hasEnded` still false.
  for (ogg_page page; !hasEnded && ogg_sync_pageseek(&pages, &page) > 0;) hasEnded = ogg_page_eos(&page) != 0;
  ogg_sync_clear(&pages);
  return hasEnded;
}

}  // namespace plumopal
