#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace plumopal {

class DrawQueue;

/// A component that cameras see while it runs, if its object is on one of their layers.
class Drawable : public Component {
 public:
  /// Running or not, in the order in which they were made.
  static std::vector<const Drawable*> All();

  /// Adds what it shows to one camera's queue. It may be called in frames that are not drawn, so it touches no GL.
  virtual void Enqueue(DrawQueue& queue) const = 0;

 protected:
  Drawable();
  ~Drawable() override;
};

}  // namespace plumopal
