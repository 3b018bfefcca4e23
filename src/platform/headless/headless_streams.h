#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/streams.h"

namespace plumopal::platform {

/// A video site that knows only the videos that it is given, so that no test reaches the network.
class HeadlessStreams final : public StreamResolver {
 public:
  explicit HeadlessStreams(std::vector<std::filesystem::path> episodeFolders)
      : StreamResolver(std::move(episodeFolders)) {}

  /// From now on the site answers `address` with `manifest`.
  void Serve(const std::string& address, StreamManifest manifest) {
    const std::lock_guard lock(_mutex);
    _videos.insert_or_assign(address, std::move(manifest));
  }

 private:
  StreamManifest AskSite(const std::string& address) override {
    const std::lock_guard lock(_mutex);
    const auto found = _videos.find(address);
    if (found == _videos.end()) throw StreamError("the site has no video at " + address);
    return found->second;
  }

  std::mutex _mutex;
  std::map<std::string, StreamManifest> _videos;
};

}  // namespace plumopal::platform
