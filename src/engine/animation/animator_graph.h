#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace plumopal {

/// An animation state machine as its file describes it; docs/animation.md gives the format.
struct AnimatorGraph {
  static constexpr std::string_view kKind = "animator";
  static std::shared_ptr<AnimatorGraph> Import(const std::string& path);

  struct Parameter {
    std::string name;
    bool isTrigger = false;
    float initial = 0;  ///< Booleans are 0 and 1.
  };

  struct Condition {
    enum class Test { Equal, NotEqual, Less, Greater };

    std::size_t parameter = 0;
    Test test = Test::NotEqual;
    float value = 0;
  };

  /// Leans a state's clip towards four others as two parameters say.
  struct Blend {
    std::size_t xParameter = 0;
    std::size_t yParameter = 0;
    Vec2 reach{1, 1};  ///< The parameters' values at which the right and the upper clip show in full.
    float lag = 0;     ///< Seconds in which the pose covers most of the way to the parameters.
  };

  struct State {
    /// Whether this is the state's name or one of its tags.
    bool Answers(std::string_view nameOrTag) const;

    std::string name;
    std::vector<std::string> tags;
    /// Names of the model's clips: none, one, or with a blend five (centre, left, right, down, up).
    std::vector<std::string> clips;
    std::optional<Blend> blend;
    std::vector<Track> curves;
    std::vector<ClipEvent> events;
    float length = 0;  ///< In seconds; a longer clip makes the state longer.
    float speed = 1;
    bool loops = false;
    bool keepsPose = false;  ///< What it does not drive stays as it was, instead of going back to rest.
  };

  struct Transition {
    std::vector<std::size_t> from;
    std::size_t to = 0;
    std::vector<Condition> conditions;
    float exitTime = 0;  ///< The normalised time that the state must have reached.
    float fade = 0;      ///< In seconds.
  };

  std::optional<std::size_t> FindParameter(std::string_view name) const;
  std::optional<std::size_t> FindState(std::string_view name) const;

  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;  ///< The first that holds is taken.
  std::size_t start = 0;
  bool usesRealTime = false;
};

}  // namespace plumopal
