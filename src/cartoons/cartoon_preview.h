#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"
#include "cartoons/cartoon_modes.h"
#include "core/model/cartoon_record.h"

namespace plumopal {

class Button;
class CartoonsWnd;
class Image;
class Sprite;
class Text;

/// One episode in the cartoon room: a cell of the catalogue's pages, or a line of the player's playlist. It shows
/// the episode's title, number, "new" badge and picture, and in the catalogue the cloud that downloads the episode,
/// shows how far it got, and offers to cancel the download or delete the file.
class CartoonPreview final : public Component {
 public:
  struct Setup {
    Ref<Button> playlistPlayBtn;
    Ref<Button> cloudBtn;
    Ref<Object> cloudCheck;
    Ref<Object> cloudDownloadImage;
    /// Filled from 0 to 1 as the download arrives.
    Ref<Image> progress;
    Ref<Object> loaderIndicator;
    Ref<Image> img;
    /// Shown until the picture has arrived, while `preloaderImg` spins.
    Ref<Object> preloader;
    Ref<Object> preloaderImg;
    Ref<Object> newImg;
    Ref<Text> episodeName;
    Ref<Text> episodeNumber;
    Ref<Text> episode;
  };

  explicit CartoonPreview(Setup setup);

  void Initialize(CartoonsWnd& window, const MCartoon& model, bool isPlaylistMode);

  /// Raised by the play button.
  Event<> OnPlayClick;
  void PlayCartoon();

  // Paging.
  void On();
  void Off();

  // NOLINTBEGIN(bugprone-unchecked-optional-access): a cell has its episode from Create on, before anything asks.
  const std::string& Id() const { return _model->Id; }
  const std::string& UrlOnline() const { return _model->UrlOnline; }
  const std::string& UrlDownload() const { return _model->UrlDownload; }
  const MCartoon& Model() const { return *_model; }
  // NOLINTEND(bugprone-unchecked-optional-access)
  bool IsPlaylistEntry() const { return _isPlaylistEntry; }
  /// The episode's file in the data folder, downloaded or not: its id with ".mp4".
  const std::string& FilePath() const { return _filePath; }

  bool IsFileExist() const;
  /// What the video player opens: the system path of the file when there is one, else the online address.
  std::string GetUniversalFilePath() const;
  ECartoonTranslation GetCartoonTranslationMode() const;
  static bool IsNeedShowCloudButton(bool isCartoonViewAllowed, bool isCartoonDownloadAllowed);
  /// Shows the download state again, as the file system has it now.
  void RefreshCloud();

  // From the download manager.
  void OnStartDownload();
  void OnStopDownload();
  void SetProgress(float f);
  /// When a download of this cell's episode has just put its file in place.
  Event<> DownloadArrived;

  // The OK buttons of the window's prompts.
  void CancelDownload();
  void DeleteDownloaded();

 private:
  void OnFrame() override;

  void ShowPicture(const std::shared_ptr<const Sprite>& picture);
  void UpdateUiIfFileExists();
  void OnCloudClick();

  Setup _parts;
  Ref<CartoonsWnd> _window;
  /// A copy, as a later configuration replaces the records.
  std::optional<MCartoon> _model;
  bool _isPlaylistEntry = false;
  /// Queued or downloading.
  bool _loadingNow = false;
  std::string _filePath;
  /// The loader turns in steps, for as long as it shows.
  float _spinTime = 0;
  float _spinAngle = 0;
};

}  // namespace plumopal
