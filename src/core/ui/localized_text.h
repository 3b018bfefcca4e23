#pragma once

#include <string>

#include "engine/ui/text.h"

namespace plumopal {

/// Puts the current language's text into the text on its object, which stays as it is when the language has none.
class LocalizeText final : public Component {
 public:
  struct Setup {
    /// The object's name when empty.
    std::string key;
  };

  LocalizeText() = default;
  explicit LocalizeText(Setup setup) : _key(std::move(setup.key)) {}

  void UpdateText();
  void UpdateText(std::string key);

 private:
  void OnCreate() override;

  std::string _key;
};

/// A text in the current language and in that language's font:
/// `AddText<MultiLangText>(panel, "title", placement, {.stringKey = "settings", .look = {.size = 48}})`.
class MultiLangText final : public Text {
 public:
  struct Setup {
    /// Empty for a text that the game fills in, and that only needs the font.
    std::string stringKey;
    /// Its text shows when the language lacks the key; left empty, that is the English one.
    Text::Setup look;
    /// These two, where given, stand in for `stringKey` on their platforms.
    std::string stringKeyAndroid;
    std::string stringKeyIOS;
  };

  explicit MultiLangText(const Setup& setup);

  void UpdateText();

 private:
  void OnCreate() override;
  void OnStart() override { UpdateText(); }

  std::string _key;
};

}  // namespace plumopal
