#pragma once

namespace plumopal {

class Object;
struct Pet;

/// The room's toothbrush, with its paste.
void AddToothBrush(Object& room, const Pet& pet);

}  // namespace plumopal
