#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace plumopal {

class Sprite;

/// Which side of its element a text sets to what it needs.
enum class TextFit { None, Width, Height };

/// UTF-8 text in its element's rectangle, with `<b>bold</b>` and pictures such as `<sprite=Ui/coin>`.
/// The pointer passes through it.
class Text : public Graphic {
 public:
  struct Setup {
    std::string text;
    float size = 32;
    /// Above zero, a text too big for its rectangle shrinks, down to this size at most.
    float minSize = 0;
    Color color = kWhite;
    /// In canvas units; up to a fifth of the size.
    float outline = 0;
    Color outlineColor = kBlack;
    Anchor align = Anchor::Center;
    bool bold = false;
    bool wraps = true;
    float lineSpacing = 1;
    TextFit fit = TextFit::None;
    std::string font = "Fonts/Russian";
  };

  explicit Text(const Setup& setup);

  const std::string& Value() const { return _value; }
  void SetValue(std::string text);
  void SetFont(std::shared_ptr<const Font> font);
  const TextStyle& Style() const { return _style; }
  void SetSize(float size);
  void SetBold(bool bold);
  void SetLineSpacing(float lineSpacing);

  bool BlocksPointer() const override { return false; }
  void Paint(Painter& painter) const override;

 private:
  void FitElement() override;
  void OnArranged() override;
  template <class T>
  void Change(T& setting, T value);

  std::string _value;
  std::shared_ptr<const Font> _font;
  TextStyle _style;
  float _outline;
  Color _outlineColor;
  TextFit _fit;

  TextLayout _layout;
  /// One for each of the layout's sprites; null when it is missing.
  std::vector<std::shared_ptr<const Sprite>> _sprites;
  Vec2 _layoutBox;
  Vec2 _fittedBox;
  bool _needsLayout = true;
  bool _needsFitting = true;
};

}  // namespace plumopal
