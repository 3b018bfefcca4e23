#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/color.h"
#include "engine/render/gl.h"
#include "engine/render/material.h"
#include "engine/render/mesh_draw.h"
#include "engine/render/view.h"

namespace plumopal {

class DrawQueue;

/// A kept picture, with its depth, of the scenery that stands still in front of a still camera. While drawing only.
///
/// A software renderer cannot afford smooth edges in every frame. It can afford to draw the room once at twice the
/// size, and to copy that for as long as nothing in it changes.
class Backdrop {
 public:
  /// Covers the screen and its depth with the queue's still scenery, and takes that out of the queue.
  /// False, and nothing is done, when there is none or the view is moving. Once a frame.
  bool Paint(DrawQueue& queue, Color background);
  /// Lets go of the scenery's meshes and materials, so that a scene that has gone can be freed. The sheet stays, for
  /// the next redraw.
  void Forget();

 private:
  struct Piece {
    bool Is(const MeshDraw& other) const;

    MeshDraw draw;
    /// As it was then.
    Material material;
  };

  struct Snapshot {
    bool Has(const MeshDraw& draw) const;
    /// Whether both are seen from the same place, within the tolerance, and in the same light.
    bool SharesViewWith(const Snapshot& other, float tolerance) const;

    View view;
    Color tint;
    Color background;
    std::vector<Piece> pieces;
  };

  /// A framebuffer whose colour and depth are textures.
  struct Sheet {
    explicit Sheet(glm::ivec2 size = {});
    void Bind();
    /// Onto whatever is bound, with the shader "backdrop". Halving, the pixel of the bound viewport's corner comes from
    /// the sheet's bottom left one.
    void Copy(const char* defines, glm::ivec2 corner = {});

    glm::ivec2 size;
    gl::Handle color{gl::Handle::Kind::Texture};
    gl::Handle depth{gl::Handle::Kind::Texture};
    gl::Handle framebuffer{gl::Handle::Kind::Framebuffer};
  };

  void Redraw();

  Snapshot _kept;
  Sheet _sheet;
  Snapshot _lastFrame;
  std::int64_t _lastFrameNumber = -2;
  int _framesMostLeftOut = 0;
};

}  // namespace plumopal
