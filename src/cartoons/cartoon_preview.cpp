/*
 * Runs one episode's cell: its texts, its picture with a spinning loader until that arrives, and
 * the cloud that stands for the download. The cloud's look follows from two things, whether the
 * file is in the data folder and `_loadingNow`, and the file is looked up afresh each time instead
 * of being remembered. Clicks on the cloud go to the download manager or to a prompt of the
 * window, whose OK button leads back to `CancelDownload` or `DeleteDownloaded`. `Initialize` has
 * to come first, since it sets the window, the episode and the file path that the other methods
 * use.
 */
#include "cartoons/cartoon_preview.h"

#include "platform/folder.h"
#include "engine/base/math.h"
#include "engine/system/application.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "cartoons/cartoons_wnd.h"
#include "cartoons/download_manager.h"
#include "core/game_manager.h"
#include "core/model/bundled_asset.h"
#include "core/model/game_model.h"
#include "core/ui/localization.h"

namespace plumopal {
namespace {

/// The loader turns by this much at each of its steps.
constexpr float kLoaderStep = -5;
// Real time for each step of the loader: a full turn is 360 / 5 = 72 steps, or 3.6 in the same
// unit.
constexpr float kLoaderPeriod = 0.05f;
/// A finished download shows no bar: its last reports come just short of 1.
constexpr float kFullProgress = 0.999f;

platform::DataFolder& Data() { return Application::Platform().data; }

}  // namespace

CartoonPreview::CartoonPreview(Setup setup) : _parts(std::move(setup)) {}

void CartoonPreview::Initialize(CartoonsWnd& window, const MCartoon& model, bool isPlaylistMode) {
  _window = window;
  _model = model;
  _isPlaylistEntry = isPlaylistMode;
  _filePath = model.Id + ".mp4";

  _parts.episodeName->SetValue(LocalizationUtil::Tr(model.Id));
  _parts.episodeNumber->SetValue(LocalizationUtil::Tr("cartoonEpisode", {}, model.EpN));
  if (_parts.episode) _parts.episode->Owner().SetActive(false);
  _parts.newImg->SetActive(model.IsNew);

  // A picture that is already there shows at once; otherwise the cell waits for it behind the
  // preloader.
  if (const auto* picture = GameModel::Previews().Find(model.Id)) {
    ShowPicture(*picture);
  } else {
    _parts.preloader->SetActive(true);
    // The event tells of other episodes' pictures too, so each cell picks out its own by id.
    GameModel::Previews().Added().Subscribe(*this, [this](const std::string& id, const auto& arrived) {
      if (id == Id()) ShowPicture(arrived);
    });
  }

  // Needs `_model`, `_filePath` and `_isPlaylistEntry`, which are all set above.
  RefreshCloud();
  _parts.cloudBtn->Clicked().Subscribe(*this, [this] { OnCloudClick(); });
  _parts.playlistPlayBtn->SetInteractable(true);
  _parts.playlistPlayBtn->Clicked().Subscribe(*this, [this] { PlayCartoon(); });
}

void CartoonPreview::ShowPicture(const std::shared_ptr<const Sprite>& picture) {
  _parts.preloader->SetActive(false);
  _parts.img->SetSprite(picture);
}

void CartoonPreview::OnFrame() {
  if (!_parts.preloader->IsActiveInHierarchy()) return;
  _spinTime += Time::Delta(Time::Base::Real);
  // Takes as many steps as the elapsed time holds and keeps the rest, so the speed does not depend
  // on the frame rate: 0.12 gives two steps, or -10 degrees, and leaves 0.02.
  while (_spinTime >= kLoaderPeriod) {
    _spinTime -= kLoaderPeriod;
    _spinAngle += kLoaderStep;
  }
  _parts.preloaderImg->SetLocalRotation(FromEuler({0, 0, _spinAngle}));
}

void CartoonPreview::PlayCartoon() { OnPlayClick.Raise(); }

void CartoonPreview::On() { Owner().SetActive(true); }

void CartoonPreview::Off() { Owner().SetActive(false); }

bool CartoonPreview::IsFileExist() const { return Data().Exists(_filePath); }

std::string CartoonPreview::GetUniversalFilePath() const {
  // A downloaded file comes before a bundled one, and the online address is the last resort, also
  // when the address maps to a bundled path but no such file is found.
  if (const std::optional<std::string> file = Data().Locate(_filePath)) return *file;
  // A bundled episode plays from the game's own folder, where the stream finder accepts it.
  if (const std::optional<std::string> asset = BundledAssetPath(UrlOnline())) {
    if (const auto bundled = Application::Platform().assets.Locate(*asset + ".mp4")) return *bundled;
  }
  return UrlOnline();
}

// Looks only in the data folder, so a bundled episode counts as ONLINE although
// `GetUniversalFilePath` gives a local path for it.
ECartoonTranslation CartoonPreview::GetCartoonTranslationMode() const {
  return IsFileExist() ? ECartoonTranslation::OFFLINE : ECartoonTranslation::ONLINE;
}

bool CartoonPreview::IsNeedShowCloudButton(bool isCartoonViewAllowed, bool isCartoonDownloadAllowed) {
  return isCartoonViewAllowed && isCartoonDownloadAllowed;
}

void CartoonPreview::RefreshCloud() {
  _parts.cloudBtn->Owner().SetActive(
      !_isPlaylistEntry && IsNeedShowCloudButton(Model().IsCartoonViewAllowed(), Model().IsCartoonDownloadAllowed()));
  UpdateUiIfFileExists();
}

void CartoonPreview::UpdateUiIfFileExists() {
  const bool exists = IsFileExist();
  _parts.cloudCheck->SetActive(exists);
  // The download icon is for the one state with neither a file nor a download under way.
  _parts.cloudDownloadImage->SetActive(!exists && !_loadingNow);
  _parts.loaderIndicator->SetActive(_loadingNow);
  if (exists) _parts.progress->SetFill(0);
}

void CartoonPreview::OnCloudClick() {
  if (_loadingNow) {
    _window->ShowModalCancel().Clicked().Subscribe(*this, [this] { CancelDownload(); });
    return;
  }
  // Brings the icons up to date first, as the file may have come or gone since they were last
  // drawn.
  UpdateUiIfFileExists();
  if (!IsFileExist()) {
    // `_loadingNow` is left alone here; it changes when `OnStartDownload` is called.
    GameManager::DownloadManager().QueuedDownload(*this);
  } else {
    _window->ShowModalDelete().Clicked().Subscribe(*this, [this] { DeleteDownloaded(); });
  }
}

void CartoonPreview::CancelDownload() {
  // Only this cell's episode: one that merely waits leaves the queue, and the download under way goes on.
  GameManager::DownloadManager().CancelDownload(*this);
  // Cleared before `RefreshCloud`, which would otherwise keep the download icon hidden and the
  // loader on.
  _loadingNow = false;
  _parts.loaderIndicator->SetActive(false);
  _parts.progress->SetFill(0);
  RefreshCloud();
  _window->HideModalCancel();
}

void CartoonPreview::DeleteDownloaded() {
  // Removed before the refresh, which looks for the file again and then swaps the check mark for
  // the download icon.
  Data().Remove(_filePath);
  RefreshCloud();
  _window->HideModalDelete();
}

void CartoonPreview::OnStartDownload() {
  _loadingNow = true;
  _parts.loaderIndicator->SetActive(true);
  _parts.cloudDownloadImage->SetActive(false);
  _parts.progress->SetFill(0);
}

void CartoonPreview::OnStopDownload() {
  // Lowered before the update below, which turns the loader back on while the flag is set.
  _loadingNow = false;
  _parts.loaderIndicator->SetActive(false);
  UpdateUiIfFileExists();
}

// So 0.5 fills half of the bar, while 0.9995 and 1 both empty it.
void CartoonPreview::SetProgress(float f) { _parts.progress->SetFill(f < kFullProgress ? f : 0); }

}  // namespace plumopal
