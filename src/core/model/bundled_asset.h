#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plumopal {

/// The resource path in an address that names one of the game's own assets: "Cartoons/s1e1" for
/// "asset:Cartoons/s1e1". Nothing for any other address, and for a path that could leave the asset folder.
std::optional<std::string> BundledAssetPath(std::string_view url);

}  // namespace plumopal
