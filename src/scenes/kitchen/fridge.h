#pragma once

namespace plumopal {

class Camera;
class FridgeController;
class Object;

/// Brings the room's fridge to life: its door, its shelves, and the camera's way to it.
FridgeController& AddFridge(Object& room, Camera& camera);

}  // namespace plumopal
