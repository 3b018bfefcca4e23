/*
 * Checks the address before handing it to the virtual Launch, whose result becomes Open's own.
 */
#include "platform/browser.h"

#include "platform/http.h"
#include "platform/log.h"

namespace plumopal::platform {

bool Browser::Open(const std::string& url) {
  if (IsWebAddress(url)) return Launch(url);
  Log::Warning("Not opening \"{}\": it is no http or https address", url);
  return false;
}

}  // namespace plumopal::platform
