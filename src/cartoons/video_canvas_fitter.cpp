#include "cartoons/video_canvas_fitter.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/element.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"

namespace plumopal {
namespace {

constexpr Vec2 kWide{16, 9};

}  // namespace

void VideoCanvasFitter::OnFrame() {
  Object* parent = Owner().Parent();
  if (!parent) return;
  const Vec2 room = Element::Of(*parent).Size();
  if (!_videoPlayer) return;
  if (Image* surface = Owner().Get<Image>()) surface->SetTexture(_videoPlayer->Picture());
  // Until its first picture the player's texture has no shape of its own.
  Vec2 video = kWide;
  const VideoPlayer::State state = _videoPlayer->CurrentState();
  const bool hasPicture = state == VideoPlayer::State::Playing || state == VideoPlayer::State::Paused;
  if (hasPicture && _videoPlayer->Picture()->Size().y > 0) video = _videoPlayer->Picture()->Size();
  if (room.x <= 0 || room.y <= 0) return;
  const float across = room.x / video.x;
  const float down = room.y / video.y;
  Element::Of(Owner()).SetSize(video * (_fills ? std::max(across, down) : std::min(across, down)));
}

}  // namespace plumopal
