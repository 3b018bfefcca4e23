/*
 * Paints a picture, a texture or plain colour as quads within the element's rectangle. Paint first
 * settles the frame, then the scale, then how much the fill leaves visible, and hands the painter
 * either a clockwise sweep or up to nine slices. Sprite and texture exclude each other, and
 * setting either ends the plain state, so that an image whose picture is then null draws nothing
 * unless it has a material.
 */
#include "engine/ui/image.h"

#include <cmath>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/ui/painter.h"

namespace plumopal {
namespace {

using Quads = std::vector<Painter::Quad>;

/// The nine slices of a picture of that size over the frame, as far as they lie in `shown`. Without a border, one.
Quads Slices(const Rect& frame, const Rect& shown, Vec2 pictureSize, const Margins& border, float borderScale) {
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  // Cuts are in the element's units and uvs are shares of the picture. A left border of 30 in a
  // picture 120 wide ends at uv 0.25 and, at a border scale of 0.5, covers 15 units.
  const Vec2 cuts[] = {frame.min, frame.min + low * borderScale, frame.max - high * borderScale, frame.max};
  const Vec2 uvs[] = {Vec2(0), low / pictureSize, 1.0f - high / pictureSize, Vec2(1)};
  Quads quads;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      const Rect uv{{uvs[column].x, uvs[row].y}, {uvs[column + 1].x, uvs[row + 1].y}};
      const Rect part = slice.Intersection(shown);
      // Skipping empty parts drops the slices of a missing border and keeps uvAt from dividing by
      // a slice of no size.
      if (part.IsEmpty()) continue;
      const auto uvAt = [&](Vec2 point) { return uv.min + (point - slice.min) / slice.Size() * uv.Size(); };
      quads.push_back(Painter::Box(part, {uvAt(part.min), uvAt(part.max)}));
    }
  }
  return quads;
}

/// The share of the frame that a hand sweeps, clockwise from the top.
Quads Sweep(const Rect& frame, float share) {
  const auto rimAt = [&frame](float turns) {
    const Vec2 way(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Stretches the direction until its longer component reaches 0.5, which lands on the rim of
    // the square. An eighth of a turn gives uv (1, 1), the top right corner.
    const Vec2 uv = 0.5f + way * (0.5f / std::max(std::abs(way.x), std::abs(way.y)));
    return Painter::Corner{frame.min + uv * frame.Size(), uv};
  };
  constexpr int kWedges = 8;
  const Painter::Corner center{frame.Center(), Vec2(0.5f)};
  Quads quads;
  for (int wedge = 0; static_cast<float>(wedge) < share * kWedges; ++wedge) {
    const float start = static_cast<float>(wedge) / kWedges;
    // Wedges of an eighth end at the corners and the middles of the sides, so their straight outer
    // edges follow the rim. A share of 0.3 draws two whole wedges and a third from 0.25 to 0.3.
    const Painter::Corner end = rimAt(std::min(start + 1.0f / kWedges, share));
    // The repeated corner folds the quad into a triangle.
    quads.push_back({center, rimAt(start), end, end});
  }
  return quads;
}

}  // namespace

Image::Image(const Setup& setup) : Graphic(setup.color), _setup(setup), _isPlain(setup.sprite.empty()) {
  SetFill(setup.fill);
  if (!_isPlain) SetSprite(setup.sprite);
}

void Image::OnAttach() {
  Graphic::OnAttach();
  if (Box().IsSizeless()) SetNativeSize();
}

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
  _sprite = std::move(sprite);
  _texture = nullptr;
  _isPlain = false;
}

void Image::SetSprite(std::string_view path) { SetSprite(Resources::Load<Sprite>(path)); }

void Image::SetTexture(std::shared_ptr<const Texture> texture) {
  // The sprite is cleared first because SetSprite also drops the texture; the other way round the
  // new texture would be lost.
  SetSprite(std::shared_ptr<const Sprite>());
  _texture = std::move(texture);
}

void Image::SetNativeSize() {
  if (_sprite) Box().SetSize(_sprite->Size());
}

Rect Image::Frame() const {
  const Rect& rect = Box().LocalRect();
  if (!_setup.keepsAspect || !(_sprite || _texture)) return rect;
  const Vec2 picture = _sprite ? _sprite->Size() : _texture->Size();
  // The smaller ratio makes the picture fit whole: one of 200 by 100 in a square of 100 becomes
  // 100 by 50, placed about the pivot.
  const Vec2 room = rect.Size() / picture;
  const Vec2 size = picture * std::min(room.x, room.y);
  return {-Box().Pivot() * size, (1.0f - Box().Pivot()) * size};
}

void Image::Paint(Painter& painter) const {
  const Rect frame = Frame();
  if (frame.IsEmpty() || !(_isPlain || _sprite || _texture || _material)) return;

  const Vec2 native = _sprite ? _sprite->Size() : frame.Size();
  const bool isSliced = _setup.border.Total() != Vec2(0);
  // The lower bound of 1 avoids a division by zero when only one axis has borders. Borders shrink
  // to fit but never grow: a total of 40 in a frame 20 wide gives a scale of 0.5.
  const Vec2 room = frame.Size() / (isSliced ? glm::max(_setup.border.Total(), 1.0f) : native);
  const float scale = isSliced ? std::min({room.x, room.y, 1.0f}) : std::max(room.x, room.y);
  const Painter::Brush brush{_sprite, scale, _texture.get(), _material.get(), Tint(), _setup.look};

  if (_setup.fillMethod == FillMethod::Clockwise) return painter.Draw(brush, Sweep(frame, Fill()));
  Rect shown = frame;
  const int axis = _setup.fillMethod == FillMethod::Upwards ? 1 : 0;
  shown.max[axis] = Lerp(frame.min[axis], frame.max[axis], Fill());
  // A sliced picture is shortened rather than cut, so that a bar keeps its rounded end.
  Rect whole = frame;
  // The picture can be squeezed no further than its two borders, and beyond that it is cut. With
  // borders totalling 20 in a frame 100 long, a fill of 0.5 draws it 50 long, while 0.1 keeps it
  // 20 long and shows the first 10.
  const float shortest = frame.min[axis] + _setup.border.Total()[axis] * scale;
  if (isSliced) whole.max[axis] = std::max(shown.max[axis], shortest);
  painter.Draw(brush, Slices(whole, shown, native, _setup.border, scale));
}

std::optional<Property> Image::FindProperty(std::string_view name) {
  if (name == "fill") return Property{[this] { return Fill(); }, [this](float fill) { SetFill(fill); }};
  constexpr std::string_view kPrefix = "material.";
  if (!_material || !name.starts_with(kPrefix)) return Graphic::FindProperty(name);
  // Copied into a string because the property is used after the view passed in may be gone.
  const std::string parameter(name.substr(kPrefix.size()));
  return Property{[material = _material, parameter] { return material->GetFloat(parameter); },
                  [material = _material, parameter](float value) { material->SetFloat(parameter, value); }};
}

void DecodePicturesAhead(Object& root) {
  for (const Object* object : root.Subtree()) {
    for (const auto& component : object->Components()) {
      const auto* image = dynamic_cast<const Image*>(component.get());
      // Images without a sprite have nothing to decode and are passed over.
      if (image && image->CurrentSprite()) image->CurrentSprite()->DecodeAhead();
    }
  }
}

}  // namespace plumopal
