/*
 * Finds a graph's states and parameters by name and gives their indices, the form in which
 * transitions, conditions and blends refer to them.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>

namespace plumopal {
namespace {

// The first match wins, so a later entry of the same name is not found.
template <class Named>
std::optional<std::size_t> IndexOf(const std::vector<Named>& list, std::string_view name) {
  const auto match = std::ranges::find(list, name, &Named::name);
  if (match == list.end()) return std::nullopt;
  return match - list.begin();
}

}  // namespace

bool AnimatorGraph::State::Answers(std::string_view nameOrTag) const {
  return name == nameOrTag || std::ranges::find(tags, nameOrTag) != tags.end();
}

std::optional<std::size_t> AnimatorGraph::FindParameter(std::string_view name) const {
  return IndexOf(parameters, name);
}

std::optional<std::size_t> AnimatorGraph::FindState(std::string_view name) const { return IndexOf(states, name); }

}  // namespace plumopal
