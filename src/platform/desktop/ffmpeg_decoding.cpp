/*
 * Decodes an H.264 video with optional AAC sound into queues of pictures and samples. Run opens
 * the input and then loops in Decode, which sleeps until there is room, a seek or a stop. Packets
 * go through Feed to a decoder, and Receive passes the resulting frames to AddPicture or AddSound.
 * The queues, status and seek request are shared under `_mutex`, while FFmpeg's work is done
 * outside it. Each frame carries the generation it was read for, so that those from before a newer
 * seek are dropped.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <fmt/core.h>

#include "platform/desktop/ffmpeg_picture.h"
#include "platform/desktop/ffmpeg_sound.h"
#include "platform/desktop/ffmpeg_stream.h"

namespace plumopal::platform::ffmpeg {
namespace {

// A connection that gives nothing for this long has dropped.
constexpr std::int64_t kStallMicroseconds = 10'000'000;
constexpr int kLargestSide = 4096;
// A file may end a frame short of its count; more is a file cut short.
constexpr std::int64_t kMissingFramesAllowed = 1;

CodecPointer OpenDecoder(const AVStream& stream, AVCodecID expected) {
  if (stream.codecpar->codec_id != expected) throw Failure{"the video is not H.264 with AAC"};
  const AVCodec* codec = Ffmpeg().avcodec_find_decoder(expected);
  if (!codec) throw Failure{"no decoder"};
  CodecPointer context(Ffmpeg().avcodec_alloc_context3(codec));
  Check(Ffmpeg().avcodec_parameters_to_context(context.get(), stream.codecpar), "decoder");
  context->thread_count = 2;
  Check(Ffmpeg().avcodec_open2(context.get(), codec, nullptr), "decoder");
  return context;
}

// Time counts from the stream's own start: with a time base of 1/12800 and a start of 1024,
// timestamp 7424 is 6400/12800 = 0.5 seconds.
double SecondsOf(std::int64_t timestamp, const AVStream& stream) {
  const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  return static_cast<double>(timestamp - start) * av_q2d(stream.time_base);
}

// The log level is one setting for the whole process, so one call serves all streams.
void QuietenLibraries() {
  static std::once_flag once;
  std::call_once(once, [] { Ffmpeg().av_log_set_level(AV_LOG_QUIET); });
}

}  // namespace

// FFmpeg calls this during blocking input; a result of 1 makes it give up, so that a stop need not
// wait for a stalled connection.
int FfmpegStream::Interrupt(void* self) { return static_cast<FfmpegStream*>(self)->_stop ? 1 : 0; }

void FfmpegStream::Run() {
  try {
    QuietenLibraries();
    Open();
    Decode();
  } catch (const Failure& failure) {
    const std::scoped_lock lock(_mutex);
    // A stop makes the interrupted FFmpeg call fail too, and that is no error to report.
    if (!_stop) {
      _status = VideoStatus::Failed;
      _error = failure.text;
    }
  } catch (const std::exception& error) {
    const std::scoped_lock lock(_mutex);
    _status = VideoStatus::Failed;
    _error = error.what();
  }
}

void FfmpegStream::Open() {
  AVFormatContext* context = Ffmpeg().avformat_alloc_context();
  // Set before opening, so that the opening itself can be interrupted.
  context->interrupt_callback = {&FfmpegStream::Interrupt, this};
  // The context frees these strings with FFmpeg's own allocator, so they must be copies made by
  // av_strdup.
  context->format_whitelist = Ffmpeg().av_strdup("mov,mp4,m4a,3gp,3g2,mj2");
  context->codec_whitelist = Ffmpeg().av_strdup("h264,aac");
  AVDictionary* options = nullptr;
  // Keeps a web video from leading FFmpeg to local files, and a local one from leading it to the
  // network.
  Ffmpeg().av_dict_set(&options, "protocol_whitelist", _isWeb ? "http,https,tcp,tls" : "file", 0);
  if (_isWeb) Ffmpeg().av_dict_set_int(&options, "rw_timeout", kStallMicroseconds, 0);
  // On failure the context is freed and set to null.
  const int opened = Ffmpeg().avformat_open_input(&context, _url.c_str(), nullptr, &options);
  // Freed before the check, which may throw. The dictionary may still hold entries that the
  // opening did not use.
  Ffmpeg().av_dict_free(&options);
  Check(opened, "cannot open");
  _input.reset(context);
  Check(Ffmpeg().avformat_find_stream_info(context, nullptr), "cannot read");

  _videoIndex = Ffmpeg().av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  Check(_videoIndex, "no picture");
  const AVStream& video = *context->streams[_videoIndex];
  _video = OpenDecoder(video, AV_CODEC_ID_H264);
  if (_video->width <= 0 || _video->height <= 0 || _video->width > kLargestSide || _video->height > kLargestSide) {
    throw Failure{fmt::format("a picture of {}x{}", _video->width, _video->height)};
  }
  // Sound is optional: a negative index leaves `_audio` empty and matches no packet in Decode.
  _audioIndex = Ffmpeg().av_find_best_stream(context, AVMEDIA_TYPE_AUDIO, -1, _videoIndex, nullptr, 0);
  if (_audioIndex >= 0) {
    _audio = OpenDecoder(*context->streams[_audioIndex], AV_CODEC_ID_AAC);
    _resampler = OpenResampler(*_audio);
  }

  VideoFormat format;
  format.width = _video->width;
  format.height = _video->height;
  const AVRational rate = video.avg_frame_rate.num > 0 ? video.avg_frame_rate : video.r_frame_rate;
  if (rate.num <= 0 || rate.den <= 0) throw Failure{"no frame rate"};
  format.framesPerSecond = av_q2d(rate);
  // The stream's duration counts in its own time base, the container's in units of AV_TIME_BASE.
  if (video.duration != AV_NOPTS_VALUE && video.duration > 0) {
    format.seconds = static_cast<double>(video.duration) * av_q2d(video.time_base);
  } else if (context->duration > 0) {
    format.seconds = static_cast<double>(context->duration) / AV_TIME_BASE;
  }
  // Without a stored count it is estimated: 10 seconds at 29.97 frames per second give 299.7,
  // rounded to 300.
  format.frameCount = video.nb_frames > 0 ? video.nb_frames : std::llround(format.seconds * format.framesPerSecond);
  if (format.frameCount <= 0) throw Failure{"no frames"};
  format.sampleRate = _audio ? _audio->sample_rate : 0;

  // Format and status change under one lock, so whoever sees Decoding under it also sees the
  // finished format.
  const std::scoped_lock lock(_mutex);
  _format = format;
  _status = VideoStatus::Decoding;
}

void FfmpegStream::Decode() {
  std::unique_ptr<AVPacket, PacketFreer> packet(Ffmpeg().av_packet_alloc());
  while (true) {
    std::uint64_t generation = 0;
    {
      std::unique_lock lock(_mutex);
      // A seek is served even when the queues are full or the video has ended.
      _wake.wait(lock, [this] { return _stop || _seekTo || (_status == VideoStatus::Decoding && HasRoom()); });
      if (_stop) return;
      // Read under the same lock as the seek request, so that the frames that follow are matched
      // to the right seek.
      generation = _generation;
      if (const std::optional<std::int64_t> frame = std::exchange(_seekTo, std::nullopt)) {
        // Other threads need not wait for the seek. A request that arrives meanwhile is taken up
        // in the next round.
        lock.unlock();
        SeekTo(*frame);
      }
    }
    const int read = Ffmpeg().av_read_frame(_input.get(), packet.get());
    if (read == AVERROR_EOF) {
      // Decoders hold frames back to put them in order, so these must come out before Finish
      // judges whether the video is complete.
      Drain(_video.get(), _videoIndex, generation);
      if (_audio) Drain(_audio.get(), _audioIndex, generation);
      Finish(generation);
      continue;
    }
    Check(read, "the video broke off");
    if (packet->stream_index == _videoIndex) {
      Feed(_video.get(), packet.get(), _videoIndex, generation);
    } else if (packet->stream_index == _audioIndex) {
      Feed(_audio.get(), packet.get(), _audioIndex, generation);
    }
    Ffmpeg().av_packet_unref(packet.get());
  }
}

// Frame 50 at 25 frames per second is 2 seconds, or 25600 in a time base of 1/12800, added to the
// stream's start. The backward flag lands on a key frame at or before it, and AddPicture skips the
// pictures in between.
void FfmpegStream::SeekTo(std::int64_t frame) {
  const AVStream& video = *_input->streams[_videoIndex];
  const std::int64_t start = video.start_time == AV_NOPTS_VALUE ? 0 : video.start_time;
  const AVRational frameTime = av_inv_q(av_q2d(video.avg_frame_rate) > 0 ? video.avg_frame_rate : video.r_frame_rate);
  const std::int64_t timestamp = start + Ffmpeg().av_rescale_q(frame, frameTime, video.time_base);
  Check(Ffmpeg().av_seek_frame(_input.get(), _videoIndex, timestamp, AVSEEK_FLAG_BACKWARD), "cannot seek");
  // Drops frames from the old position. A drained decoder also accepts no packets until it is
  // flushed.
  Ffmpeg().avcodec_flush_buffers(_video.get());
  if (_audio) Ffmpeg().avcodec_flush_buffers(_audio.get());
}

void FfmpegStream::Feed(AVCodecContext* decoder, const AVPacket* packet, int index, std::uint64_t generation) {
  const int sent = Ffmpeg().avcodec_send_packet(decoder, packet);
  if (sent == AVERROR(EAGAIN)) return;
  Check(sent, "the video is damaged");
  // Takes out all ready frames, so that the decoder has room for the next packet.
  Receive(decoder, index, generation);
}

void FfmpegStream::Drain(AVCodecContext* decoder, int index, std::uint64_t generation) {
  // A null packet starts the draining. A decoder already drained refuses it, and nothing is
  // received.
  if (Ffmpeg().avcodec_send_packet(decoder, nullptr) >= 0) Receive(decoder, index, generation);
}

void FfmpegStream::Receive(AVCodecContext* decoder, int index, std::uint64_t generation) {
  std::unique_ptr<AVFrame, FrameFreer> frame(Ffmpeg().av_frame_alloc());
  while (true) {
    const int received = Ffmpeg().avcodec_receive_frame(decoder, frame.get());
    // A packet may yield no frame or several: EAGAIN asks for more input, and EOF ends a drain.
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
    Check(received, "the video is damaged");
    const double seconds = SecondsOf(frame->best_effort_timestamp, *_input->streams[index]);
    if (index == _videoIndex) {
      AddPicture(*frame, seconds, generation);
    } else {
      AddSound(*frame, seconds, generation);
    }
    Ffmpeg().av_frame_unref(frame.get());
  }
}

void FfmpegStream::AddPicture(const AVFrame& frame, double seconds, std::uint64_t generation) {
  VideoPicture picture = ConvertPicture(frame, seconds, _format, _scaler);

  const std::scoped_lock lock(_mutex);
  // Half a frame of tolerance keeps rounding from losing the picture sought. At 25 frames per
  // second and a target of 2.0, a picture at 1.99 stays and one at 1.96 goes.
  if (generation != _generation || seconds + 0.5 / _format.framesPerSecond < _skipUntil) return;
  _lastFrame = std::max(_lastFrame, picture.frame);
  _picturesUntil = std::max(_picturesUntil, seconds + 1 / _format.framesPerSecond);
  _pictures.push_back(std::move(picture));
}

void FfmpegStream::AddSound(const AVFrame& frame, double seconds, std::uint64_t generation) {
  const std::vector<float> stereo = Resample(_resampler.get(), frame);
  // Left and right samples alternate, so a frame is two floats.
  const std::size_t frames = stereo.size() / 2;

  const std::scoped_lock lock(_mutex);
  if (generation != _generation) return;
  // What lies before the moment sought is cut off, to the sample.
  const double end = seconds + static_cast<double>(frames) / _format.sampleRate;
  const double queuedUntil = SoundUntil();
  if (end <= queuedUntil) return;
  // With sound queued until 2.0 at 48000 Hz, a piece starting at 1.99 loses its first 480 frames,
  // which are 960 floats.
  const auto skipped = static_cast<std::size_t>(std::max(0.0, queuedUntil - seconds) * _format.sampleRate);
  if (2 * skipped >= stereo.size()) return;
  _sound.insert(_sound.end(), stereo.begin() + static_cast<std::ptrdiff_t>(2 * skipped), stereo.end());
}

void FfmpegStream::Finish(std::uint64_t generation) {
  const std::scoped_lock lock(_mutex);
  if (generation != _generation) return;
  // `_lastFrame` counts from zero: of 300 frames, ending at 298 passes and ending at 297 fails.
  // The throw releases the lock before Run takes it again to record the error.
  if (_lastFrame + 1 + kMissingFramesAllowed < _format.frameCount) {
    throw Failure{fmt::format("the video is cut short after frame {} of {}", _lastFrame + 1, _format.frameCount)};
  }
  _status = VideoStatus::Ended;
}

}  // namespace plumopal::platform::ffmpeg
