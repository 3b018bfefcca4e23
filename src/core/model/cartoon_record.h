#pragma once

#include <string>
#include <vector>

#include "core/model/enums.h"

namespace plumopal {

class Json;

/// One episode of the catalogue.
struct MCartoon {
  /// Throws `JsonError` when the node is unusable.
  explicit MCartoon(const Json& node);

  // In the player's country.
  bool IsCartoonViewAllowed() const;
  bool IsCartoonDownloadAllowed() const;

  /// "s", the season, "e" and the episode, and nothing else: it is safe as a file's name.
  std::string Id;
  int Season = 0;
  int EpN = 0;

  // Each is empty, an http or https address, or names a bundled asset (see `BundledAssetPath`).
  std::string UrlOnline;
  std::string UrlDownload;
  std::string UrlPreview;

  bool IsAvailable = false;
  bool IsNew = false;
  int Price = 0;
  ECurrency Currency = ECurrency::NORMAL;

  // Country codes. An empty allow list allows every country that is not blocked.
  std::vector<std::string> BlockViewRegion;
  std::vector<std::string> BlockDownRegion;
  std::vector<std::string> AllowViewRegion;
  std::vector<std::string> AllowDownRegion;
};

}  // namespace plumopal
