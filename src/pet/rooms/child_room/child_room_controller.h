#pragma once

#include <map>

#include "engine/scene/component.h"
#include "pet/rooms/toy_rewards.h"

namespace plumopal {

class Button;
class Toggle;
class Window;

/// Shows the toys that the player owns as the room opens.
class ChildRoomController final : public Component {
 public:
  struct Setup {
    /// Shows or hides every toy. Only a development build has it on the screen.
    Ref<Toggle> debugToggle;
    Ref<Window> helpWindow;
    Ref<Button> helpButton;
    std::map<EToyRewards, Ref<Object>> toys;
  };

  explicit ChildRoomController(Setup setup);

  void SetActiveAll(bool value);

 private:
  void OnStart() override;

  Ref<Toggle> _debugToggle;
  Ref<Window> _helpWindow;
  Ref<Button> _helpButton;
  std::map<EToyRewards, Ref<Object>> _toys;
};

}  // namespace plumopal
