#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumopal {

class FontFace;

/// One design of letters, which covers some scripts.
struct Typeface {
  struct Cut {
    std::string path;  ///< Of the font file.
    float weight = 0;  ///< How far the strokes are thickened on every side, in ems.
    /// Loaded when first needed, and null when that failed.
    mutable std::optional<std::shared_ptr<const FontFace>> face;
  };

  Cut regular;
  Cut bold;
  bool joined = false;     ///< Its letters connect, so they are not moved apart when thickened.
  float extraDescent = 0;  ///< How much further than Latin letters its script hangs below the baseline, in ems.
};

/// A family such as "Fonts/Latin": a line height and a list of typefaces, each the fallback of those before it.
/// Main thread only.
class Font {
 public:
  struct Choice {
    const Typeface* typeface = nullptr;
    const FontFace* face = nullptr;
    float weight = 0;
  };

  static constexpr std::string_view kKind = "font";
  static std::shared_ptr<Font> Import(const std::string& path);

  /// Reads the family's JSON description, and throws when it is damaged.
  explicit Font(std::string_view description);

  /// From one baseline to the next at a line spacing of 1, in ems.
  float LineHeight() const { return _lineHeight; }
  /// Whether a paragraph with any right-to-left letter runs that way; otherwise its first letter decides.
  bool PrefersRightToLeft() const { return _rightToLeft; }

  /// The first face that has the character, beginning with the `preferred` typeface if there is one. When none has
  /// it, the first face that can be read; when none can, no face.
  Choice Choose(char32_t character, bool bold, const Typeface* preferred) const;

 private:
  std::vector<Typeface> _typefaces;
  float _lineHeight = 0;
  bool _rightToLeft = false;
};

}  // namespace plumopal
