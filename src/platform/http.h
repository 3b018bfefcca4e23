#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumopal::platform {

class FileReplacement;

struct HttpHeader {
  std::string name;
  std::string value;
};

enum class HttpMethod { Get, Post };

struct HttpRequest {
  /// http or https; so are the redirects that are followed.
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::vector<HttpHeader> headers;
  /// What a post sends.
  std::string body;
  /// The request fails as a network error after this long without progress.
  double stallSeconds = 5;
  /// The most that an answer kept in memory may hold.
  std::size_t maxBodyBytes = std::size_t{32} << 20;
  /// When set, the body of a 2xx answer goes here and not to memory. Leave it alone until the request is done or
  /// cancelled, then commit it or drop it.
  std::shared_ptr<FileReplacement> sink;
};

enum class HttpError {
  None,
  Network,  ///< Offline, no connection, a bad certificate, a stall, or an answer cut short.
  Status,   ///< The server answered 400 or above.
  Invalid,  ///< The address or a header was refused, and nothing was sent.
  Storage,  ///< The answer was too large for memory, or the sink failed.
};

struct HttpResponse {
  HttpError error = HttpError::None;
  /// For the log. Never holds a header's value.
  std::string errorText;
  /// 0 when no answer came.
  int status = 0;
  std::vector<HttpHeader> headers;
  std::string body;
  /// The bytes of the body that arrived, in memory or in the sink.
  std::uint64_t receivedBytes = 0;

  bool Ok() const { return error == HttpError::None; }
  /// Names are compared without regard to case.
  std::optional<std::string> Header(std::string_view name) const;
};

/// One request. Destroying it cancels the request, unless it was detached.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool IsDone() const = 0;
  /// The share of the answer received, 0 to 1; 0 while its length is unknown.
  virtual float Progress() const = 0;
  /// Only once IsDone.
  virtual const HttpResponse& Response() const = 0;
  /// Lets the request run to its end after this handle is gone.
  virtual void Detach() = 0;
};

/// Requests run by themselves, also while the game is in the background; their owners poll for the result.
class Http {
 public:
  virtual ~Http() = default;

  /// Whether the device has a network at all.
  virtual bool IsReachable() const = 0;
  [[nodiscard]] virtual std::unique_ptr<HttpTransfer> Start(HttpRequest request) = 0;
  /// The requests that are neither done nor cancelled, detached ones included.
  virtual int RequestsUnderWay() const = 0;
  /// Blocks until no request is under way, for at most `seconds` of real time.
  virtual void Drain(double seconds) = 0;
};

/// Whether the text is an http or https address with a host and without blanks or control characters.
bool IsWebAddress(std::string_view url);

/// A transfer that is over before it began.
std::unique_ptr<HttpTransfer> FailedTransfer(HttpError error, std::string errorText);

}  // namespace plumopal::platform
