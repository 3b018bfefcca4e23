#pragma once

#include "engine/base/color.h"
#include "engine/ui/element.h"

namespace plumopal {

class Painter;

/// What an element shows: an image or a text, one to an object. Disabling it hides it but not its children.
///
/// Curves can drive "color.r", "color.g", "color.b" and "color.a".
class Graphic : public Component {
 public:
  /// The element on its object.
  Element& Box() const { return *_box; }

  /// Multiplies an image's pixels, and is the colour of a text's letters.
  const Color& Tint() const { return _tint; }
  void SetTint(const Color& tint) { _tint = tint; }

  /// Whether its rectangle keeps the pointer from what is behind.
  virtual bool BlocksPointer() const = 0;
  virtual void Paint(Painter& painter) const = 0;

  std::optional<Property> FindProperty(std::string_view name) override;

 protected:
  explicit Graphic(const Color& tint) : _tint(tint) {}

  void OnAttach() override;

 private:
  friend class Element;

  /// The moment in a layout at which to size the element to what it shows.
  virtual void FitElement() {}
  /// The element has been given its rectangle.
  virtual void OnArranged() {}

  Element* _box = nullptr;
  Color _tint;
};

}  // namespace plumopal
