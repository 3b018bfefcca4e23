#pragma once

#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/drawable.h"
#include "engine/render/particle_settings.h"

namespace plumopal {

class Material;

/// Little pictures that face the camera, moved once a frame in game time and drawn in one call.
/// Disabling it removes those that are alive.
class ParticleSystem final : public Drawable {
 public:
  using Setup = ParticleSettings;

  explicit ParticleSystem(Setup setup);

  /// Bursts, and starts the rate and the duration afresh. Nothing happens unless it is running.
  void Play();
  /// No more are born; those that are alive live on.
  void Stop() { _isPlaying = false; }
  bool IsPlaying() const { return _isPlaying; }
  int Count() const { return static_cast<int>(_particles.size()); }

  void Enqueue(DrawQueue& queue) const override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float life = 0;
    float size = 0;
    float angle = 0;
    float spin = 0;
    Color color;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void Emit(int count);
  void Move(float seconds);
  float Draw(ParticleSettings::Range range) { return _random.Range(range.min, range.max); }
  Vec3 DrawPlace();
  Vec3 DrawDirection(const Vec3& axis, float spread);
  float WorldScale() const;

  Setup _settings;
  std::shared_ptr<const Material> _material;
  Random _random = Random::Shared().Fork();
  std::vector<Particle> _particles;
  bool _isPlaying = false;
  /// A burst waits for the frame, so that an effect can be made first and put in its place after.
  int _burstsOwed = 0;
  float _playedTime = 0;
  /// The part of a particle that the rate has not made whole yet.
  float _owed = 0;
};

}  // namespace plumopal
