/*
 * Writes the player's number, country, language and version into text labels. Each component hands
 * its work to GameManager::Check, so the profile is read in the callback and not while the object
 * is still starting up.
 */
#include "core/start/info_labels.h"

#include <fmt/core.h>

#include "engine/system/application.h"
#include "engine/ui/text.h"
#include "core/game_manager.h"
#include "core/state/profile.h"

namespace plumopal {
namespace {

std::string IdLabel() {
  // A number that is unset and one that is empty both give an empty label, so "ID: " never stands
  // alone. The menu then shows just " ver." and the version.
  const std::string index = GameManager::Profile().index.value_or("");
  return index.empty() ? "" : "ID: " + index;
}

}  // namespace

void UserIDOnSplash::OnCreate() {
  GameManager::Check(*this, [this] { Owner().Get<Text>()->SetValue(IdLabel()); });
}

void AppVersionInMenu::OnCreate() {
  GameManager::Check(*this, [this] {
    if (Text* label = Owner().Get<Text>()) label->SetValue(IdLabel() + " ver." + Application::Info().version);
  });
}

void VersionCode::OnStart() {
  if (Application::Info().development) {
    GameManager::Check(*this, [this] { UpdateLabel(); });
  } else {
    Owner().Destroy();
  }
}

void VersionCode::UpdateLabel() const {
  Owner().GetInChildren<Text>()->SetValue(fmt::format(" <b>Country:</b> {} <b>Language:</b> {} <b>Version:</b> {}",
                                                      GameManager::Profile().Country.value_or(""), Profile::Locale(),
                                                      Application::Info().version));
}

}  // namespace plumopal
