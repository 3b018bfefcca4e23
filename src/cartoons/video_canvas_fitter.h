#pragma once

#include "engine/scene/object.h"

namespace plumopal {

class VideoPlayer;

/// Keeps the video's surface at the shape of the video, centred in its parent: either all of it inside the parent,
/// or the whole parent covered by it, cropped by the parent's edges.
class VideoCanvasFitter final : public Component {
 public:
  struct Setup {
    /// Its picture's shape is the video's; 16:9 until the first picture.
    Ref<VideoPlayer> videoPlayer;
    bool fills = false;
  };

  explicit VideoCanvasFitter(const Setup& setup) : _videoPlayer(setup.videoPlayer), _fills(setup.fills) {}

  bool Fills() const { return _fills; }
  void SetFills(bool fills) { _fills = fills; }

 private:
  void OnFrame() override;

  Ref<VideoPlayer> _videoPlayer;
  bool _fills;
};

}  // namespace plumopal
