/*
 * Builds the map window and the red notices that lead to it. AddMap lays round buttons over a
 * picture of the land and hands them to HudMap. AddMapNotices is a separate step because it also
 * needs the display's own map button, so it runs after both that button and the map are there.
 */
#include "engine/animation/animator.h"
#include "core/ui/button_add_ons.h"
#include "meta/hud/hud_map.h"
#include "meta/hud/map_notices.h"
#include "scenes/hud/hud.h"
#include "scenes/kit/window_frame.h"

namespace plumopal {
namespace {

// Below each place on the picture.
constexpr Vec2 kHome{-275, -95};
constexpr Vec2 kFarm{20, -5};
constexpr Vec2 kGreenhouse{285, -125};

// `place` counts from the middle of the land's picture, so the buttons move along with it.
Placement Spot(Vec2 place) { return At(Anchor::Center, place, {100, 100}); }

// The marker starts hidden. It is returned as a ButtonRedMarker on the button, together with an
// animator that makes the button itself inviting.
MapNotices::Sign AddSign(Object& button, std::string markerName) {
  Image& marker = AddImage(button, std::move(markerName), At(Anchor::TopRight, {8, 8}, {44, 44}), Icon("Ui/notice"));
  marker.Owner().SetActive(false);
  AnimateUi(marker, "bob");
  return {button.Add<ButtonRedMarker>({marker}), AnimateUi(button, "invite")};
}

}  // namespace

// Looks the buttons up by name in the whole display, so renaming one here, in AddMap or in the
// navigation must be done in both places.
void AddMapNotices(Object& hud, HudMap& map) {
  hud.Add<MapNotices>({
      .map = map,
      .mapBtn = AddSign(hud.Find("mapBtn"), "mapNotify"),
      .farmMapBtn = AddSign(hud.Find("farmMapBtn"), "redMarker"),
      .breedingMapBtn = AddSign(hud.Find("breedingMapBtn"), "redMarker"),
  });
}

HudMap& AddMap(Object& hud) {
  Object& map = hud.AddChild("map");
  const WindowFrame frame = AddWindowFrame(map, {960, 600});
  Image& land = AddImage(frame.panel, "land", At(Anchor::Center, {0, 4}), {.sprite = "Ui/Map/land"});

  // Shares its spot with "breedingMapBtn", and HudMap is given both.
  Button& locked = AddRoundButton(land, "breedingLockedBtn", Spot(kGreenhouse), Hue::Plum, "Ui/lock");
  Image& level = AddImage(locked, "level", At(Anchor::BottomRight, {34, -16}, {72, 72}), Icon("Ui/lvlup"));

  // Starts at home. It is added before the play buttons, so it lies behind them.
  Button& marker = WithSound(AddButton(land, "marker", Spot(kHome)), "back");
  AnimateUi(AddImage(marker, "pin", At(Anchor::Bottom, {0, -8}).PivotAt(Anchor::Bottom), Icon("Ui/Map/marker")), "bob");

  return map.Add<HudMap>({
      .map = frame.canvas.Owner(),
      .closeMapBtn = AddCloseButton(frame.panel, "closeMapBtn"),
      .homeMapBtn = AddRoundButton(land, "homeMapBtn", Spot(kHome), Hue::Lime, "Ui/play"),
      .farmMapBtn = AddRoundButton(land, "farmMapBtn", Spot(kFarm), Hue::Lime, "Ui/play"),
      .breedingMapBtn = AddRoundButton(land, "breedingMapBtn", Spot(kGreenhouse), Hue::Lime, "Ui/play"),
      .breedingLockedBtn = locked,
      .breedingLockedText = AddText(level, "breedingLockedText", Stretch({0, 0, 6, 0}), TitleText("", 26)),
      .marker = marker,
  });
}

}  // namespace plumopal
