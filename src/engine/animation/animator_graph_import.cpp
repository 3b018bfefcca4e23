/*
 * Turns a JSON file into an `AnimatorGraph` in which references to states and parameters have
 * become indices, while clips stay names. `Import` parses the text and hands it to a
 * `GraphReader`, which fills the graph in an order where each part finds what it refers to. An
 * unknown key, name or ease and an unusable number throw, so a faulty file yields no half-read
 * graph. Only a file that cannot be read gives null instead.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/animation/animator_graph.h"
#include "engine/resources/resources.h"

namespace plumopal {
namespace {

using Json = nlohmann::json;
using Graph = AnimatorGraph;

// Turns an empty lookup into an error that names what was sought, so that callers can use the
// result unchecked.
template <class T>
T Required(std::optional<T> value, const std::string& what) {
  if (!value) throw std::runtime_error("there is no " + what);
  return *std::move(value);
}

/// A misspelt key would otherwise be a motion that silently never happens.
void AllowOnly(const Json& object, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : object.items()) {
    if (std::ranges::find(keys, key) == keys.end()) throw std::runtime_error("unknown key \"" + key + "\"");
  }
}

/// Null, which has no items, when the key is absent.
const Json& Optional(const Json& object, const char* key) {
  // Static, because the function returns a reference that must outlive the call.
  static const Json none;
  return object.contains(key) ? object.at(key) : none;
}

// An explicit null counts as absent too. The check catches a number such as 1e39, which fits the
// parser's double but not a float.
float Number(const Json& json, float absent = 0) {
  const float number = json.is_null() ? absent : json.get<float>();
  if (!std::isfinite(number)) throw std::runtime_error("a number is too large");
  return number;
}

Ease ReadEase(const std::string& name) {
  static const std::map<std::string, Ease> eases{{"linear", Ease::Linear}, {"step", Ease::Step},
                                                 {"smooth", Ease::Smooth}, {"in", Ease::In},
                                                 {"out", Ease::Out},       {"back", Ease::Back}};
  if (!eases.contains(name)) throw std::runtime_error("unknown ease \"" + name + "\"");
  return eases.at(name);
}

// Splits the address at its first colon into target and property; without a colon the target is
// empty. A bare number becomes a single key, and each number fills all four components of the
// value.
Track ReadCurve(const std::string& address, const Json& keys) {
  const std::size_t colon = address.find(':');
  Track track{.target = colon == std::string::npos ? "" : address.substr(0, colon),
              .property = colon == std::string::npos ? address : address.substr(colon + 1)};
  if (keys.is_number()) track.keys.push_back({.value = Vec4(Number(keys))});
  if (keys.is_array()) {
    for (const Json& key : keys) {
      // A key is a time, a value and, if wanted, an ease.
      const Ease ease = key.size() > 2 ? ReadEase(key.at(2)) : Ease::Smooth;
      track.keys.push_back({Number(key.at(0)), Vec4(Number(key.at(1))), ease});
    }
  }
  // Two keys may share a time. Anything that is neither a number nor a list leaves no keys and is
  // refused here as well.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time)) {
    throw std::runtime_error("the curve \"" + address + "\" needs keys in order of time");
  }
  return track;
}

// Reads one graph from one parsed file. It keeps only a reference to the JSON, which must outlive
// it.
class GraphReader {
 public:
  explicit GraphReader(const Json& file) : _file(file), _fade(Number(Optional(file, "fade"))) {}

  // The order matters: blends look up parameters, and `start` and the transitions look up states.
  // To be called once, since the finished graph is moved out.
  Graph Read() {
    AllowOnly(_file, {"parameters", "states", "transitions", "start", "fade", "realTime", "clipEvents"});
    _graph.usesRealTime = _file.value("realTime", false);
    if (_file.contains("clipEvents")) {
      const std::string path = _file.at("clipEvents");
      _clipEvents = Json::parse(Required(Resources::ReadFile(path, {".json"}), "file " + path));
    }
    for (const auto& [name, initial] : Optional(_file, "parameters").items()) {
      // Any other string is no number and throws; true and false read as 1 and 0.
      const bool isTrigger = initial == "trigger";
      _graph.parameters.push_back({name, isTrigger, isTrigger ? 0 : Number(initial)});
    }
    for (const auto& [name, state] : _file.at("states").items()) _graph.states.push_back(ReadState(name, state));
    _graph.start = StateIndex(_file.at("start"));
    for (const Json& transition : Optional(_file, "transitions")) {
      _graph.transitions.push_back(ReadTransition(transition));
    }
    // A second pass over the states, because "then" may name one that the first pass had not read
    // yet. These transitions come last in the list, so a written one that holds in the same frame
    // goes first.
    for (const auto& [name, state] : _file.at("states").items()) {
      if (!state.contains("then")) continue;
      // With no conditions and an exit time of 1, it is taken once the state has played through.
      _graph.transitions.push_back(
          {.from = {StateIndex(name)}, .to = StateIndex(state.at("then")), .exitTime = 1, .fade = _fade});
    }
    return std::move(_graph);
  }

 private:
  std::size_t StateIndex(const std::string& name) const { return Required(_graph.FindState(name), "state " + name); }

  std::size_t ParameterIndex(const std::string& name) const {
    return Required(_graph.FindParameter(name), "parameter " + name);
  }

  Graph::State ReadState(const std::string& name, const Json& json) const {
    AllowOnly(json, {"clip", "blend", "curves", "events", "length", "speed", "loop", "keep", "tags", "then"});
    Graph::State state{.name = name,
                       .length = Number(Optional(json, "length")),
                       .speed = Number(Optional(json, "speed"), 1),
                       .loops = json.value("loop", false),
                       .keepsPose = json.value("keep", false)};
    // `StateLength` divides by the speed, and at 0 the state's time would stand still.
    if (state.speed <= 0) throw std::runtime_error("the speed of " + name + " is not above 0");
    for (const Json& tag : Optional(json, "tags")) state.tags.push_back(tag);
    if (json.contains("clip")) {
      state.clips.push_back(json.at("clip"));
      // Only the state's main clip brings its events along; the four side clips of a blend add
      // none.
      ReadEvents(Optional(_clipEvents, state.clips.front().c_str()), state);
      // `ReadBlend` appends the side clips, so the centre clip must already be in front.
      if (json.contains("blend")) ReadBlend(json.at("blend"), state);
    }
    ReadEvents(Optional(json, "events"), state);
    for (const auto& [address, keys] : Optional(json, "curves").items()) {
      state.curves.push_back(ReadCurve(address, keys));
      // The last key is the latest, as `ReadCurve` insists on their order. A curve that ends at
      // 1.5 stretches a state of length 1 to 1.5.
      state.length = std::max(state.length, state.curves.back().keys.back().time);
    }
    return state;
  }

  // Runs for the clip's events and again for the state's own, adding to the same list.
  static void ReadEvents(const Json& events, Graph::State& state) {
    for (const Json& event : events) {
      state.events.push_back({Number(event.at("time")), event.at("name")});
      // Keeps each event within the state's length, so that in a loop it falls in its own round.
      state.length = std::max(state.length, state.events.back().time);
    }
    // `Animator::Advance` stops at the first event that is not due, so they must be in order of
    // time. The stable sort keeps a clip's event ahead of the state's own at the same time.
    std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
  }

  void ReadBlend(const Json& json, Graph::State& state) const {
    AllowOnly(json, {"x", "y", "reach", "lag", "left", "right", "down", "up"});
    // `Animator::ShowPose` lists its weights in this same order, after the centre.
    for (const char* side : {"left", "right", "down", "up"}) state.clips.push_back(json.at(side));
    const Vec2 reach(Number(json.at("reach").at(0)), Number(json.at("reach").at(1)));
    // The parameters are divided by the reach. A negative reach is allowed and turns its axis
    // round.
    if (reach.x == 0 || reach.y == 0) throw std::runtime_error("a blend's reach is 0");
    state.blend = {ParameterIndex(json.at("x")), ParameterIndex(json.at("y")), reach, Number(Optional(json, "lag"))};
  }

  Graph::Transition ReadTransition(const Json& json) const {
    AllowOnly(json, {"from", "to", "when", "exitTime", "fade"});
    Graph::Transition transition{.to = StateIndex(json.at("to")),
                                 .exitTime = Number(Optional(json, "exitTime")),
                                 .fade = Number(Optional(json, "fade"), _fade)};
    bool hasTrigger = false;
    for (const Json& text : Optional(json, "when")) {
      transition.conditions.push_back(ReadCondition(text));
      // One trigger among the conditions is enough to let the transition lead back into its own
      // state.
      hasTrigger |= _graph.parameters[transition.conditions.back().parameter].isTrigger;
    }
    transition.from = ReadSources(Optional(json, "from"));
    // Without a trigger to use up, it would start its own goal again on every frame.
    if (!hasTrigger) std::erase(transition.from, transition.to);
    return transition;
  }

  // Gives the states that the names or tags cover, or every state when "from" is absent. A single
  // string works like a list of one.
  std::vector<std::size_t> ReadSources(const Json& from) const {
    // Checks each name first, since the collecting loop below would pass over one that matches
    // nothing.
    for (const Json& name : from) {
      const auto answers = [&name](const Graph::State& state) { return state.Answers(name.get<std::string>()); };
      if (std::ranges::none_of(_graph.states, answers)) throw std::runtime_error("there is no state " + name.dump());
    }
    std::vector<std::size_t> sources;
    // Going by state lists each one once, even if both its name and a tag of it are given.
    for (std::size_t i = 0; i < _graph.states.size(); ++i) {
      const auto isMeant = [&](const Json& name) { return _graph.states[i].Answers(name.get<std::string>()); };
      if (from.is_null() || std::any_of(from.begin(), from.end(), isMeant)) sources.push_back(i);
    }
    return sources;
  }

  /// "Name", "!Name" or "Name == 2".
  Graph::Condition ReadCondition(const std::string& text) const {
    using Test = Graph::Condition::Test;
    if (text.starts_with('!')) return {ParameterIndex(text.substr(1)), Test::Equal, 0};
    // Without a space the whole text is taken for a parameter's name, so "Name==2" fails as an
    // unknown parameter.
    if (text.find(' ') == std::string::npos) return {ParameterIndex(text), Test::NotEqual, 0};

    static const std::map<std::string, Test> tests{
        {"==", Test::Equal}, {"!=", Test::NotEqual}, {"<", Test::Less}, {">", Test::Greater}};
    std::string name;
    std::string test;
    float value = 0;
    // The three parts are told apart by spaces: "Speed > 0.5" gives the name, the test `Greater`
    // and 0.5.
    if (!(std::istringstream(text) >> name >> test >> value) || !tests.contains(test)) {
      throw std::runtime_error("cannot read the condition \"" + text + "\"");
    }
    return {ParameterIndex(name), tests.at(test), value};
  }

  const Json& _file;
  const float _fade;
  Json _clipEvents;
  Graph _graph;
};

}  // namespace

std::shared_ptr<AnimatorGraph> AnimatorGraph::Import(const std::string& path) {
  const std::optional<std::string> text = Resources::ReadFile(path, {".json"});
  if (!text) return nullptr;
  // The parsed JSON is a temporary that lasts to the end of this statement, long enough for the
  // reader that refers to it.
  return std::make_shared<AnimatorGraph>(GraphReader(Json::parse(*text)).Read());
}

}  // namespace plumopal
