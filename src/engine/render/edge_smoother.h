#pragma once

#include "engine/base/math.h"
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

  /// Binds its framebuffer, of that many pixels, with undefined content.
  void Begin(glm::ivec2 size);
  /// Puts the picture on the screen, whose framebuffer it leaves bound.
  void Finish();

 private:
  void Allocate();
  void Filter();

  Method _method;
  glm::ivec2 _size;
  gl::Handle _picture{gl::Handle::Kind::Texture};
  gl::Handle _pictureFramebuffer{gl::Handle::Kind::Framebuffer};
  gl::Handle _depth{gl::Handle::Kind::Renderbuffer};
  gl::Handle _samples{gl::Handle::Kind::Renderbuffer};
  gl::Handle _samplesFramebuffer{gl::Handle::Kind::Framebuffer};
};

}  // namespace plumopal
