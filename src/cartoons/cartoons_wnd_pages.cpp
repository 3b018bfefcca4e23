/*
 * Builds the catalogue of cartoons, shows it a page at a time and scales the page into its parent.
 * Each allowed record gets two previews: a line for the playlist and a cell for the grid. Paging
 * moves only the start index; ListUpd turns that index into cells switched on or off and arrows
 * shown or hidden. FitContent works apart from paging, from the cell size and the number of cells
 * to a page.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "cartoons/cartoon_preview.h"
#include "cartoons/cartoons_wnd.h"
#include "core/audio/sound_manager.h"
#include "core/model/game_model.h"

namespace plumopal {
namespace {

/// Of the catalogue's grid, on every screen.
constexpr int kColumns = 2;

}  // namespace

void CartoonsWnd::CreateCells() {
  for (const MCartoon& record : GameModel::Data().Cartoons) {
    if (!record.IsCartoonViewAllowed()) continue;
    const auto add = [this, &record](Object& parent, bool isPlaylistMode, Vec2 cell) -> CartoonPreview& {
      Object& object = parent.AddChild("CartoonPreview", _parts.cartoonPref);
      // A cell is drawn at the size of the wide screen's and scaled into its place.
      object.SetLocalScale(Vec3(std::min(cell.x / CELL_WIDE.x, cell.y / CELL_WIDE.y)));
      CartoonPreview& preview = *object.Get<CartoonPreview>();
      preview.Initialize(*this, record, isPlaylistMode);
      return preview;
    };
    CartoonPreview& line = add(*_parts.playlistContent, true, CELL_PLAYLIST);
    line.OnPlayClick.Subscribe(*this, [this, &line] { PlayFromList(line, ECartoonPayment::FREE); });
    _playlist.emplace_back(line);

    CartoonPreview& cell = add(*_parts.content, false, _cellSize);
    cell.OnPlayClick.Subscribe(*this, [this, &cell] { PlayCartoon(cell, ECartoonPayment::FREE); });
    // Only the grid's cell is given the arrival sound; the playlist's line has no such
    // subscription.
    cell.DownloadArrived.Subscribe(*this, [this] { SoundManager::PlaySfx(_parts.downloadDoneSound); });
    _cartoons.emplace_back(cell);
  }
}

void CartoonsWnd::RefreshClouds() {
  for (const Ref<CartoonPreview>& cell : _cartoons) {
    if (cell) cell->RefreshCloud();
  }
}

void CartoonsWnd::ListUpd() {
  const int count = static_cast<int>(_cartoons.size());
  for (int i = 0; i < count; ++i) {
    // The page is a half-open range: with six cells to a page and a start of 6, cells 6 to 11 are
    // on.
    const bool onPage = i >= _startIndex.Value() && i < _startIndex.Value() + _cellsNumber;
    // An empty reference is skipped but still counts, so the places of the other cells do not
    // shift.
    if (!_cartoons[i]) continue;
    if (onPage) {
      _cartoons[i]->On();
    } else {
      _cartoons[i]->Off();
    }
  }
  _parts.leftBtn->Owner().SetActive(_startIndex.Value() != 0);
  // With twelve cells, six to a page and a start of 6, 6 + 6 is not below 12, so the right arrow
  // goes.
  _parts.rightBtn->Owner().SetActive(_startIndex.Value() + _cellsNumber < count);
}

void CartoonsWnd::OnLeft() {
  SoundManager::PlaySfx(_parts.pageSound);
  if (_parts.contentAnimator) _parts.contentAnimator->SetTrigger("Back");
  // The clamp keeps a short step back from going negative: a start of 4 less 6 gives 0.
  _startIndex.Set(std::max(0, _startIndex.Value() - _cellsNumber));
}

void CartoonsWnd::OnRight() {
  SoundManager::PlaySfx(_parts.pageSound);
  if (_parts.contentAnimator) _parts.contentAnimator->SetTrigger("Next");
  _startIndex.Set(_startIndex.Value() + _cellsNumber);
}

void CartoonsWnd::FitContent() {
  // The grid's cells are sized for a big screen; the page shrinks as a whole into the room left for it.
  Element& content = Element::Of(*_parts.content);
  Object* area = _parts.content->Parent();
  if (!area) return;
  const Vec2 room = Element::Of(*area).Size();
  const LayoutGroup* grid = _parts.content->Get<LayoutGroup>();
  const float gap = grid ? grid->Spacing() : 0;
  // Rounds up, so that a half-filled row still gets its height: five cells in two columns make (5
  // + 1) / 2 = 3 rows.
  const int rowCount = (_cellsNumber + kColumns - 1) / kColumns;
  const auto rows = static_cast<float>(rowCount);
  const Vec2 page(_cellSize.x * kColumns + gap * (kColumns - 1), _cellSize.y * rows + gap * (rows - 1));
  if (page.x <= 0 || page.y <= 0 || room.x <= 0 || room.y <= 0) return;
  // The smaller ratio makes both sides fit, and the 1 keeps a small page from being enlarged. A
  // page of 800 by 600 in a room of 400 by 450 gets 0.5.
  const float scale = std::min({1.0f, room.x / page.x, room.y / page.y});
  content.SetSize(page);
  _parts.content->SetLocalScale(Vec3(scale));
}

}  // namespace plumopal
