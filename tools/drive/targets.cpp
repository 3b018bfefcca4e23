/*
 * Turns a written target into a point to press, and lists the press targets of the screen under
 * names that can be written back. TryLocate first reads the text as coordinates, then as a path
 * whose steps each narrow the matches of the step before. ListTargets numbers namesakes with the
 * same search, so both agree on what "name#1" means. Points are kept from the bottom left inside
 * and flipped where they meet the "X,Y" form.
 */
#include "drive/targets.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <memory>
#include <ranges>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/system/application.h"
#include "engine/ui/element.h"
#include "engine/ui/screen_survey.h"
#include "drive/driver.h"

namespace plumopal::drive {
namespace {

// `object` is the one that answered to the name, even when `point` belongs to a part below it; the
// ancestor checks and the numbering in ListTargets rely on that.
struct Match {
  Object* object;
  Vec2 point;
  bool takesPress;
};

/// Between pixels from the top left and pixels from the bottom left, either way.
Vec2 Flipped(Vec2 point) { return {point.x, Application::ScreenSize().y - point.y}; }

// The whole text has to be a number: "2" parses, while "2x" and an empty text give nothing.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// On a screen 800 pixels high, "100,50" becomes (100, 750). A text with a comma that is not two
// numbers gives nothing, and TryLocate goes on to treat it as a name.
std::optional<Vec2> ParsePoint(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const auto x = Parse<float>(text.substr(0, comma));
  const auto y = Parse<float>(text.substr(comma + 1));
  // False for a NaN too.
  const auto isNear = [](float value) { return std::abs(value) < 1e6f; };
  if (!x || !y || !isNear(*x) || !isNear(*y)) return std::nullopt;
  return Flipped({*x, *y});
}

bool IsOfClass(const Component& component, std::string_view name) {
  // A mangled name spells its identifiers out, so this search rules out most classes without the
  // cost of demangling.
  const char* mangled = typeid(component).name();
  if (std::string_view(mangled).find(name) == std::string_view::npos) return false;
  const std::unique_ptr<char, decltype(&std::free)> full(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                         std::free);
  // The "::" makes the last part match whole: "Button" finds ui::Button but not ui::BigButton. A
  // failed demangling gives null and counts as no match.
  return full && std::string_view(full.get()).ends_with(fmt::format("::{}", name));
}

bool Answers(const Object& object, std::string_view name) {
  return object.Name() == name || object.Tag() == name ||
         std::ranges::any_of(object.Components(), [name](const auto& each) { return IsOfClass(*each, name); });
}

bool IsBelowAny(const Object& object, const std::vector<Match>& ancestors) {
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (std::ranges::find(ancestors, above, &Match::object) != ancestors.end()) return true;
  }
  return false;
}

/// For an object of the scene with no shape of its own, such as an anchor.
std::optional<Vec2> ProjectedPosition(const Object& object) {
  const Camera* camera = Camera::Main();
  if (!camera || object.Get<Element>()) return std::nullopt;
  const Vec3 point = camera->WorldToScreen(object.Position());
  if (point.z <= 0 || !Rect{{}, Application::ScreenSize()}.Contains(Vec2(point))) return std::nullopt;
  return Vec2(point);
}

/// Nothing when the object is not on the screen.
std::optional<Match> Place(Object& object) {
  // A press target anywhere in the subtree wins over the object's own rectangle, so naming a
  // container presses what is inside it.
  for (Object* part : object.Subtree()) {
    if (const auto target = FindPressTarget(*part)) return Match{&object, target->point, true};
  }
  if (const auto rect = ScreenRectOf(object)) return Match{&object, rect->Center(), false};
  if (const auto point = ProjectedPosition(object)) return Match{&object, *point, false};
  return std::nullopt;
}

/// The matches of one step of a path, "name" or "name#2", below those of the step before.
std::vector<Match> Narrow(std::string_view step, const std::optional<std::vector<Match>>& ancestors) {
  // A suffix that is no number stays part of the name: "slot#2" is index 2 of "slot", while
  // "slot#b" is looked up as it stands.
  const std::size_t hash = step.rfind('#');
  const auto index = hash == std::string_view::npos ? std::nullopt : Parse<std::size_t>(step.substr(hash + 1));
  const std::string_view name = index ? step.substr(0, hash) : step;
  if (name.empty()) return {};

  std::vector<Match> matches;
  for (Object* object : World::Current().ActiveObjects()) {
    if (!Answers(*object, name) || (ancestors && !IsBelowAny(*object, *ancestors))) continue;
    if (const auto match = Place(*object)) matches.push_back(*match);
  }
  // This has to come before the index is applied, since the index counts matches with those that
  // take a press first. Being stable, it keeps the hierarchy's order within both groups.
  std::ranges::stable_partition(matches, &Match::takesPress);
  if (!index) return matches;
  if (*index >= matches.size()) return {};
  return {matches[*index]};
}

}  // namespace

std::optional<Vec2> TryLocate(std::string_view target) {
  if (const auto point = ParsePoint(target)) return point;
  // No value means that the first step searches everywhere, whereas an empty list means that a
  // step found nothing, so no later step can match. An empty target has no steps and leaves this
  // without a value.
  std::optional<std::vector<Match>> matches;
  for (const auto step : std::views::split(target, '/')) {
    matches = Narrow(std::string_view(step.begin(), step.end()), matches);
  }
  if (!matches || matches->empty()) return std::nullopt;
  return matches->front().point;
}

Vec2 Locate(std::string_view target) {
  if (const auto point = TryLocate(target)) return *point;
  throw DriverError(fmt::format("there is no \"{}\" on the screen", target));
}

std::vector<Target> ListTargets() {
  std::vector<Target> targets;
  std::map<std::string, std::vector<Match>> namesakes;
  for (const PressTarget& target : PressTargets()) {
    std::string name = target.object->Name();
    // Kept by bare name, so that many targets of one name cost a single search of the world.
    if (!namesakes.contains(name)) namesakes[name] = Narrow(name, std::nullopt);
    const std::vector<Match>& matches = namesakes[name];
    // Objects that answer to the name by tag or class count here too, as they do when the name is
    // looked up again. The first match keeps its bare name, the second gets "#1".
    const auto index = std::ranges::find(matches, target.object, &Match::object) - matches.begin();
    if (index > 0) name += fmt::format("#{}", index);
    targets.push_back({std::move(name), Flipped(target.point), target.rect.Size()});
  }
  return targets;
}

}  // namespace plumopal::drive
