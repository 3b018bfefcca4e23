#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/animation/poser.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"

namespace plumopal {

class Animator;

/// Code that runs with some states of an animator. A state is left the moment that the fade to the next begins.
class StateHook {
 public:
  virtual ~StateHook() = default;

  virtual void OnStateEnter(Animator& /*animator*/) {}
  /// Every frame in the state, the first included, after the pose has been set.
  virtual void OnStateUpdate(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

/// Plays an `AnimatorGraph` on its object and the objects below it, with the clips of the model that it is part of.
///
/// It takes at most one transition each frame, after the timers and routines. Disabled, it stands still; when its
/// object is activated anew, it starts over with its parameters as they are. An unknown name is reported as missing.
class Animator : public Component {
 public:
  explicit Animator(std::string_view graphPath);

  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value);
  /// Stays set until a transition uses it up or it is reset.
  void SetTrigger(std::string_view name) { SetBool(name, true); }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  float GetFloat(std::string_view name) const;

  /// Starts the state from its beginning at the animator's next update, whatever the transitions say.
  void Play(std::string_view state, float fadeSeconds = 0);

  bool IsInState(std::string_view nameOrTag) const;
  /// The share of the state played so far; it goes on past 1.
  float NormalizedTime() const;
  /// In seconds, at the state's own speed.
  float StateLength() const;

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

  /// Gives every state with that name or tag a share in one new hook.
  template <class Hook, class... Args>
  void AddHook(std::string_view nameOrTag, Args&&... args) {
    AttachHook(nameOrTag, std::make_unique<Hook>(std::forward<Args>(args)...));
  }

  /// Carries the name of each event that a state passes.
  const Event<std::string>& Events() const { return _events; }
  /// Listens to the events of one name until the owner ends.
  void OnEvent(Lifetime& owner, std::string name, std::function<void()> listener) const;

  /// "parameter.NAME".
  std::optional<Property> FindProperty(std::string_view name) override;

  /// The main loop's side: updates every running animator.
  static void UpdateAll();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct BoundState {
    Clips clips;
    std::vector<Poser::Layer> layers;
    std::vector<StateHook*> hooks;
    float length = 0;
  };

  struct Jump {
    std::size_t state;
    float fade;
  };

  std::optional<std::size_t> ParameterIndex(std::string_view name) const;
  void AttachHook(std::string_view nameOrTag, std::unique_ptr<StateHook> hook);
  void BindState(const AnimatorGraph::State& state, BoundState& bound);
  void Update();
  void Advance(float delta);
  std::optional<Jump> TakeTransition();
  void Enter(const Jump& jump);
  void ShowPose(float delta);

  std::string _graphPath;
  std::shared_ptr<const AnimatorGraph> _graph;
  std::vector<float> _parameters;
  std::vector<BoundState> _states;
  std::vector<std::unique_ptr<StateHook>> _hooks;
  Poser _poser;
  Event<std::string> _events;

  std::size_t _state;
  std::optional<Jump> _queued;
  bool _hasEntered = false;
  double _time = 0;            ///< In the state, in the seconds of its clip.
  std::size_t _nextEvent = 0;  ///< Counts on through the rounds of a loop.
  float _fadeLength = 0;
  float _fadeTime = 0;
  Vec2 _lean;  ///< Where a blend stands, -1..1.
  float _speed = 1;
};

/// Adds an animator that plays the graph at that resource path.
Animator& Animate(Object& object, std::string_view graphPath);

}  // namespace plumopal
