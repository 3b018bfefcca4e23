#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace plumopal {

/// Keeps the text on its object as wide as its characters are many.
class TextResizer final : public Component {
 public:
  struct Setup {
    float charSize = 0;  ///< In canvas units.
  };

  explicit TextResizer(const Setup& setup) : _charSize(setup.charSize) {}

 private:
  void OnCreate() override { Resize(); }
  void OnFrame() override { Resize(); }
  void Resize();

  float _charSize;
  std::optional<std::string> _sizedFor;
};

}  // namespace plumopal
