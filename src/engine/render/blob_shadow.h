#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace plumopal {

/// A soft round shadow on a level floor, which shrinks and fades as its caster rises.
class BlobShadow final : public Drawable {
 public:
  struct Setup {
    /// An object or a bone to stay under; by default its own object.
    Ref<Object> caster;
    /// Across x and z. This and the two heights below grow with the scale of its own object.
    Vec2 size{1};
    /// How high the caster is above the floor when it stands on it.
    float restHeight = 0;
    /// How far the caster has to rise for the shadow to be gone.
    float fadeHeight = 3;
    /// In the world; by default the height of its own object, wherever that goes.
    std::optional<float> floorHeight;
    /// What it multiplies the floor by in the middle, and in its alpha how strongly.
    Color color = Color::Hex(0x6B3D6E, 0.55f);
  };

  BlobShadow() : BlobShadow(Setup{}) {}
  explicit BlobShadow(Setup setup) : _settings(std::move(setup)) {}

  Setup& Settings() { return _settings; }

  void Enqueue(DrawQueue& queue) const override;

 private:
  Setup _settings;
  std::shared_ptr<const Mesh> _quad = std::make_shared<Mesh>(Mesh::Quad());
  Material _material{{.shader = "shadow", .blend = gl::Blend::Multiply, .order = -1}};
};

}  // namespace plumopal
