#pragma once

#include <memory>

namespace plumopal {

class AudioClip;
class AudioDevice;
class Decoder;

/// One clip sounding on the device, decoded a little ahead of what is heard.
class Voice {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  /// The clip must outlive the voice.
  Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip);
  /// Sound that arrives as it plays, such as a video's. A decoder with nothing yet to give is not at its end: the
  /// voice waits and picks up again when it has.
  Voice(std::shared_ptr<AudioDevice> device, std::unique_ptr<Decoder> decoder, int sampleRate);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  /// Starts the sound, and then keeps it fed. Once a frame.
  void Update(const Settings& settings);
  /// Whether it is still sounding, with no repeat of the clip queued.
  bool IsRingingOut() const;

 private:
  /// False when the clip has no more to give.
  bool QueueChunk(bool loop);
  void DropPlayedChunks();
  int Query(int property) const;

  std::shared_ptr<AudioDevice> _device;
  std::unique_ptr<Decoder> _decoder;
  int _sampleRate;
  unsigned _source = 0;  ///< 0 when the device had no voice left.
  bool _hasLooped = false;
};

}  // namespace plumopal
