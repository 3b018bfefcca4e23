#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plumopal {

struct ArkGameLevel {
  struct Row {
    /// Each names a `Box::EBoxType`; any other text is an empty place.
    std::vector<std::string> cell;
  };

  /// From the far wall towards the paddle, cut to the level's "rows" and "columns". There may be fewer of either.
  std::vector<Row> row;
};

struct ArkGameLevels {
  /// Has no levels when the text is not a level file.
  static ArkGameLevels Parse(std::string_view text);

  std::vector<ArkGameLevel> levels;
};

}  // namespace plumopal
