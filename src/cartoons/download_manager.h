#pragma once

#include <deque>
#include <string>

#include "engine/reactive/subscription.h"
#include "engine/scene/singleton.h"

namespace plumopal {

class CartoonPreview;
class Text;

/// Downloads the catalogue's episodes into the data folder, one at a time in the order asked, so that they play
/// without a network. The queue lives as long as the run: nothing is resumed after a restart, and an episode that
/// was cut short leaves no file.
class DownloadManager final : public Singleton<DownloadManager> {
 public:
  struct Setup {
    /// Tells the player why a download failed.
    Ref<Object> errorPopup;
    Ref<Text> errorText;
  };

  explicit DownloadManager(Setup setup) : _errorPopup(setup.errorPopup), _errorText(setup.errorText) {}

  /// Queues the cell's episode, which shows itself as loading from now on.
  void QueuedDownload(CartoonPreview& cell);
  /// Stops the download under way; the next one in the queue starts.
  void HaltDownload();
  /// Takes the cell's episode out: halts it when it is the one under way, else only withdraws it from the queue.
  void CancelDownload(CartoonPreview& cell);

  bool IsDownloading() const { return _downloadingNow; }
  /// The cell whose download runs or ran last; null before the first.
  CartoonPreview* CurrentCartoon() const { return _currentCartoon.Get(); }
  int QueueCount() const { return static_cast<int>(_queue.size()); }

 private:
  void OnCreate() override;

  void DownloadHead();
  void OnSuccess(bool fileExist);
  void OnFail(const std::string& message);
  void OnHalt();
  void ShowErrorMessage(const std::string& s);

  Ref<Object> _errorPopup;
  Ref<Text> _errorText;
  std::deque<Ref<CartoonPreview>> _queue;
  Ref<CartoonPreview> _currentCartoon;
  bool _downloadingNow = false;
  Subscription _currentDownload;
};

}  // namespace plumopal
