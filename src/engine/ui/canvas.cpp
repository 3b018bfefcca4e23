/*
 * Keeps the list of enabled canvases and gives each kind its place, its rays and its depth. Layout
 * takes the list as it stands, while BackToFront sorts a copy for callers that care what covers
 * what. An overlay fits itself to the screen before each layout, so that world units below it are
 * pixels; a world canvas keeps the position it was given and relies on a camera.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/base/run_local.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"
#include "engine/render/drawable.h"
#include "engine/system/application.h"
#include "engine/ui/painter.h"

namespace plumopal {
namespace {

RunLocal<std::vector<Canvas*>> canvases;

/// Shows the world canvas on its object to the cameras.
class CanvasDrawable final : public Drawable {
 public:
  void Enqueue(DrawQueue& queue) const override {
    const auto* canvas = Owner().Get<WorldCanvas>();
    if (!canvas || !canvas->IsShown()) return;
    const gl::Depth depth = canvas->IsDepthTested() ? gl::Depth::Test : gl::Depth::Ignore;
    queue.Add([canvas, view = queue.GetView(), depth] { Painter::DrawInWorld(*canvas, view, depth); },
              Owner().Position(), canvas->SortOrder());
  }
};

}  // namespace

std::vector<Canvas*> Canvas::BackToFront() {
  std::vector<Canvas*> sorted = *canvases;
  // False sorts before true, which puts the world's canvases behind the overlays. Distance is
  // negated so that the farther canvas comes first, and the stable sort leaves ties in the order
  // of enabling.
  std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) {
    return std::tuple(canvas->IsOverlay(), canvas->_sortOrder, -canvas->Distance());
  });
  return sorted;
}

void Canvas::LayOutAll() {
  for (Canvas* canvas : *canvases) {
    canvas->FitScreen();
    canvas->LayOut();
  }
}

void Canvas::OnEnable() { canvases->push_back(this); }

void Canvas::OnDisable() { std::erase(*canvases, this); }

float OverlayCanvas::PixelsPerUnit() {
  const Vec2 room = Application::ScreenSize() / kDesignSize;
  return std::min(room.x, room.y);
}

std::optional<Ray> OverlayCanvas::RayThrough(Vec2 screenPoint) const {
  // Starts far back, because LocalPointOn drops whatever lies behind the start of the ray.
  constexpr float kInFront = -1e4f;
  return Ray{{screenPoint, kInFront}, kForward};
}

void OverlayCanvas::OnAttach() {
  Element::OnAttach();
  FitScreen();
}

void OverlayCanvas::FitScreen() {
  const Vec2 screen = Application::ScreenSize();
  Owner().SetPosition({screen * 0.5f, 0});
  Owner().SetRotation({});
  // Dividing by the parent's scale cancels it. A screen of 2400 by 1080 gives 1.5 pixels a unit
  // and a canvas of 1600 by 720.
  Owner().SetLocalScale(Vec3(PixelsPerUnit()) / (Owner().Parent() ? Owner().Parent()->Scale() : Vec3(1)));
  SetSize(screen / PixelsPerUnit());
}

void WorldCanvas::OnAttach() {
  // Element::OnAttach moves the object to its home, so the given position is put back afterwards;
  // the next CatchUp reads it as an offset.
  const Vec3 position = Owner().LocalPosition();
  Element::OnAttach();
  Owner().SetLocalPosition(position);
  Owner().SetLocalScale(Vec3(_setup.unit));
  Owner().Add<CanvasDrawable>();
}

const Camera* WorldCanvas::Viewer() const { return _setup.camera ? _setup.camera.Get() : Camera::Main(); }

std::optional<Ray> WorldCanvas::RayThrough(Vec2 screenPoint) const {
  const Camera* camera = Viewer();
  if (!camera) return std::nullopt;
  return camera->ScreenPointToRay(screenPoint);
}

std::optional<Vec2> WorldCanvas::ToScreen(const Vec3& worldPoint) const {
  const Camera* camera = Viewer();
  const Vec3 point = camera ? camera->WorldToScreen(worldPoint) : Vec3();
  if (point.z <= 0) return std::nullopt;
  return Vec2(point);
}

float WorldCanvas::Distance() const {
  const Camera* camera = Viewer();
  return camera ? camera->WorldToScreen(Owner().Position()).z : 0;
}

}  // namespace plumopal
