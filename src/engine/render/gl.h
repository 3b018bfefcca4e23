#pragma once

#include <optional>
#include <utility>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

/// Thin wrappers of OpenGL ES 3.0. Making and destroying an unused one touches no GL; everything else is for drawing
/// only. Whoever draws sets all the state that they depend on.
namespace plumopal::gl {

/// Owns one GL object, which is made when its name is first asked for.
class Handle {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit Handle(Kind kind) : _kind(kind) {}
  Handle(Handle&& other) noexcept : _kind(other._kind), _name(std::exchange(other._name, 0)) {}
  Handle& operator=(Handle&& other) noexcept;
  ~Handle();

  bool Exists() const { return _name != 0; }
  unsigned Name();

 private:
  Kind _kind;
  unsigned _name = 0;
};

/// How a colour, premultiplied by its alpha, meets what is drawn already.
enum class Blend { Opaque, Alpha, Additive, Multiply };
enum class Depth { Ignore, Test, TestAndWrite, Overwrite };

struct State {
  Blend blend = Blend::Alpha;
  Depth depth = Depth::Ignore;
  bool cullsBackFaces = false;
  /// The front of a triangle is clockwise, or else the other way round.
  bool isMirrored = false;
};

void Apply(const State& state);
/// Draws inside that rectangle of pixels only, or everywhere again.
void Scissor(const std::optional<Rect>& area);

/// Clears the bound framebuffer's colour.
void ClearColor(Color color);
void ClearDepthAndStencil();

/// Draws one triangle over the whole viewport, for a shader that includes "Include/full_screen".
void DrawFullScreen();

/// Whether the processor does the GPU's work.
bool IsSoftware();
/// A software renderer shades vertices on the calling thread and fills pixels on others, but only once it is flushed.
/// This sets them going on what has been drawn so far. On a real GPU it does nothing.
void StartFilling();

struct Statistics {
  int drawCalls = 0;
  int triangles = 0;
};

/// What has been drawn since the frame began.
Statistics& FrameStatistics();

}  // namespace plumopal::gl
