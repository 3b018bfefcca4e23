#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/object.h"

namespace plumopal {

class Collider;
class MeshRenderer;

/// One of the blocks to break. A strong one takes two hits, and one with a star may drop a bonus.
class Box final : public Component {
 public:
  enum class EBoxType { REGULAR, STRONG, BONUS, STRONG_BONUS };

  struct Setup {
    Ref<Collider> collider;
    /// Is given a colour of its own.
    Ref<MeshRenderer> block;
    Ref<Object> cracks;
    Ref<Object> bonusMark;
    Template boxDestroyParticle;
    Template bonusSpawnParticle;
    Template boxExplosionParticle;
  };

  /// The type that a cell of a level names, if any.
  static std::optional<EBoxType> TypeNamed(std::string_view name);
  static bool IsStrong(EBoxType type) { return type == EBoxType::STRONG || type == EBoxType::STRONG_BONUS; }

  explicit Box(Setup setup) : _parts(std::move(setup)) {}

  EBoxType GetType() const { return _type; }
  void SetType(EBoxType type);
  /// While it is a trigger, a ball flies through it and destroys it at once.
  void IsTrigger(bool isTrigger);
  void OnBulletEnter() { Hit(); }

 private:
  void OnCreate() override;

  bool HasBonus() const { return _type == EBoxType::BONUS || _type == EBoxType::STRONG_BONUS; }
  void Hit();
  void Burn();
  void Break();

  Setup _parts;
  EBoxType _type = EBoxType::REGULAR;
  bool _moreHealth = false;
};

}  // namespace plumopal
