#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/desktop/descriptor.h"
#include "platform/desktop/folder_claim.h"
#include "platform/links.h"

namespace plumopal::platform {

/// The links of a desktop game: the one on its command line, and those that later starts on the same data folder
/// hand over through the claim's socket. A thread of its own answers each later start at once, and the game takes the
/// links on its main thread.
class DesktopLinks final : public Links {
 public:
  struct Hooks {
    /// From the listening thread, whenever something has arrived: ends the main thread's wait for an event.
    std::function<void()> wake;
    /// On the main thread, in TakeOpened: brings the game's window to the front.
    std::function<void()> raise;
  };

  DesktopLinks(FolderClaim claim, const std::string& launchLink, Hooks hooks);
  ~DesktopLinks() override;

  const std::string& LaunchLink() const override { return _launchLink; }
  std::optional<std::string> TakeOpened() override;

 private:
  void Listen();
  void Answer(const Descriptor& connection);

  FolderClaim _claim;
  std::string _launchLink;
  Hooks _hooks;
  /// Written to on destruction, to end the listening thread.
  Descriptor _stopReader;
  Descriptor _stopWriter;

  std::mutex _mutex;
  /// The lines that later starts sent. An empty one only asks for the window to come to the front.
  std::deque<std::string> _arrived;
  std::thread _listener;
};

}  // namespace plumopal::platform
