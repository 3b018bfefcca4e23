#pragma once

#include <string>
#include <string_view>

namespace plumopal {

/// Takes the first character off a text that is not empty. An invalid byte is taken alone and gives U+FFFD.
char32_t TakeUtf8(std::string_view& text);

void AppendUtf8(std::string& text, char32_t character);

}  // namespace plumopal
