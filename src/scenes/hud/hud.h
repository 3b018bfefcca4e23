#pragma once

#include "engine/ui/widgets.h"
#include "core/model/enums.h"

namespace plumopal {

class AchievementViewsManager;
class DeeplinkBonusWindow;
class HudMap;
class MainMenu;
class NeedBar;

/// The template of the heads-up display.
void BuildMainUi(Object& hud);

/// `name` names its icon and, with "Btn" and "Fill" added, its button and its fill.
NeedBar& AddNeedBar(UiParent parent, ENeedType need, const std::string& name, const std::string& popUpName);
/// The three counters of money, at the top of the parent.
Object& AddWallet(UiParent parent);
HudMap& AddMap(Object& hud);
/// The settings window, which opens the shelf of cups.
MainMenu& AddSettings(Object& hud, AchievementViewsManager& cups);
/// The window of a link's bonus, which flies its money to the display's wallet.
DeeplinkBonusWindow& AddDeeplinkBonusWindow(Object& hud);
/// Once the map and the button that opens it are there.
void AddMapNotices(Object& hud, HudMap& map);

}  // namespace plumopal
