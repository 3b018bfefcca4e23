/*
 * Keeps texts in step with the language by subscribing to its changes. `LocalizeText` writes into
 * the `Text` beside it, while `MultiLangText` is itself the text and also takes the language's
 * font.
 */
#include "core/ui/localized_text.h"

#include "engine/system/application.h"
#include "core/game_manager.h"
#include "core/ui/fonts_manager.h"
#include "core/ui/localization.h"

namespace plumopal {
namespace {

const std::string& KeyForPlatform(const MultiLangText::Setup& setup) {
  const platform::PlatformKind system = Application::Info().platform;
  if (system == platform::PlatformKind::Android && !setup.stringKeyAndroid.empty()) return setup.stringKeyAndroid;
  if (system == platform::PlatformKind::Ios && !setup.stringKeyIOS.empty()) return setup.stringKeyIOS;
  return setup.stringKey;
}

}  // namespace

void LocalizeText::OnCreate() {
  UpdateText(_key.empty() ? Owner().Name() : _key);
  Localization::OnChanged().Subscribe(*this, [this] { UpdateText(); });
}

void LocalizeText::UpdateText() {
  // `HasKey` asks the current language alone, so `Tr` never reaches its English fallback here.
  if (Localization::HasKey(_key)) Owner().Get<Text>()->SetValue(LocalizationUtil::Tr(_key));
}

void LocalizeText::UpdateText(std::string key) {
  _key = std::move(key);
  UpdateText();
}

MultiLangText::MultiLangText(const Setup& setup) : Text(setup.look), _key(KeyForPlatform(setup)) {
  // A text given in `look` is kept for now; `OnStart` replaces it if the language has the key.
  if (Value().empty() && !_key.empty()) SetValue(LocalizationUtil::Tr(_key));
}

void MultiLangText::OnCreate() {
  Localization::OnChanged().Subscribe(*this, [this] { UpdateText(); });
}

void MultiLangText::UpdateText() {
  GameManager::Check(*this, [this] { FontsManager::ApplyFont(*this, Localization::CurrentId()); });
  // The font step above doesn't depend on the key, so a text filled in by the game gets its font
  // too.
  if (Localization::HasKey(_key)) SetValue(LocalizationUtil::Tr(_key));
}

}  // namespace plumopal
