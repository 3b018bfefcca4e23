#pragma once

namespace plumopal {

class CrossingShow;
class Object;

/// Brings the room's crossing machine to life.
CrossingShow& AddCrossingMachine(Object& room);

}  // namespace plumopal
