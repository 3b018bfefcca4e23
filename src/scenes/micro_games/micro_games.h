#pragma once

namespace plumopal {

class CameraController;
class MicroGamesUI;
class Object;
class SpeechRepeater;
struct Pet;

/// The living room's three small games, each laid out in the room's own frame on a model of its own, and the panel
/// that shows one of them at a time. The games' roots stay inactive until the panel shows them.
MicroGamesUI& AddMicroGames(Object& scene, Object& room, const Pet& pet, SpeechRepeater& talkBack,
                            CameraController& camera);

// Its parts, one file each.

struct MicroGameRoots {
  Object& shooter;
  Object& tennis;
  Object& guitar;
};

/// On an overlay canvas of its own, hidden until the slot machine opens it.
MicroGamesUI& AddPanel(Object& scene, const MicroGameRoots& roots, Object& room, CameraController& camera);
void AddShooter(Object& shooter, MicroGamesUI& panel);
void AddTennis(Object& tennis, MicroGamesUI& panel);
void AddGuitar(Object& guitar, const Pet& pet, SpeechRepeater& talkBack);

}  // namespace plumopal
