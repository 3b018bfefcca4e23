/*
 * Reads the text of a level file into rows of cell names, cutting each level to its stated size.
 */
#include "minigames/block_breaker/ark_game_levels.h"

#include "core/json/json_data_util.h"

namespace plumopal {
namespace {

ArkGameLevel ReadLevel(const Json& node) {
  const int rows = JsonDataUtil::Int(node, "rows");
  const int columns = JsonDataUtil::Int(node, "columns");
  ArkGameLevel level;
  JsonDataUtil::ForEach(node, "row", [&](const Json& row) {
    // With "rows" at 2 and three rows listed, the third is dropped; missing rows are not filled
    // up.
    if (std::ssize(level.row) >= rows) return;
    std::vector<std::string>& cells = level.row.emplace_back().cell;
    JsonDataUtil::ForEach(row, "cell", [&](const Json& cell) {
      if (std::ssize(cells) < columns) cells.push_back(cell.AsText());
    });
  });
  return level;
}

}  // namespace

ArkGameLevels ArkGameLevels::Parse(std::string_view text) {
  try {
    ArkGameLevels file;
    JsonDataUtil::ForEach(Json::Parse(text), "levels",
                          [&](const Json& node) { file.levels.push_back(ReadLevel(node)); });
    return file;
  } catch (const JsonError&) {
    // Levels read before the error are lost with `file`, so the caller gets all of them or none.
    return {};
  }
}

}  // namespace plumopal
