#pragma once

#include "engine/scene/component.h"

// The small print. Each fills the text on its object once the player's data is loaded.
namespace plumopal {

/// The player's number at the back-end, if any.
class UserIDOnSplash final : public Component {
  void OnCreate() override;
};

/// The player's number and the game's version.
class AppVersionInMenu final : public Component {
  void OnCreate() override;
};

/// The country, language and version, in a text below its object. Outside development builds it destroys its object.
class VersionCode final : public Component {
  void OnStart() override;
  void UpdateLabel() const;
};

}  // namespace plumopal
