/*
 * Sizes the video's surface from its parent and the picture's shape on every frame, so a new
 * picture or a changed parent needs no call.
 */
#include "cartoons/video_canvas_fitter.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/element.h"
#include "engine/video/video_player.h"

namespace plumopal {
namespace {

constexpr Vec2 kWide{16, 9};

}  // namespace

void VideoCanvasFitter::OnFrame() {
  Object* parent = Owner().Parent();
  if (!parent) return;
  const Vec2 room = Element::Of(*parent).Size();
  Vec2 video = kWide;
  if (_videoPlayer && _videoPlayer->Picture() && _videoPlayer->Picture()->Size().y > 0) {
    video = _videoPlayer->Picture()->Size();
  }
  if (room.x <= 0 || room.y <= 0) return;
  const float across = room.x / video.x;
  const float down = room.y / video.y;
  // In a room of 400 by 300 a 16:9 video has ratios of 25 and 33.3: the smaller gives 400 by 225,
  // the larger about 533 by 300.
  Element::Of(Owner()).SetSize(video * (_fills ? std::max(across, down) : std::min(across, down)));
}

}  // namespace plumopal
