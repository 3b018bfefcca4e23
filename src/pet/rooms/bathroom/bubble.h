#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace plumopal {

/// A soap bubble: an unseen source, or the copy that a source lets fly. A source lets one fly each time that it is
/// enabled, once it has stood still for half a second or else after five. Its object needs a `MeshRenderer`.
class Bubble final : public Component {
 public:
  /// The source of a copy, which must outlive it. Null for a source.
  Ref<Bubble> protoBubble;

 private:
  /// The copies that have been made, for all sources to share.
  static std::vector<Ref<Bubble>>& BubblePool();

  void OnEnable() override;
  void OnFrame() override;

  void RunSource();
  void Drift();
  Bubble& SpareCopy() const;
  void MoveToSource();

  bool _contTime = false;  ///< Whether its clock runs.
  float _time = 0;
  Vec3 _lastPos;
  Vec3 _velocity;  ///< A frame.
};

}  // namespace plumopal
