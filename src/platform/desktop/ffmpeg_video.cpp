#include "platform/desktop/ffmpeg_video.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "platform/allowed_files.h"
#include "platform/desktop/ffmpeg_libraries.h"
#include "platform/http.h"

namespace plumopal::platform {
namespace {

namespace fs = std::filesystem;

// Enough to ride out a slow moment of the network without holding much memory: a 720p picture is 3.7 MB.
constexpr std::size_t kPicturesAhead = 8;
constexpr double kSoundSecondsAhead = 4;
// A connection that gives nothing for this long has dropped.
constexpr std::int64_t kStallMicroseconds = 10'000'000;
constexpr int kLargestSide = 4096;
// A file may end a frame short of its count; more is a file cut short.
constexpr std::int64_t kMissingFramesAllowed = 1;

struct Failure {
  std::string text;
};

std::string ErrorName(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  Ffmpeg().av_strerror(code, text, sizeof text);
  return text;
}

void Check(int code, std::string_view what) {
  if (code < 0) throw Failure{fmt::format("{}: {}", what, ErrorName(code))};
}

struct FormatCloser {
  void operator()(AVFormatContext* context) const { Ffmpeg().avformat_close_input(&context); }
};
struct CodecFreer {
  void operator()(AVCodecContext* context) const { Ffmpeg().avcodec_free_context(&context); }
};
struct FrameFreer {
  void operator()(AVFrame* frame) const { Ffmpeg().av_frame_free(&frame); }
};
struct PacketFreer {
  void operator()(AVPacket* packet) const { Ffmpeg().av_packet_free(&packet); }
};
struct ScalerFreer {
  void operator()(SwsContext* scaler) const { Ffmpeg().sws_freeContext(scaler); }
};
struct ResamplerFreer {
  void operator()(SwrContext* resampler) const { Ffmpeg().swr_free(&resampler); }
};

using CodecPointer = std::unique_ptr<AVCodecContext, CodecFreer>;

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

double SecondsOf(std::int64_t timestamp, const AVStream& stream) {
  const std::int64_t start = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  return static_cast<double>(timestamp - start) * av_q2d(stream.time_base);
}

void QuietenLibraries() {
  static std::once_flag once;
  std::call_once(once, [] { Ffmpeg().av_log_set_level(AV_LOG_QUIET); });
}

class FfmpegStream final : public VideoStream {
 public:
  FfmpegStream(std::string url, bool isWeb) : _url(std::move(url)), _isWeb(isWeb), _thread([this] { Run(); }) {}
  explicit FfmpegStream(std::string error) : _status(VideoStatus::Failed), _error(std::move(error)) {}

