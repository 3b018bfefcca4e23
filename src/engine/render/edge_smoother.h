#pragma once

#include "engine/base/geometry.h"
#include "engine/render/gl.h"

namespace plumopal {

/// The framebuffer that the cameras draw into, and its way to the screen without jagged edges. While drawing only.
class EdgeSmoother {
 public:
  enum class Method {
    Multisample,
    /// Finds the edges in the finished picture and blends along them, which is far cheaper in software.
    Filter,
  };

  explicit EdgeSmoother(Method method = gl::IsSoftware() ? Method::Filter : Method::Multisample) : _method(method) {}

  /// Binds a framebuffer of the screen's size, whose content is undefined: clear its stencil too.
  void Begin(glm::ivec2 size);
  /// Leaves the picture on the screen and the screen's framebuffer bound. The filter is paid for by the pixel, so it
  /// smooths only the `focus`.
  void Finish(const Rect& focus);

 private:
  void Allocate();
  void Resolve();
  void Filter(const Rect& focus);

  Method _method;
  glm::ivec2 _size;
  gl::Handle _picture{gl::Handle::Kind::Texture};
  gl::Handle _pictureFramebuffer{gl::Handle::Kind::Framebuffer};
  gl::Handle _depth{gl::Handle::Kind::Renderbuffer};
  gl::Handle _samples{gl::Handle::Kind::Renderbuffer};
  gl::Handle _samplesFramebuffer{gl::Handle::Kind::Framebuffer};
};

}  // namespace plumopal
