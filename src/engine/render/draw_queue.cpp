/*
 * Collects what one camera is to draw, sorts it by `Rank` and draws it. Drawables call `Add` from
 * their `Enqueue`; it drops meshes that are out of sight and turns the depth into part of the sort
 * key. `RemoveScenery` and `Freeze` change the list, so they matter only to a later `Draw`.
 */
#include "engine/render/draw_queue.h"

#include <algorithm>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace plumopal {

DrawQueue::DrawQueue(const Camera& camera)
    : _view{camera.ViewProjection(), camera.Owner().Position(), camera.Owner().Rotation(), camera.PixelSize(),
            !camera.Settings().target} {
  // `_view` is complete by now, which `Add` relies on when the drawables call back.
  for (const Drawable* drawable : Drawable::All()) {
    if (drawable->IsRunning() && drawable->Owner().Layer().Overlaps(camera.Settings().layers)) drawable->Enqueue(*this);
  }
}

void DrawQueue::Add(MeshDraw draw, const Bounds& bounds) {
  if (!_view.Sees(bounds)) return;
  const Material::Setup& material = draw.material->Settings();
  const float depth = _view.DepthOf(bounds.Center());
  if (material.blend != gl::Blend::Opaque) {
    // The depth is negated so that the farthest sorts first: things at 3 and 8 get -3 and -8, and
    // the one at 8 is drawn before the other.
    _items.push_back({{.isTransparent = true, .order = material.order, .depth = -depth}, std::move(draw)});
    return;
  }
  // More indices sort earlier: a mesh of 3000 gets -3000 and comes before a floor of 6 with -6.
  // Depth decides only between equal counts, nearest first.
  const Rank rank{.order = material.order,
                  .isSkinned = draw.bones != nullptr,
                  .plainness = -static_cast<int>(draw.part.count),
                  .depth = depth};
  _items.push_back({rank, std::move(draw)});
}

void DrawQueue::Add(std::function<void()> draw, const Vec3& center, int order) {
  _items.push_back({{.isTransparent = true, .order = order, .depth = -_view.DepthOf(center)}, std::move(draw)});
}

const MeshDraw* DrawQueue::Item::AsScenery() const {
  const auto* mesh = std::get_if<MeshDraw>(&draw);
  const bool isRigid = mesh && !mesh->bones && !mesh->shape;
  return isRigid && !rank.isTransparent && mesh->material->Settings().isScenery ? mesh : nullptr;
}

std::vector<MeshDraw> DrawQueue::Scenery() const {
  std::vector<MeshDraw> scenery;
  for (const Item& item : _items) {
    if (const MeshDraw* draw = item.AsScenery()) scenery.push_back(*draw);
  }
  return scenery;
}

void DrawQueue::RemoveScenery(const std::function<bool(const MeshDraw&)>& isDone) {
  std::erase_if(_items, [&isDone](const Item& item) { return item.AsScenery() && isDone(*item.AsScenery()); });
}

void DrawQueue::Freeze() {
  // Functions go, as there is no telling what they refer to. Each mesh left gets its own copy of
  // the material, so that later changes to the shared one do not reach it.
  std::erase_if(_items, [](const Item& item) { return !std::holds_alternative<MeshDraw>(item.draw); });
  for (Item& item : _items) {
    MeshDraw& draw = std::get<MeshDraw>(item.draw);
    draw.material = std::make_shared<Material>(*draw.material);
  }
}

void DrawQueue::Draw() {
  std::ranges::stable_sort(_items, {}, &Item::rank);
  bool hasReachedSkinned = false;
  for (const Item& item : _items) {
    // Flushes once, just before the first skinned mesh; the exchange makes the condition fail for
    // those after it.
    if (item.rank.isSkinned && !std::exchange(hasReachedSkinned, true)) gl::StartFilling();
    if (const auto* mesh = std::get_if<MeshDraw>(&item.draw)) {
      mesh->Draw(_view);
    } else {
      std::get<std::function<void()>>(item.draw)();
    }
  }
}

}  // namespace plumopal
