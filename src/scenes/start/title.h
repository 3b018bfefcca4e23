#pragma once

#include "engine/ui/widgets.h"

namespace plumopal {

class Animator;

/// Plumo on a toy stage, with its camera.
struct Stage {
  Object& petAnchor;
  Animator& plumo;
};

Stage AddStage(Object& scene);

/// The picture that the start screen ends on and the splash goes on with: the stage, under the logo.
struct Title {
  Canvas& canvas;
  ProgressBar& loadProgress;
  Animator& plumo;
};

/// An `isOpening` title drops its letters in under a shower of stars.
Title AddTitle(Object& scene, bool isOpening);

}  // namespace plumopal
