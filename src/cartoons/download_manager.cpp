/*
 * Works through a queue of episodes with at most one download under way. DownloadHead takes the
 * next cell and starts it; success, failure and halt each clear the running flag, release the cell
 * from its loading state and call DownloadHead again, which keeps the queue moving. The current
 * cell stays set after its download ends, so only the flag tells whether one is running.
 */
#include "cartoons/download_manager.h"

#include <algorithm>

#include "platform/log.h"
#include "engine/ui/text.h"
#include "cartoons/cartoon_preview.h"
#include "core/model/load_util.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {

void DownloadManager::OnCreate() {
  if (!BecomeInstance()) return;
  if (_errorPopup) _errorPopup->SetActive(false);
}

void DownloadManager::QueuedDownload(CartoonPreview& cell) {
  _queue.emplace_back(cell);
  // Must come before DownloadHead, which finishes at once when the file exists; in the other order
  // the cell would be left showing a load that is over.
  cell.OnStartDownload();
  DownloadHead();
}

void DownloadManager::HaltDownload() {
  if (!_downloadingNow) return;
  // Disposed of before OnHalt, which may start the next download and store it in the same field.
  // OnSuccess and OnFail keep this order too.
  _currentDownload.Dispose();
  OnHalt();
}

void DownloadManager::CancelDownload(CartoonPreview& cell) {
  if (_downloadingNow && _currentCartoon.Get() == &cell) {
    HaltDownload();
    return;
  }
  // A cell that only waits has nothing to stop: it leaves the queue, and the download under way goes on.
  const auto waiting =
      std::ranges::find_if(_queue, [&cell](const Ref<CartoonPreview>& each) { return each.Get() == &cell; });
  if (waiting == _queue.end()) return;
  _queue.erase(waiting);
  cell.OnStopDownload();
}

void DownloadManager::DownloadHead() {
  while (!_downloadingNow && !_queue.empty()) {
    _currentCartoon = _queue.front();
    _queue.pop_front();
    CartoonPreview* cell = _currentCartoon.Get();
    // The cell went away while it waited, so the next one is tried.
    if (!cell) continue;
    if (cell->IsFileExist()) {
      // OnSuccess goes on with the queue itself, so the loop ends here.
      OnSuccess(true);
      return;
    }
    _downloadingNow = true;
    const std::string id = cell->Id();
    _currentDownload = LoadUtil::DownloadVideo(
        cell->UrlDownload(), cell->FilePath(), [this](bool fileExist) { OnSuccess(fileExist); },
        [this](const std::string& message) { OnFail(message); },
        [cell = _currentCartoon](float progress) {
          if (cell) cell->SetProgress(progress);
        });
    AnalyticsManager::CartoonDownloadStarted(id);
  }
}

void DownloadManager::OnSuccess(bool fileExist) {
  _downloadingNow = false;
  _currentDownload.Dispose();
  if (CartoonPreview* cell = _currentCartoon.Get()) {
    AnalyticsManager::CartoonDownloadSucess(cell->Id(), fileExist);
    Log::Info("Download for {} finished successfully.", cell->Id());
    cell->OnStopDownload();
    // Raised only for a file that has just come, not for one that was already there.
    if (!fileExist) cell->DownloadArrived.Raise();
  }
  DownloadHead();
}

void DownloadManager::OnFail(const std::string& message) {
  _downloadingNow = false;
  _currentDownload.Dispose();
  if (CartoonPreview* cell = _currentCartoon.Get()) {
    AnalyticsManager::CartoonDownloadFailed(cell->Id(), message);
    Log::Info("Download for {} finished with failure.", cell->Id());
    ShowErrorMessage(message);
    cell->OnStopDownload();
  }
  DownloadHead();
}

void DownloadManager::OnHalt() {
  _downloadingNow = false;
  if (CartoonPreview* cell = _currentCartoon.Get()) {
    // A cancel is reported as a failure with a fixed message, but brings up no popup.
    AnalyticsManager::CartoonDownloadFailed(cell->Id(), "Download canceled");
    Log::Info("Download for {} cancelled.", cell->Id());
    cell->OnStopDownload();
  }
  DownloadHead();
}

void DownloadManager::ShowErrorMessage(const std::string& s) {
  if (_errorText) _errorText->SetValue(s);
  if (_errorPopup) _errorPopup->SetActive(true);
}

}  // namespace plumopal
