/*
 * Runs animation state machines: each frame, `UpdateAll` has every enabled animator move on
 * through its state, raise the events it passes, take at most one transition and pose its objects.
 * `Play` and the restart after a deactivation only queue a jump, which the next `Update` carries
 * out in place of advancing, so the state does not change under a running hook or listener.
 * `BindState` works out each state's layers and length at creation, and the later steps rely on
 * them. The graph itself is only read; parameters, times and lean belong to the animator.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/animation/model_clips.h"
#include "engine/base/missing.h"
#include "engine/base/roster.h"
#include "engine/base/run_local.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

/// Every state lasts at least this long, so that its normalised time is defined.
constexpr float kShortestState = 1.0f / 120;

RunLocal<Roster<Animator>> running;

/// A graph that cannot be had is replaced by one that stands still.
std::shared_ptr<const AnimatorGraph> LoadGraph(std::string_view path) {
  if (auto graph = Resources::Load<AnimatorGraph>(path)) return graph;
  // The one state in the list matches the default `start` of 0, so `_state` is a valid index here
  // too.
  return std::make_shared<AnimatorGraph>(AnimatorGraph{.states = {AnimatorGraph::State{}}});
}

bool Holds(const AnimatorGraph::Condition& condition, float value) {
  using Test = AnimatorGraph::Condition::Test;
  switch (condition.test) {
    case Test::Equal: return value == condition.value;
    case Test::NotEqual: return value != condition.value;
    case Test::Less: return value < condition.value;
    case Test::Greater: return value > condition.value;
  }
  return false;
}

}  // namespace

Animator& Animate(Object& object, std::string_view graphPath) { return object.Add<Animator>(graphPath); }

// The initialisers read `_graph` and `_state`, so these must stay declared before the members that
// use them. The queued jump makes the first update enter the start state.
Animator::Animator(std::string_view graphPath)
    : _graphPath(graphPath),
      _graph(LoadGraph(graphPath)),
      _states(_graph->states.size()),
      _state(_graph->start),
      _queued(Jump{_state, 0}) {
  for (const AnimatorGraph::Parameter& parameter : _graph->parameters) _parameters.push_back(parameter.initial);
}

std::optional<std::size_t> Animator::ParameterIndex(std::string_view name) const {
  const std::optional<std::size_t> index = _graph->FindParameter(name);
  if (!index) Missing::Report("animation parameter", _graphPath + ":" + std::string(name));
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (const auto index = ParameterIndex(name)) _parameters[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto index = ParameterIndex(name);
  return index ? _parameters[*index] : 0;
}

void Animator::Play(std::string_view state, float fadeSeconds) {
  if (const auto index = _graph->FindState(state)) {
    // A second call before the update replaces the first, and naming the current state restarts
    // it.
    _queued = Jump{*index, fadeSeconds};
  } else {
    Missing::Report("animation state", _graphPath + ":" + std::string(state));
  }
}

bool Animator::IsInState(std::string_view nameOrTag) const { return _graph->states[_state].Answers(nameOrTag); }

// Lengths are 0 until `OnCreate` has bound the states, so nothing is divided before the first
// entry.
float Animator::NormalizedTime() const { return _hasEntered ? static_cast<float>(_time / _states[_state].length) : 0; }

// A length of 3 at a state speed of 2 gives 1.5; `SetSpeed` has no part in it.
float Animator::StateLength() const { return _states[_state].length / _graph->states[_state].speed; }

// `_hooks` owns the hook while the matching states hold plain pointers to it, so one hook can
// serve several states and is destroyed once.
void Animator::AttachHook(std::string_view nameOrTag, std::unique_ptr<StateHook> hook) {
  bool isUsed = false;
  for (std::size_t i = 0; i < _states.size(); ++i) {
    if (!_graph->states[i].Answers(nameOrTag)) continue;
    _states[i].hooks.push_back(hook.get());
    isUsed = true;
  }
  if (!isUsed) Missing::Report("animation state", _graphPath + ":" + std::string(nameOrTag));
  _hooks.push_back(std::move(hook));
}

void Animator::OnEvent(Lifetime& owner, std::string name, std::function<void()> listener) const {
  _events.Subscribe(owner, [name = std::move(name), listener = std::move(listener)](const std::string& event) {
    if (event == name) listener();
  });
}

std::optional<Property> Animator::FindProperty(std::string_view name) {
  constexpr std::string_view kPrefix = "parameter.";
  const auto index = name.starts_with(kPrefix) ? _graph->FindParameter(name.substr(kPrefix.size())) : std::nullopt;
  if (!index) return std::nullopt;
  // The pointer holds for the animator's life, because `_parameters` does not grow after the
  // constructor.
  float* parameter = &_parameters[*index];
  return Property{[parameter] { return *parameter; }, [parameter](float value) { *parameter = value; }};
}

void Animator::OnCreate() {
  for (std::size_t i = 0; i < _states.size(); ++i) BindState(_graph->states[i], _states[i]);
}

void Animator::BindState(const AnimatorGraph::State& state, BoundState& bound) {
  const ModelClips* model = Owner().GetInParents<ModelClips>();
  bound.length = std::max(state.length, kShortestState);
  // At least one layer, so that a state made of curves alone has somewhere to bind them.
  bound.layers.resize(std::max<std::size_t>(state.clips.size(), 1));
  for (std::size_t i = 0; i < state.clips.size(); ++i) {
    const std::shared_ptr<const Clip> clip = model ? model->Find(state.clips[i]) : nullptr;
    if (!clip) {
      Missing::Report("animation clip", _graphPath + ":" + state.clips[i]);
      // The layer keeps its place without the clip's tracks, so that the clips after it still line
      // up with their blend weights.
      continue;
    }
    bound.clips.push_back(clip);
    bound.length = std::max(bound.length, clip->length);
    _poser.Bind(Owner(), clip->tracks, bound.layers[i]);
  }
  for (Poser::Layer& layer : bound.layers) _poser.Bind(Owner(), state.curves, layer);
}

void Animator::OnEnable() { running->Add(*this); }

void Animator::OnDisable() {
  running->Remove(*this);
  // Disabling the component alone keeps its place in the state. After a deactivation the old
  // state's exit hooks wait too: they run when the next update makes this jump.
  if (!Owner().IsActiveInHierarchy()) _queued = Jump{_graph->start, 0};
}

void Animator::UpdateAll() {
  running->ForEach([](Animator& animator) { animator.Update(); });
}

void Animator::Update() {
  const float delta = Time::Delta(_graph->usesRealTime ? Time::Base::Real : Time::Base::Game) * _speed;
  if (_queued) {
    // A state entered here starts at time 0, without this frame's delta.
    Enter(*std::exchange(_queued, std::nullopt));  // NOLINT(bugprone-unchecked-optional-access): checked above
  } else {
    Advance(delta);
  }
  // This follows a queued jump too, so a state just entered can be left again in the same frame.
  if (const std::optional<Jump> jump = TakeTransition()) Enter(*jump);
  ShowPose(delta);
  for (StateHook* hook : _states[_state].hooks) hook->OnStateUpdate(*this);
}

void Animator::Advance(float delta) {
  const AnimatorGraph::State& state = _graph->states[_state];
  _time += delta * state.speed;
  // Fades follow the animator's speed but not the state's.
  _fadeTime += delta;
  // Catches up on all events that have come due. With events at 0.5 and 1.5 in a loop of length 2,
  // a `_nextEvent` of 3 means the second event of round 1, due at 3.5. Without a loop it stops
  // after the last event.
  while (!state.events.empty() && (state.loops || _nextEvent < state.events.size())) {
    const std::size_t round = _nextEvent / state.events.size();
    const ClipEvent& event = state.events[_nextEvent % state.events.size()];
    if (static_cast<double>(round) * _states[_state].length + event.time > _time) break;
    ++_nextEvent;
    _events.Raise(event.name);
  }
}

std::optional<Animator::Jump> Animator::TakeTransition() {
  const auto holds = [this](const AnimatorGraph::Condition& each) { return Holds(each, _parameters[each.parameter]); };
  for (const AnimatorGraph::Transition& transition : _graph->transitions) {
    // An empty list of conditions holds, so the exit time alone can decide. An exit time of 0.75
    // in a state of length 2 is reached at 1.5.
    if (NormalizedTime() < transition.exitTime || !std::ranges::all_of(transition.conditions, holds)) continue;
    if (std::ranges::find(transition.from, _state) == transition.from.end()) continue;
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
      // Only the transition that is taken uses up its triggers; those of a transition passed over
      // stay set.
      if (_graph->parameters[condition.parameter].isTrigger) _parameters[condition.parameter] = 0;
    }
    return Jump{transition.to, transition.fade};
  }
  return std::nullopt;
}

void Animator::Enter(const Jump& jump) {
  if (std::exchange(_hasEntered, true)) {
    // The state that is left gets to show how far it came, for the fade to start from and for a pose that is kept.
    ShowPose(0);
    // This comes before `_state` changes, so that `IsInState` still answers for the state being
    // left.
    for (StateHook* hook : _states[_state].hooks) hook->OnStateExit(*this);
  }
  _state = jump.state;
  _time = 0;
  _nextEvent = 0;
  _fadeLength = jump.fade;
  _fadeTime = 0;
  _poser.Switch(_states[_state].layers, _graph->states[_state].keepsPose);
  for (StateHook* hook : _states[_state].hooks) hook->OnStateEnter(*this);
}

void Animator::ShowPose(float delta) {
  const AnimatorGraph::State& state = _graph->states[_state];
  const BoundState& bound = _states[_state];
  std::array<float, 5> weights{1};
  if (const auto& blend = state.blend) {
    const Vec2 asked = Vec2(_parameters[blend->xParameter], _parameters[blend->yParameter]) / blend->reach;
    // With a lag of 0.1, a frame of 0.02 covers a fifth of the way that remains. Without a lag the
    // lean goes straight to the parameters.
    _lean = Lerp(_lean, glm::clamp(asked, -1.0f, 1.0f), blend->lag > 0 ? delta / blend->lag : 1);
    // In the order of the clips: centre, left, right, down, up. A lean of (0.25, -0.5) gives 0.25,
    // 0, 0.25, 0.5 and 0.
    weights = {1 - std::abs(_lean.x) - std::abs(_lean.y), std::max(-_lean.x, 0.0f), std::max(_lean.x, 0.0f),
               std::max(-_lean.y, 0.0f), std::max(_lean.y, 0.0f)};
  }
  const double time = state.loops ? std::fmod(_time, bound.length) : _time;
  // A fade of length 0 is over at once and must not reach `smoothstep`, whose two edges would then
  // be equal.
  const float fade = _fadeTime >= _fadeLength ? 1 : glm::smoothstep(0.0f, _fadeLength, _fadeTime);
  _poser.Apply(bound.layers, weights, static_cast<float>(time), fade);
}

}  // namespace plumopal
