#pragma once

#include <string_view>

namespace plumopal {

/// The first run's notice in one language. It is built in, because it shows before any configuration is loaded.
struct StartManagerText {
  /// English for a language that has no notice of its own.
  static const StartManagerText& For(std::string_view languageId);

  std::string_view languageId;
  std::string_view header;
  std::string_view next;
  std::string_view policy;
  /// The address of the privacy policy follows it.
  std::string_view description;
};

}  // namespace plumopal
