/*
 * Simulates particles on the CPU and, when drawn, builds one mesh of camera-facing quads from
 * those that are alive. Each frame moves and ages the old ones, then emits the bursts owed, then
 * those due by the rate. `Play` only records a burst, which the next frame emits. `isLocal`
 * decides whether particles are kept in the object's space or the world's, and so whether the
 * object's scale and rotation are applied while drawing or at birth.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/draw_queue.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

std::shared_ptr<const Material> MaterialFor(const ParticleSettings& settings) {
  const auto material = std::make_shared<Material>(
      Material::Setup{.shader = "particles", .blend = settings.isAdditive ? gl::Blend::Additive : gl::Blend::Alpha});
  if (!settings.texture.empty()) material->SetTexture(Material::kBaseMap, Resources::Load<Texture>(settings.texture));
  return material;
}

template <class T>
T Sample(const std::vector<T>& steps, float progress) {
  // With 4 steps, a progress of 0.5 gives place 1.5, halfway between steps 1 and 2. At the last
  // step, `min` keeps the second index inside the list.
  const float place = progress * static_cast<float>(steps.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(steps[before], steps[std::min(before + 1, steps.size() - 1)], place - static_cast<float>(before));
}

void AddQuad(Mesh& mesh, const Vec3& center, const Quat& facing, float size, Color color) {
  const auto first = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.positions.push_back(center + facing * Vec3((uv - 0.5f) * size, 0));
    mesh.uvs.push_back(uv);
    mesh.colors.push_back(color);
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

}  // namespace

ParticleSystem::ParticleSystem(Setup setup) : _settings(std::move(setup)), _material(MaterialFor(_settings)) {}

void ParticleSystem::Play() {
  if (!IsRunning()) return;
  // An effect that only bursts does not count as playing.
  _isPlaying = _settings.rate > 0;
  _playedTime = 0;
  _owed = 0;
  // Calls before the next frame add up, so two of them give two bursts.
  _burstsOwed += 1;
}

void ParticleSystem::OnEnable() {
  if (_settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  _burstsOwed = 0;
  _particles.clear();
}

void ParticleSystem::OnFrame() {
  const float seconds = Time::Delta();
  // Moving comes first, so that newborns are drawn at their birthplace with age 0.
  Move(seconds);
  Emit(std::exchange(_burstsOwed, 0) * _settings.burst);
  if (!_isPlaying) return;

  // At a rate of 10 and a frame of 0.25 seconds, 2.5 are owed: 2 are born and 0.5 is carried over,
  // which makes 3 the next time.
  _owed += _settings.rate * seconds;
  const float whole = std::floor(_owed);
  _owed -= whole;
  Emit(static_cast<int>(whole));
  _playedTime += seconds;
  if (_settings.duration > 0 && _playedTime >= _settings.duration) Stop();
}

void ParticleSystem::Move(float seconds) {
  // For local particles, the world's down is turned into the object's space; their scale comes in
  // when they are drawn.
  const Vec3 down = _settings.isLocal ? glm::conjugate(Owner().Rotation()) * -kUp : -kUp * WorldScale();
  // The exponential makes drag alone cost the same share of speed over a second, however many
  // frames that is split into.
  const float keptSpeed = std::exp(-_settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity + down * _settings.gravity * seconds) * keptSpeed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(int count) {
  // Particles beyond `maxCount` are dropped, not put off.
  for (int i = 0; i < count && Count() < _settings.maxCount; ++i) {
    const Vec3 direction = DrawDirection(Normalized(_settings.direction), _settings.spread);
    Particle particle{.position = DrawPlace(),
                      .velocity = direction * Draw(_settings.speed),
                      .life = Draw(_settings.life),
                      .size = Draw(_settings.size),
                      .angle = Draw(_settings.angle),
                      .spin = Draw(_settings.spin),
                      .color = _random.Pick(_settings.colors)};
    if (!_settings.isLocal) {
      particle.position = Owner().ToWorld(particle.position);
      particle.velocity = Owner().Rotation() * particle.velocity * WorldScale();
      particle.size *= WorldScale();
    }
    // `Enqueue` divides by the life, so it must be above 0.
    if (particle.life > 0) _particles.push_back(particle);
  }
}

Vec3 ParticleSystem::DrawPlace() {
  const Vec3 halfSize = _settings.shapeSize / 2.0f;
  if (_settings.shape == Setup::Shape::Box) return halfSize * Vec3{Draw({-1, 1}), Draw({-1, 1}), Draw({-1, 1})};

  const Vec3 direction = DrawDirection(kUp, 180);
  // The cube root spreads particles evenly through the volume: half the radius holds an eighth of
  // it, and a value of 0.125 gives 0.5. The disc below takes the square root for its area, where
  // 0.25 gives 0.5.
  if (_settings.shape == Setup::Shape::Sphere) return halfSize * direction * std::cbrt(_random.Value());
  return halfSize * Normalized({direction.x, 0, direction.z}) * std::sqrt(_random.Value());
}

// `axis` must have length 1. A spread of 0 gives the axis itself, as the height is 1 and the
// radius 0; 180 lets the height run from -1 to 1.
Vec3 ParticleSystem::DrawDirection(const Vec3& axis, float spread) {
  // Even steps of height cover equal areas of a sphere.
  const float height = _random.Range(std::cos(Radians(spread)), 1.0f);
  const float radius = std::sqrt(std::max(0.0f, 1 - height * height));
  const float turn = _random.Range(0.0f, 2 * kPi);
  // The second vector must not be parallel to the axis, or the cross product would be zero.
  const Vec3 side = Normalized(glm::cross(axis, std::abs(axis.x) < 0.5f ? kRight : kUp));
  return axis * height + (side * std::cos(turn) + glm::cross(axis, side) * std::sin(turn)) * radius;
}

float ParticleSystem::WorldScale() const { return std::abs(Owner().Scale().y); }

void ParticleSystem::Enqueue(DrawQueue& queue) const {
  if (_particles.empty()) return;
  const Mat4 toWorld = _settings.isLocal ? Owner().WorldMatrix() : Mat4();
  const float scale = _settings.isLocal ? WorldScale() : 1;

  // A new mesh for each call, as the queued draw shares it and the GPU's buffers are kept per
  // mesh.
  const auto mesh = std::make_shared<Mesh>();
  for (const Particle& particle : _particles) {
    // `Move` has removed those whose age reached their life, so this stays below 1.
    const float progress = particle.age / particle.life;
    AddQuad(*mesh, TransformPoint(toWorld, particle.position),
            queue.GetView().rotation * AngleAxis(particle.angle, kForward),
            particle.size * scale * Sample(_settings.sizeOverLife, progress),
            particle.color * Sample(_settings.colorOverLife, progress));
  }
  mesh->FitBounds();
  queue.Add({.mesh = mesh, .part = mesh->Whole(), .material = _material}, mesh->bounds);
}

}  // namespace plumopal
