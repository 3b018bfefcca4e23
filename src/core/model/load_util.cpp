#include "core/model/load_util.h"

#include <atomic>

#include "platform/folder.h"
#include "engine/resources/resources.h"
#include "engine/system/application.h"
#include "engine/system/web.h"
#include "engine/time/routine.h"
#include "engine/ui/sprite.h"
#include "core/model/bundled_asset.h"
#include "core/model/game_model.h"
#include "core/model/www_util.h"
#include "core/ui/localization.h"
#include "core/util/log_util.h"

namespace plumopal::LoadUtil {
namespace {

using Picture = std::shared_ptr<const Sprite>;
constexpr std::uint64_t kMebibyte = 1 << 20;
constexpr std::string_view kNotEnoughSpace = "DownloaderNotEnoughSpace";
constexpr std::string_view kNoData = "DownloaderNoData";
constexpr std::string_view kArbitraryError = "DownloaderArbitraryError";

platform::DataFolder& Data() { return Application::Platform().data; }

Picture DefaultPreview() { return Resources::TryLoad<Sprite>("Previews/default"); }

Picture LoadNewSprite(const std::string& bytes, std::string_view name) { return Sprite::FromBytes(bytes, name); }

Picture LoadNewSprite(const std::string& path) { return LoadNewSprite(Data().Read(path).value_or(""), path); }

/// The video's next file. It refuses to grow past the whole mebibytes that were free when the download began, so
/// that a video too large for the device stops there instead of filling the disk first.
class RoomForVideo final : public platform::FileReplacement {
 public:
  RoomForVideo(std::unique_ptr<platform::FileReplacement> file, std::uint64_t freeSpace)
      : _file(std::move(file)), _freeSpace(freeSpace) {}

  bool Write(std::string_view bytes) override {
    if (_state != State::Writing) return false;
    const std::uint64_t offered = _written + bytes.size();
    if (offered / kMebibyte > _freeSpace / kMebibyte) {
      _state = State::Full;
    } else if (!_file->Write(bytes)) {
      // A disk that took part of the video, or had no room for it, is full; one that took nothing could not make
      // the file at all.
      _state = _written > 0 || offered > _freeSpace ? State::Full : State::Failed;
    } else {
      _written = offered;
    }
    return _state == State::Writing;
  }
  bool Commit() override { return _state == State::Writing && _file->Commit(); }

  /// Read once the transfer is over.
  bool IsFull() const { return _state == State::Full; }

 private:
  enum class State { Writing, Full, Failed };

  std::unique_ptr<platform::FileReplacement> _file;
  std::uint64_t _freeSpace;
  std::uint64_t _written = 0;
  /// Written on the transfer's thread.
  std::atomic<State> _state = State::Writing;
};

using VideoFile = std::shared_ptr<RoomForVideo>;

/// How far a video got on its way into its file.
struct Transfer {
  std::uint64_t bytes = 0;
  bool isWhole = false;
};

Transfer CopyBundledVideo(const std::string& asset, platform::FileReplacement& file) {
  const std::optional<std::string> video = Resources::ReadFile(asset, {".mp4"});
  if (!video) return {};
  return {.bytes = video->size(), .isWhole = file.Write(*video)};
}

Task<Transfer> TransferVideo(std::string url, VideoFile file, std::function<void(float)> progress) {
  if (const std::optional<std::string> asset = BundledAssetPath(url)) {
    co_await NextFrame();
    co_return CopyBundledVideo(*asset, *file);
  }
  platform::HttpRequest request;
  request.url = std::move(url);
  request.sink = std::move(file);
  const platform::HttpResponse response = co_await Web::Fetch(request, std::move(progress));
  // Only the body of a 2xx answer went to the file; any other stayed in memory.
  const Transfer transfer{.bytes = response.receivedBytes - response.body.size(), .isWhole = response.Ok()};
  co_return transfer;
}

Routine Download(std::string url, std::string path, std::function<void(bool)> successCall,
                 std::function<void(const std::string&)> failCall, std::function<void(float)> progressCall) {
  // Measured first, since the video takes up its room while it arrives.
  const std::uint64_t freeSpace = Data().FreeSpace();
  VideoFile file = std::make_shared<RoomForVideo>(Data().BeginReplace(path, platform::FileAccess::Everyone), freeSpace);
  const Transfer transfer = co_await TransferVideo(std::move(url), file, std::move(progressCall));

  std::string_view failure;
  if (file->IsFull()) {
    failure = kNotEnoughSpace;
  } else if (transfer.isWhole && transfer.bytes == 0) {
    failure = kNoData;
  } else if (!transfer.isWhole || !file->Commit()) {
    failure = kArbitraryError;
  }
  // What was not committed goes before anyone hears of the outcome.
  file.reset();

  if (failure.empty()) {
    successCall(false);
  } else {
    failCall(LocalizationUtil::Tr(failure));
  }
}

}  // namespace

Task<std::optional<Picture>> LoadCachedSprite(std::string url, std::string path) {
  if (const std::optional<std::string> asset = BundledAssetPath(url)) {
    const Picture bundled = Resources::TryLoad<Sprite>(*asset);
    co_return bundled ? bundled : DefaultPreview();
  }
  if (Data().Exists(path) && !GameModel::IsFresh()) co_return LoadNewSprite(path);

  const platform::HttpResponse response = co_await WWWUtil::Revalidate(std::move(url), path, "");
  if (!response.Ok()) {
    LogUtil::Debug([&response] { return response.errorText; });
    co_return DefaultPreview();
  }
  if (!response.body.empty()) co_return LoadNewSprite(response.body, path);
  if (Data().Exists(path)) co_return LoadNewSprite(path);
  LogUtil::Debug([] { return "File not found"; });
  co_return std::nullopt;
}

Subscription DownloadVideo(std::string url, std::string path, std::function<void(bool)> successCall,
                           std::function<void(const std::string&)> failCall, std::function<void(float)> progressCall) {
  if (Data().Exists(path)) {
    successCall(true);
    return {};
  }
  return StartRoutine(
      Download(std::move(url), std::move(path), std::move(successCall), std::move(failCall), std::move(progressCall)));
}

}  // namespace plumopal::LoadUtil
