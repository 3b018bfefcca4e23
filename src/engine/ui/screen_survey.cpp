/*
 * Works out where objects appear on the screen, where a press would reach them and which texts are
 * showing. Elements are projected through their canvas and cut by the ancestors that clip,
 * colliders go through the main camera, and both are cut by the screen. Points for a press are
 * tested with the same `HandlerAt` that routes the pointer, so a spot covered by another handler
 * is not offered.
 */
#include "engine/ui/screen_survey.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/text/markup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/text.h"

namespace plumopal {
namespace {

// Leaves `all` unset until a part with some area arrives, so callers can read an unset result as
// nothing seen.
void Include(std::optional<Rect>& all, const std::optional<Rect>& part) {
  if (part && !part->IsEmpty()) all = all ? all->Including(part->min).Including(part->max) : *part;
}

/// Empty when a corner cannot be seen.
Rect Project(const Element& element, const Canvas& canvas) {
  std::optional<Rect> area;
  const Rect& rect = element.LocalRect();
  for (const Vec3& corner : Bounds{{rect.min, 0}, {rect.max, 0}}.Corners()) {
    const std::optional<Vec2> point = canvas.ToScreen(element.Owner().ToWorld(corner));
    if (!point) return {};
    area = area.value_or(Rect{*point, *point}).Including(*point);
  }
  return *area;  // NOLINT(bugprone-unchecked-optional-access): a rectangle has corners
}

/// Empty when it, or an element above it, is hidden.
Rect VisiblePart(const Element& element) {
  const Canvas* canvas = element.Owner().GetInParents<Canvas>();
  if (!canvas) return {};
  Rect area = Project(element, *canvas);
  // Starts at the element itself and takes in the canvas's own object, stopping at that object's
  // parent, which may be null.
  for (const Object* object = &element.Owner(); object != canvas->Owner().Parent(); object = object->Parent()) {
    const Element* above = object->Get<Element>();
    if (above && !above->IsShown()) return {};
    if (above && above->Clips()) area = area.Intersection(Project(*above, *canvas));
  }
  return area;
}

/// Fractions of a rectangle, on a grid, from its middle outwards.
std::vector<Vec2> ProbePoints() {
  constexpr int kSide = 9;
  std::vector<Vec2> points;
  points.reserve(std::size_t{kSide} * kSide);
  // Takes the middles of the 81 cells: point 0 is at 0.5 / 9, about 0.056, both ways, and point 40
  // is exactly (0.5, 0.5).
  for (int i = 0; i < kSide * kSide; ++i) points.push_back((Vec2(i % kSide, i / kSide) + 0.5f) / float{kSide});
  // The stable sort keeps equally distant points in grid order, so the same point is tried first
  // each time.
  std::ranges::stable_sort(points, {}, [](Vec2 point) { return glm::distance(point, Vec2(0.5f)); });
  return points;
}

}  // namespace

std::optional<Rect> ScreenRectOf(const Object& object) {
  if (!object.IsActiveInHierarchy()) return std::nullopt;
  const Rect screen{{}, Application::ScreenSize()};
  const Camera* camera = Camera::Main();
  std::optional<Rect> area;
  bool hasShape = false;
  for (const auto& component : object.Components()) {
    // An overlay is as large as the screen, wherever what it shows may be.
    if (dynamic_cast<const OverlayCanvas*>(component.get())) continue;
    if (const auto* element = dynamic_cast<const Element*>(component.get())) {
      hasShape = true;
      Include(area, VisiblePart(*element).Intersection(screen));
    } else if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
      hasShape = true;
      // Without a main camera, or when not running, a collider still counts as a shape but adds no
      // area.
      const auto seen = camera && collider->IsRunning() ? camera->ScreenRect(collider->WorldBounds()) : std::nullopt;
      if (seen) Include(area, seen->Intersection(screen));
    }
  }
  // An object with a shape answers for itself, even with nothing to show; only one without a shape
  // is measured by its children.
  if (hasShape) return area;
  for (const auto& child : object.Children()) Include(area, ScreenRectOf(*child));
  return area;
}

std::optional<PressTarget> FindPressTarget(Object& object) {
  // Also true when there are no handlers at all, so a plain object ends here.
  if (std::ranges::none_of(PointerHandler::On(object), &PointerHandler::IsInteractable)) return std::nullopt;
  const std::optional<Rect> rect = ScreenRectOf(object);
  if (!rect) return std::nullopt;
  static const std::vector<Vec2> probes = ProbePoints();
  for (const Vec2& probe : probes) {
    const Vec2 point = rect->min + probe * rect->Size();
    // The hit must be this very object. Where a child with a handler of its own lies on top, the
    // search moves on to points further out.
    if (HandlerAt(point) == &object) return PressTarget{&object, *rect, point};
  }
  return std::nullopt;
}

std::vector<PressTarget> PressTargets() {
  std::vector<PressTarget> targets;
  for (Object* object : World::Current().ActiveObjects()) {
    if (const auto target = FindPressTarget(*object)) targets.push_back(*target);
  }
  return targets;
}

std::vector<std::string> TextsOnScreen() {
  std::vector<std::string> texts;
  for (const Object* object : World::Current().ActiveObjects()) {
    const Text* text = object->Get<Text>();
    if (!text || !text->IsRunning() || text->Value().empty() || text->Tint().a == 0) continue;
    // Part of the text's rectangle on the screen is enough; whether something is drawn over it is
    // not looked at.
    if (ScreenRectOf(*object)) texts.push_back(PlainText(text->Value()));
  }
  return texts;
}

}  // namespace plumopal
