/*
 * Keeps the enabled lightings in the order of enabling and passes a setup's values to a shader
 * program.
 */
#include "engine/render/lighting.h"

#include <vector>

#include "engine/base/run_local.h"
#include "engine/render/color_channel.h"
#include "engine/render/gl_program.h"
#include "engine/render/view.h"

namespace plumopal {
namespace {

RunLocal<std::vector<const Lighting*>> running;

}  // namespace

void Lighting::Setup::Upload(gl::Program& program, const View& view) const {
  // The direction is turned by the view's rotation, so the key light follows the view.
  program.Set("toKey", view.rotation * Normalized(toKey));
  program.Set("keyColor", key);
  program.Set("skyColor", sky);
  program.Set("groundColor", ground);
  program.Set("sceneTint", view.isTinted ? tint : kWhite);
}

// The last one enabled counts: after A and B it is B, and A again once B is disabled. With none,
// the defaults apply.
Lighting::Setup Lighting::Current() { return running->empty() ? Setup{} : running->back()->_settings; }

std::optional<Property> Lighting::FindProperty(std::string_view name) {
  const ColorChannel channel = FindColorChannel(name, "tint");
  if (!channel) return std::nullopt;
  // Both functions hold `this`, so the property must not outlive the component.
  return Property{[=, this] { return _settings.tint.*channel; },
                  [=, this](float value) { _settings.tint.*channel = value; }};
}

void Lighting::OnEnable() { running->push_back(this); }

void Lighting::OnDisable() { std::erase(*running, this); }

}  // namespace plumopal
