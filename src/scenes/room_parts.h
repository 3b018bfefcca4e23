#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scenes.h"

// What the rooms of the house have in common.
namespace plumopal {

class Animator;
class AudioClip;
class Camera;
class CameraController;
class InputController;

/// A scene that has the room's model and the pet loaded before it is built.
SceneDefinition DefineRoom(std::string sceneName, std::string model, Template build);

/// A camera at the room's "cameraAnchor" that the player can turn as far as the anchor's properties say.
CameraController& AddTurningCamera(Object& room);
/// A camera at the room's "cameraAnchor" that stays where it is put.
Camera& AddStillCamera(Object& room);

/// "door_open" is Sounds/Home/door_open.
std::shared_ptr<const AudioClip> HomeSound(std::string_view name);
/// Starts Music/`name` as the room opens.
void AddMusic(Object& room, std::string_view name);

/// Makes a node with a collider something to tap; with a `HomeSound`, each tap plays it.
InputController& HotSpot(Object& node, std::string_view sound = {});
/// Animates a prop with Animators/Home/`graph`, each of whose events names a `HomeSound`.
Animator& AnimateProp(Object& prop, std::string_view graph);

}  // namespace plumopal