  ~FfmpegStream() override {
    {
      const std::scoped_lock lock(_mutex);
      _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
  }

  VideoStatus Status() const override {
    const std::scoped_lock lock(_mutex);
    return _status;
  }
  std::string ErrorText() const override {
    const std::scoped_lock lock(_mutex);
    return _error;
  }
  VideoFormat Format() const override {
    const std::scoped_lock lock(_mutex);
    return _format;
  }

  double ReadyUntil() const override {
    const std::scoped_lock lock(_mutex);
    if (_status == VideoStatus::Ended) return _format.seconds;
    if (_format.sampleRate == 0) return _picturesUntil;
    const double gapless = std::min(_picturesUntil, SoundUntil());
    // A full queue holds the decoder until something is taken from it, so the other kind cannot come before that: its
    // track has ended early, or has a gap there. The owner may then go on to the first picture queued, or through
    // the sound queued, instead of waiting for ever.
    if (_pictures.size() >= kPicturesAhead) return std::max(gapless, _pictures.front().seconds);
    if (IsSoundFull()) return std::max(gapless, SoundUntil());
    return gapless;
  }

  std::optional<VideoPicture> TakePicture(double seconds) override {
    const std::scoped_lock lock(_mutex);
    // Half a frame of leeway, so that the picture of a frame is due at that frame's own time despite rounding.
    const double due = seconds + 0.5 / std::max(_format.framesPerSecond, 1.0);
    std::optional<VideoPicture> picture;
    while (!_pictures.empty() && _pictures.front().seconds <= due) {
      picture = std::move(_pictures.front());
      _pictures.pop_front();
    }
    if (picture) _wake.notify_all();
    return picture;
  }

  void TakeSound(double seconds, std::vector<float>& stereo) override {
    const std::scoped_lock lock(_mutex);
    if (_format.sampleRate == 0 || seconds <= _soundFrom) return;
    const auto wanted = static_cast<std::size_t>((seconds - _soundFrom) * _format.sampleRate);
    const std::size_t frames = std::min(wanted, _sound.size() / 2);
    stereo.insert(stereo.end(), _sound.begin(), _sound.begin() + static_cast<std::ptrdiff_t>(2 * frames));
    _sound.erase(_sound.begin(), _sound.begin() + static_cast<std::ptrdiff_t>(2 * frames));
    _soundFrom += static_cast<double>(frames) / _format.sampleRate;
    _wake.notify_all();
  }

  void Seek(std::int64_t frame) override {
    const std::scoped_lock lock(_mutex);
    if (_status == VideoStatus::Failed || _status == VideoStatus::Opening) return;
    const std::int64_t last = std::max<std::int64_t>(_format.frameCount - 1, 0);
    _seekTo = std::clamp<std::int64_t>(frame, 0, last);
    Restart(static_cast<double>(*_seekTo) / _format.framesPerSecond);
    _status = VideoStatus::Decoding;
    _wake.notify_all();
  }

 private:
  /// Under the lock: empties the queues, which refill from that moment.
  void Restart(double seconds) {
    _pictures.clear();
    _sound.clear();
    _soundFrom = seconds;
    _picturesUntil = seconds;
    _skipUntil = seconds;
    ++_generation;
  }

  double SoundUntil() const {
    const std::size_t frames = _sound.size() / 2;  // Left and right.
    return _soundFrom + static_cast<double>(frames) / _format.sampleRate;
  }

  static int Interrupt(void* self) { return static_cast<FfmpegStream*>(self)->_stop ? 1 : 0; }

  void Run() {
    try {
      QuietenLibraries();
      Open();
      Decode();
    } catch (const Failure& failure) {
      const std::scoped_lock lock(_mutex);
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

  void Open() {
    AVFormatContext* context = Ffmpeg().avformat_alloc_context();
    context->interrupt_callback = {&FfmpegStream::Interrupt, this};
    context->format_whitelist = Ffmpeg().av_strdup("mov,mp4,m4a,3gp,3g2,mj2");
    context->codec_whitelist = Ffmpeg().av_strdup("h264,aac");
    AVDictionary* options = nullptr;
    Ffmpeg().av_dict_set(&options, "protocol_whitelist", _isWeb ? "http,https,tcp,tls" : "file", 0);
    if (_isWeb) Ffmpeg().av_dict_set_int(&options, "rw_timeout", kStallMicroseconds, 0);
    // On failure the context is freed and set to null.
    const int opened = Ffmpeg().avformat_open_input(&context, _url.c_str(), nullptr, &options);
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
    _audioIndex = Ffmpeg().av_find_best_stream(context, AVMEDIA_TYPE_AUDIO, -1, _videoIndex, nullptr, 0);
    if (_audioIndex >= 0) {
      _audio = OpenDecoder(*context->streams[_audioIndex], AV_CODEC_ID_AAC);
      AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
      SwrContext* resampler = nullptr;
      Check(Ffmpeg().swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_FLT, _audio->sample_rate,
                                         &_audio->ch_layout, _audio->sample_fmt, _audio->sample_rate, 0, nullptr),
            "sound");
      _resampler.reset(resampler);
      Check(Ffmpeg().swr_init(resampler), "sound");
    }

    VideoFormat format;
    format.width = _video->width;
    format.height = _video->height;
    const AVRational rate = video.avg_frame_rate.num > 0 ? video.avg_frame_rate : video.r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) throw Failure{"no frame rate"};
    format.framesPerSecond = av_q2d(rate);
    if (video.duration != AV_NOPTS_VALUE && video.duration > 0) {
      format.seconds = static_cast<double>(video.duration) * av_q2d(video.time_base);
    } else if (context->duration > 0) {
      format.seconds = static_cast<double>(context->duration) / AV_TIME_BASE;
    }
    format.frameCount = video.nb_frames > 0 ? video.nb_frames : std::llround(format.seconds * format.framesPerSecond);
    if (format.frameCount <= 0) throw Failure{"no frames"};
    format.sampleRate = _audio ? _audio->sample_rate : 0;

    const std::scoped_lock lock(_mutex);
    _format = format;
    _status = VideoStatus::Decoding;
  }

  void Decode() {
    std::unique_ptr<AVPacket, PacketFreer> packet(Ffmpeg().av_packet_alloc());
    while (true) {
      std::uint64_t generation = 0;
      {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stop || _seekTo || (_status == VideoStatus::Decoding && HasRoom()); });
        if (_stop) return;
        generation = _generation;
        if (const std::optional<std::int64_t> frame = std::exchange(_seekTo, std::nullopt)) {
          lock.unlock();
          SeekTo(*frame);
        }
      }
      const int read = Ffmpeg().av_read_frame(_input.get(), packet.get());
      if (read == AVERROR_EOF) {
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

  /// Under the lock.
  bool HasRoom() const { return _pictures.size() < kPicturesAhead && !IsSoundFull(); }

  /// Under the lock.
  bool IsSoundFull() const { return _format.sampleRate > 0 && SoundUntil() - _soundFrom > kSoundSecondsAhead; }

  void SeekTo(std::int64_t frame) {
    const AVStream& video = *_input->streams[_videoIndex];
    const std::int64_t start = video.start_time == AV_NOPTS_VALUE ? 0 : video.start_time;
    const AVRational frameTime = av_inv_q(av_q2d(video.avg_frame_rate) > 0 ? video.avg_frame_rate : video.r_frame_rate);
    const std::int64_t timestamp = start + Ffmpeg().av_rescale_q(frame, frameTime, video.time_base);
    Check(Ffmpeg().av_seek_frame(_input.get(), _videoIndex, timestamp, AVSEEK_FLAG_BACKWARD), "cannot seek");
    Ffmpeg().avcodec_flush_buffers(_video.get());
    if (_audio) Ffmpeg().avcodec_flush_buffers(_audio.get());
  }

  void Feed(AVCodecContext* decoder, const AVPacket* packet, int index, std::uint64_t generation) {
    const int sent = Ffmpeg().avcodec_send_packet(decoder, packet);
    if (sent == AVERROR(EAGAIN)) return;
    Check(sent, "the video is damaged");
    Receive(decoder, index, generation);
  }

  void Drain(AVCodecContext* decoder, int index, std::uint64_t generation) {
    if (Ffmpeg().avcodec_send_packet(decoder, nullptr) >= 0) Receive(decoder, index, generation);
  }

  void Receive(AVCodecContext* decoder, int index, std::uint64_t generation) {
    std::unique_ptr<AVFrame, FrameFreer> frame(Ffmpeg().av_frame_alloc());
    while (true) {
      const int received = Ffmpeg().avcodec_receive_frame(decoder, frame.get());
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

  void AddPicture(const AVFrame& frame, double seconds, std::uint64_t generation) {
    const auto format = static_cast<AVPixelFormat>(frame.format);
    // swscale aborts the program on a format that it cannot read.
    if (!Ffmpeg().sws_isSupportedInput(format)) throw Failure{"the pictures are in a format that cannot be shown"};
    if (frame.width != _format.width || frame.height != _format.height) throw Failure{"the picture changed size"};
    _scaler.reset(Ffmpeg().sws_getCachedContext(_scaler.release(), frame.width, frame.height, format, frame.width,
                                                frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                                nullptr));
    if (!_scaler) throw Failure{"the pictures cannot be converted"};

    VideoPicture picture{.frame = std::llround(seconds * _format.framesPerSecond),
                         .seconds = seconds,
                         .width = frame.width,
                         .height = frame.height};
    picture.rgba.resize(std::size_t{4} * frame.width * frame.height);
    // Written from the last row up, so that the bottom row comes first.
    std::uint8_t* rows[4] = {picture.rgba.data() + static_cast<std::ptrdiff_t>(4 * frame.width * (frame.height - 1))};
    const int strides[4] = {-4 * frame.width};
    Ffmpeg().sws_scale(_scaler.get(), frame.data, frame.linesize, 0, frame.height, rows, strides);

    const std::scoped_lock lock(_mutex);
    if (generation != _generation || seconds + 0.5 / _format.framesPerSecond < _skipUntil) return;
    _lastFrame = std::max(_lastFrame, picture.frame);
    _picturesUntil = std::max(_picturesUntil, seconds + 1 / _format.framesPerSecond);
    _pictures.push_back(std::move(picture));
  }

  void AddSound(const AVFrame& frame, double seconds, std::uint64_t generation) {
    std::vector<float> stereo(
        static_cast<std::size_t>(2 * Ffmpeg().swr_get_out_samples(_resampler.get(), frame.nb_samples)));
    auto* out = reinterpret_cast<std::uint8_t*>(stereo.data());
    const int frames = Ffmpeg().swr_convert(_resampler.get(), &out, static_cast<int>(stereo.size() / 2),
                                            const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    Check(frames, "the sound is damaged");
    stereo.resize(std::size_t{2} * frames);

    const std::scoped_lock lock(_mutex);
    if (generation != _generation) return;
    // What lies before the moment sought is cut off, to the sample.
    const double end = seconds + static_cast<double>(frames) / _format.sampleRate;
    const double queuedUntil = SoundUntil();
    if (end <= queuedUntil) return;
    const auto skipped = static_cast<std::size_t>(std::max(0.0, queuedUntil - seconds) * _format.sampleRate);
    if (2 * skipped >= stereo.size()) return;
    _sound.insert(_sound.end(), stereo.begin() + static_cast<std::ptrdiff_t>(2 * skipped), stereo.end());
  }

  void Finish(std::uint64_t generation) {
    const std::scoped_lock lock(_mutex);
    if (generation != _generation) return;
    if (_lastFrame + 1 + kMissingFramesAllowed < _format.frameCount) {
      throw Failure{fmt::format("the video is cut short after frame {} of {}", _lastFrame + 1, _format.frameCount)};
    }
    _status = VideoStatus::Ended;
  }

  const std::string _url;
  const bool _isWeb = false;

  mutable std::mutex _mutex;
  std::condition_variable _wake;
  bool _stop = false;
  VideoStatus _status = VideoStatus::Opening;
  std::string _error;
  VideoFormat _format;
  std::deque<VideoPicture> _pictures;
  /// Interleaved stereo, starting at `_soundFrom` seconds.
  std::deque<float> _sound;
  double _soundFrom = 0;
  double _picturesUntil = 0;
  double _skipUntil = 0;
  std::int64_t _lastFrame = -1;
  std::optional<std::int64_t> _seekTo;
  /// Counts the seeks, so that what was decoded before one is thrown away.
  std::uint64_t _generation = 0;

  // The decoding thread's own.
  std::unique_ptr<AVFormatContext, FormatCloser> _input;
  int _videoIndex = -1;
  int _audioIndex = -1;
  CodecPointer _video;
  CodecPointer _audio;
  std::unique_ptr<SwsContext, ScalerFreer> _scaler;
  std::unique_ptr<SwrContext, ResamplerFreer> _resampler;

  std::thread _thread;
};

}  // namespace

std::optional<std::string> LibraryAddress(const std::string& address, const std::vector<fs::path>& allowedFolders) {
  if (IsWebAddress(address)) return address;
  if (std::optional<fs::path> file = AllowedVideoFile(address, allowedFolders)) return "file:" + file->string();
  return std::nullopt;
}

FfmpegVideo::FfmpegVideo(std::vector<fs::path> allowedFolders) : _folders(std::move(allowedFolders)) {}

std::unique_ptr<VideoStream> FfmpegVideo::Open(const std::string& address) {
  std::optional<std::string> url = LibraryAddress(address, _folders);
  if (!url) return std::make_unique<FfmpegStream>("not a web address nor a file in an allowed folder");
  const bool isWeb = !url->starts_with("file:");
  return std::make_unique<FfmpegStream>(std::move(*url), isWeb);
}

}  // namespace plumopal::platform
