#include <map>

#include "scenes/cartoons/cartoons.h"

namespace plumopal::CartoonPictures {

// The room's own pictures are being drawn; meanwhile each part wears the kit's nearest one.
std::string Of(std::string_view name) {
  static const std::map<std::string_view, std::string_view> kStandIns{
      {"backdrop", "Ui/Tasks/backdrop"},
      {"cell", "Ui/card"},
      {"title_band", "Ui/ribbon"},
      {"episode_badge", "Ui/round_amber"},
      {"new_badge", "Ui/sparkle"},
      {"cloud_download", "Ui/plus"},
      {"cloud_done", "Ui/check"},
      {"download_ring", "Ui/tap_ring"},
      {"download_fill", "Ui/tap_ring"},
      {"loader", "Ui/sparkle"},
      {"play_big", "Ui/play"},
      {"pause", "Ui/back"},
      {"next", "Ui/play"},
      {"previous", "Ui/back"},
      {"playlist", "Ui/plus"},
      {"fit", "Ui/check"},
      {"fill", "Ui/plus"},
      {"timeline_track", "Ui/bar_track"},
      {"timeline_fill", "Ui/bar_fill"},
      {"timeline_knob", "Ui/round_amber"},
      {"playlist_panel", "Ui/panel"},
      {"page_arrow", "Ui/play"},
  };
  const auto standIn = kStandIns.find(name);
  return standIn != kStandIns.end() ? std::string(standIn->second) : "Ui/Cartoons/" + std::string(name);
}

std::string Sound(std::string_view name) {
  static const std::map<std::string_view, std::string_view> kStandIns{
      {"open", "Sounds/Ui/window_open"},
      {"download_done", "Sounds/Ui/correct"},
      {"page", "Sounds/Ui/whoosh"},
  };
  const auto standIn = kStandIns.find(name);
  return standIn != kStandIns.end() ? std::string(standIn->second) : "Sounds/Cartoons/" + std::string(name);
}

}  // namespace plumopal::CartoonPictures
