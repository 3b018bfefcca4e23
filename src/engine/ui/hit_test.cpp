/*
 * Finds what a screen point touches by trying canvases from front to back and siblings from last
 * to first, children before their parent, so that the first hit is the topmost. Each canvas turns
 * the point into a ray, which elements meet in their own planes, so rotation and scale need no
 * special care. The scene's colliders are asked only when no element stops the pointer.
 */
#include "engine/ui/hit_test.h"

#include <ranges>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {
namespace {

bool IsUnder(const Element& element, const Ray& ray) {
  const std::optional<Vec2> point = element.LocalPointOn(ray);
  return point && element.LocalRect().Contains(*point);
}

bool StopsPointer(const Element& element) {
  const Graphic* graphic = element.ShownGraphic();
  return (graphic && graphic->BlocksPointer()) || !PointerHandler::On(element.Owner()).empty();
}

Element* TopmostIn(const Object& object, const Ray& ray) {
  Element* element = object.Get<Element>();
  if (element && (!element->IsShown() || element->IsPassThrough())) return nullptr;
  // Only a clipping element rules out its children by its rectangle; otherwise they can be hit
  // outside it.
  if (element && element->Clips() && !IsUnder(*element, ray)) return nullptr;
  for (const auto& child : object.Children() | std::views::reverse) {
    // A nested canvas is skipped because ElementAt visits it in its own turn, with its own ray.
    if (!child->IsActive() || child->Get<Canvas>()) continue;
    if (Element* hit = TopmostIn(*child, ray)) return hit;
  }
  return element && IsUnder(*element, ray) && StopsPointer(*element) ? element : nullptr;
}

}  // namespace

Element* ElementAt(Vec2 screenPoint) {
  const std::vector<Canvas*> canvases = Canvas::BackToFront();
  for (const Canvas* canvas : canvases | std::views::reverse) {
    const std::optional<Ray> ray = canvas->RayThrough(screenPoint);
    if (Element* hit = ray ? TopmostIn(canvas->Owner(), *ray) : nullptr) return hit;
  }
  return nullptr;
}

bool IsPointerOverInterface() { return ElementAt(Input::PointerPosition()) != nullptr; }

Object* HandlerAt(Vec2 screenPoint) {
  // Returns whatever the search finds, so an image without a handler still shields the scene
  // behind it.
  if (const Element* element = ElementAt(screenPoint)) return PointerHandler::NearestOwner(&element->Owner());
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  for (const RayHit& hit : RayCastAll(camera->ScreenPointToRay(screenPoint), {.layers = camera->Settings().layers})) {
    // A collider that leads to no handler does not block; the search goes on to the next hit.
    if (Object* handler = PointerHandler::NearestOwner(&hit.collider->Owner())) return handler;
  }
  return nullptr;
}

std::optional<Vec2> LocalPointAt(const Element& element, Vec2 screenPoint) {
  const Canvas* canvas = element.Owner().GetInParents<Canvas>();
  const std::optional<Ray> ray = canvas ? canvas->RayThrough(screenPoint) : std::nullopt;
  return ray ? element.LocalPointOn(*ray) : std::nullopt;
}

}  // namespace plumopal
