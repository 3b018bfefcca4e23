#include "engine/render/backdrop.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/draw_queue.h"
#include "engine/render/gl_program.h"
#include "engine/render/lighting.h"
#include "engine/render/shader.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

// A gliding camera never quite stops. These differences of its matrix come to well under a pixel.
constexpr float kKeptTolerance = 2e-4f;
constexpr float kStillTolerance = 2e-5f;
/// Redrawing costs several frames' time, so a pause in a motion must not set it off.
constexpr int kFramesToSettle = 10;
/// The room is redrawn in as many pieces across and down. Each piece is a pass over the scenery, which counts against
/// a frame's draw calls: at three a side a redraw went over 120 of them in half the scenes.
constexpr int kPiecesAcross = 2;

void Attach(gl::Handle& texture, GLenum attachment, GLenum format, glm::ivec2 size) {
  glBindTexture(GL_TEXTURE_2D, texture.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
}

}  // namespace

bool Backdrop::Paint(DrawQueue& queue, Color background) {
  Snapshot now{queue.GetView(), Lighting::Current().tint, background};
  for (const MeshDraw& draw : queue.Scenery()) now.pieces.push_back({draw, *draw.material});
  // After frames that were not drawn nothing is known to move.
  const bool followsOn = Time::Frame() - std::exchange(_lastFrameNumber, Time::Frame()) <= 1;
  const Snapshot before = std::exchange(_lastFrame, now);
  if (now.pieces.empty() || (followsOn && !now.SharesViewWith(before, kStillTolerance))) return false;

  if (followsOn) std::erase_if(now.pieces, [&before](const Piece& piece) { return !before.Has(piece.draw); });
  // What has moved once, such as a door, is likely to move again, and stays out unless it is most of the scenery.
  const bool isMostLeftOut = now.pieces.size() > 2 * _kept.pieces.size();
  _framesMostLeftOut = isMostLeftOut ? _framesMostLeftOut + 1 : 0;

  const auto isStillThere = [&now](const Piece& kept) {
    return std::ranges::any_of(now.pieces, [&kept](const Piece& piece) { return kept.Is(piece.draw); });
  };
  const bool isStale = !now.SharesViewWith(_kept, kKeptTolerance) || !std::ranges::all_of(_kept.pieces, isStillThere);
  if (isStale || _framesMostLeftOut > kFramesToSettle) {
    _kept = std::move(now);
    Redraw();
  }
  _sheet.Copy("");
  queue.RemoveScenery([this](const MeshDraw& draw) { return _kept.Has(draw); });
  return true;
}

void Backdrop::Forget() {
  // An empty view is no one's, so the next paint redraws.
  _kept = {};
  _lastFrame = {};
}

void Backdrop::Redraw() {
  // The room is drawn at twice the size a piece at a time, into a sheet of twice a piece's size, and each piece is
  // halved into its place: the same picture as from one sheet of four times the screen, for a small part of the
  // memory. Each piece costs a pass over the scenery's vertices, but no more pixels.
  const glm::ivec2 size(_kept.view.pixelSize);
  const glm::ivec2 piece = (size + kPiecesAcross - 1) / kPiecesAcross;
  if (_sheet.size != size) _sheet = Sheet(size);
  Sheet large(piece * 2);
  for (int row = 0; row < kPiecesAcross; ++row) {
    for (int column = 0; column < kPiecesAcross; ++column) {
      const glm::ivec2 corner = piece * glm::ivec2(column, row);
      if (corner.x >= size.x || corner.y >= size.y) continue;
      large.Bind();
      gl::ClearColor(_kept.background);
      gl::ClearDepthAndStencil();
      glViewport(-2 * corner.x, -2 * corner.y, 2 * size.x, 2 * size.y);
      for (const Piece& kept : _kept.pieces) kept.draw.Draw(_kept.view);

      _sheet.Bind();
      glViewport(corner.x, corner.y, piece.x, piece.y);
      large.Copy("HALVING", corner);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, size.x, size.y);
}

bool Backdrop::Piece::Is(const MeshDraw& other) const {
  return draw.mesh == other.mesh && draw.part.first == other.part.first && draw.toWorld == other.toWorld &&
         material == *other.material;
}

bool Backdrop::Snapshot::Has(const MeshDraw& draw) const {
  return std::ranges::any_of(pieces, [&draw](const Piece& piece) { return piece.Is(draw); });
}

bool Backdrop::Snapshot::SharesViewWith(const Snapshot& other, float tolerance) const {
  for (int column = 0; column < 4; ++column) {
    if (glm::distance(view.viewProjection[column], other.view.viewProjection[column]) > tolerance) return false;
  }
  return view.pixelSize == other.view.pixelSize && tint == other.tint && background == other.background;
}

Backdrop::Sheet::Sheet(glm::ivec2 size) : size(size) {}

void Backdrop::Sheet::Bind() {
  const bool isNew = !framebuffer.Exists();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  glViewport(0, 0, size.x, size.y);
  if (!isNew) return;
  Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
  Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void Backdrop::Sheet::Copy(const char* defines, glm::ivec2 corner) {
  const auto shader = Shader::Named("backdrop");
  gl::Program* program = shader ? shader->Use(defines) : nullptr;
  if (!program) return;
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, depth.Name());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color.Name());
  program->SetSampler("depths", 1);
  program->Set("corner", Vec2(corner));
  gl::Apply({.blend = gl::Blend::Opaque, .depth = gl::Depth::Overwrite});
  gl::DrawFullScreen();
}

}  // namespace plumopal
