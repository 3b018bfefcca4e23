/*
 * Holds the parts of HTTP that need no network: header lookup, the address check, and a transfer
 * that has already failed. Header names and schemes share one ASCII case folding that does not
 * depend on the locale. A refused request comes back through the same interface as a real one, so
 * its owner polls it in the usual way and finds it done at once.
 */
#include "platform/http.h"

#include <algorithm>

namespace plumopal::platform {
namespace {

char Lower(char letter) { return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter; }

bool EqualButForCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

class Failure final : public HttpTransfer {
 public:
  explicit Failure(HttpResponse response) : _response(std::move(response)) {}

  bool IsDone() const override { return true; }
  float Progress() const override { return 0; }
  const HttpResponse& Response() const override { return _response; }
  void Detach() override {}

 private:
  HttpResponse _response;
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  // When a header is repeated, the first one wins.
  for (const HttpHeader& header : headers) {
    if (EqualButForCase(header.name, name)) return header.value;
  }
  return std::nullopt;
}

bool IsWebAddress(std::string_view url) {
  constexpr std::string_view kAfterScheme = "://";
  const std::size_t schemeEnd = url.find(kAfterScheme);
  if (schemeEnd == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, schemeEnd);
  const std::string_view rest = url.substr(schemeEnd + kAfterScheme.size());
  const bool hasHost = !rest.empty() && rest.find_first_of("/?#") != 0;
  // Bytes are compared as unsigned, so those of UTF-8 text, 0x80 and above, do not count as
  // control characters.
  return (EqualButForCase(scheme, "http") || EqualButForCase(scheme, "https")) && hasHost &&
         std::ranges::none_of(rest, [](unsigned char byte) { return byte <= ' ' || byte == '\x7f'; });
}

std::unique_ptr<HttpTransfer> FailedTransfer(HttpError error, std::string errorText) {
  return std::make_unique<Failure>(HttpResponse{.error = error, .errorText = std::move(errorText)});
}

}  // namespace plumopal::platform
