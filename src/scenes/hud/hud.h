#pragma once

#include "engine/ui/widgets.h"
#include "core/model/enums.h"

namespace plumopal {

class HudMap;
class NeedBar;

/// The template of the heads-up display.
void BuildMainUi(Object& hud);

NeedBar& AddNeedBar(UiParent parent, std::string name, ENeedType need, const std::string& icon);
HudMap& AddMap(Object& hud);

}  // namespace plumopal
