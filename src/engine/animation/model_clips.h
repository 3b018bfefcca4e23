#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace plumopal {

/// The clips that came with a model, kept on its root for the animators at or below it.
class ModelClips : public Component {
 public:
  explicit ModelClips(Clips clips) : _clips(std::move(clips)) {}

  /// Null when the model has no clip of that name.
  std::shared_ptr<const Clip> Find(std::string_view name) const {
    for (const auto& clip : _clips) {
      if (clip->name == name) return clip;
    }
    return nullptr;
  }

 private:
  Clips _clips;
};

}  // namespace plumopal
