#pragma once

#include "engine/ui/widgets.h"

namespace plumopal {

class Animator;

/// The picture that the start screen ends on and the splash goes on with: Plumo on a toy stage, under the logo.
struct Title {
  Canvas& canvas;
  ProgressBar& loadProgress;
  Animator& plumo;
};

/// An `isOpening` title drops its letters in under a shower of stars.
Title AddTitle(Object& scene, bool isOpening);

}  // namespace plumopal
