#pragma once

#include <memory>
#include <vector>

#include <AL/alc.h>

namespace plumopal {

/// An open OpenAL device and its context, which is the current one for as long as it lives. One at a time.
class AudioDevice {
 public:
  /// Both give null when that fails.
  static std::shared_ptr<AudioDevice> OpenSystem();
  static std::shared_ptr<AudioDevice> OpenMemory(int sampleRate);
  /// The run's output; null when there is none.
  static std::shared_ptr<AudioDevice>& Current();

  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  /// False once it has been unplugged.
  bool IsConnected() const;
  void SetPaused(bool isPaused);
  /// For a device in memory: the next frames of the mix, in stereo.
  std::vector<float> Render(int frames);

 private:
  AudioDevice(ALCdevice* device, bool isInMemory) : _device(device), _isInMemory(isInMemory) {}

  static std::shared_ptr<AudioDevice> Open(ALCdevice* device, bool isInMemory, std::vector<ALCint> attributes);

  ALCdevice* _device;
  ALCcontext* _context = nullptr;
  bool _isInMemory;
  bool _isPaused = false;
};

}  // namespace plumopal
