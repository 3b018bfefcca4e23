/*
 * Plays what a decoder yields through an OpenAL source that is fed a queue of short buffers. Each
 * Update sets gain and pitch, frees the buffers already heard, decodes a few new ones and starts
 * the source if it was not playing. Without a source, Update does nothing and the voice stays
 * silent.
 */
#include "engine/audio/output/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/output/decoder.h"
#include "engine/audio/output/device.h"

namespace plumopal {
namespace {

// Three seconds ahead carry the music over a slow scene load; they are decoded over three frames.
constexpr int kChunksPerSecond = 4;
constexpr int kChunksAhead = 12;
constexpr int kChunksPerUpdate = 4;
// The mixer's +20 dB. OpenAL would stop at 1.
constexpr float kHighestGain = 10;

}  // namespace

Voice::Voice(std::shared_ptr<AudioDevice> device, const AudioClip& clip)
    : Voice(std::move(device), Decoder::For(clip), clip.SampleRate()) {}

Voice::Voice(std::shared_ptr<AudioDevice> device, std::unique_ptr<Decoder> decoder, int sampleRate)
    : _device(std::move(device)), _decoder(std::move(decoder)), _sampleRate(sampleRate) {
  alGenSources(1, &_source);
  if (!_source) return;
  alSourcef(_source, AL_MAX_GAIN, kHighestGain);
  // Sends left and right straight to their speakers, without the virtual placement OpenAL may
  // otherwise apply to stereo.
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
  if (!_source) return;
  // Stopping marks every queued buffer as processed, so the next call can unqueue and delete them
  // all; a buffer still queued cannot be deleted.
  alSourceStop(_source);
  DropPlayedChunks();
  alDeleteSources(1, &_source);
}

void Voice::Update(const Settings& settings) {
  if (!_source || !_device->IsConnected()) return;
  alSourcef(_source, AL_GAIN, settings.gain);
  alSourcef(_source, AL_PITCH, settings.pitch);
  // Asked first: a source that ran dry after the played chunks were counted would be restarted on an old one.
  const bool isSounding = Query(AL_SOURCE_STATE) == AL_PLAYING;
  DropPlayedChunks();
  for (int i = 0; i < kChunksPerUpdate && Query(AL_BUFFERS_QUEUED) < kChunksAhead; ++i) {
    if (!QueueChunk(settings.loop)) break;
  }
  // A source that ran dry has stopped and must be started again. With nothing queued it is left
  // alone until a later Update finds sound.
  if (!isSounding && Query(AL_BUFFERS_QUEUED) > 0) alSourcePlay(_source);
}

// Once a repeat has been decoded, what is queued may belong to it and not to the clip's tail, so
// this stays false from then on.
bool Voice::IsRingingOut() const { return _source && !_hasLooped && Query(AL_SOURCE_STATE) == AL_PLAYING; }

bool Voice::QueueChunk(bool loop) {
  std::vector<float> stereo;
  // A decoder may give less than asked, so this goes on until the chunk is full: at 44100 Hz it
  // wants 11025 frames, and a read of 4096 leaves 6929. A looping clip's end and beginning can
  // share a chunk, which leaves no gap between them.
  for (int wanted = _sampleRate / kChunksPerSecond; wanted > 0;) {
    int frames = _decoder->Read(stereo, wanted);
    if (frames == 0 && loop) {
      _decoder->Rewind();
      _hasLooped = true;
      frames = _decoder->Read(stereo, wanted);
    }
    // Still nothing after a rewind means an empty clip; without this the loop would never end.
    if (frames == 0) break;
    wanted -= frames;
  }
  if (stereo.empty()) return false;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples, so the vector may go when this returns.
  alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, stereo.data(), static_cast<ALsizei>(stereo.size() * sizeof(float)),
               _sampleRate);
  alSourceQueueBuffers(_source, 1, &buffer);
  return true;
}

void Voice::DropPlayedChunks() {
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    alDeleteBuffers(1, &buffer);
  }
}

int Voice::Query(int property) const {
  ALint value = 0;
  alGetSourcei(_source, property, &value);
  return value;
}

}  // namespace plumopal
