#pragma once

#include <deque>
#include <optional>

#include "engine/render/draw_queue.h"
#include "engine/render/texture.h"

namespace plumopal {

class Camera;
class Material;

/// A texture that the game paints. It starts transparent.
/// Painting only takes notes, which the next drawn frame carries out, so frames that are not drawn paint too.
class RenderTexture final : public Texture {
 public:
  /// The strokes that are kept while nothing is drawn, about a minute's worth. Older ones are lost.
  static constexpr std::size_t kMaxWaitingStrokes = 4096;

  RenderTexture(int width, int height);
  ~RenderTexture();

  void Clear(Color color);
  /// Covers the whole of it with the material as it is now. With `Blend::Multiply` that multiplies masks.
  void Paint(const Material& material);
  /// Paints what the camera sees now. The engine does so at the end of each frame for the cameras that target it.
  void Paint(const Camera& camera);

  /// Carries out the painting of all render textures, the oldest texture's first. While drawing only.
  static void CatchUpAll();

 private:
  struct Stroke {
    DrawQueue queue;
    bool clearsDepth = true;
  };

  void Add(Stroke stroke);
  void CatchUp();
  void BindFramebuffer();

  std::optional<Color> _clearColor = kTransparent;
  std::deque<Stroke> _strokes;
  gl::Handle _framebuffer{gl::Handle::Kind::Framebuffer};
  gl::Handle _depth{gl::Handle::Kind::Renderbuffer};
};

}  // namespace plumopal
