#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/reactive/observable.h"

namespace plumopal {

class AudioClip;
class CameraController;
class Component;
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

// What the parts share.

/// Sounds/MicroGames/`name`.
std::shared_ptr<const AudioClip> MicroGameSound(std::string_view name);
/// A hand in a strip along the bottom of the screen, `height` high, that shows the game's swipe until the first touch
/// of each showing. `gesture` is its animation.
void AddSwipeHint(Object& game, float height, std::string_view gesture);
/// Calls `react` at each point of `score`, the panel's, while `reactor` runs. The panel's scores are the shown game's,
/// so a game that is away neither reacts nor keeps a reaction for its next showing.
void OnPoint(const Observable<int>& score, Component& reactor, std::function<void()> react);

}  // namespace plumopal
