#pragma once

#include <string>

#include "engine/ui/widgets.h"
#include "farm/greenhouse/genetic_dialogs.h"

// What the greenhouse's dialogs and its tutorial are made of.
namespace plumopal {

/// A flask, named "flask", that rocks and bubbles.
Element& AddFlask(UiParent parent, Vec2 offset = {});
/// The elements "first" and "second", each that far from the middle of the parent.
ParentSeeds AddParents(UiParent parent, float distance);
/// The element "result": a seed bag. Returns the picture on it.
Image& AddResultBag(UiParent parent, std::string sprite = {});
/// The element "flash": a ball of light, for an animator to swell.
void AddFlash(UiParent parent);

}  // namespace plumopal
