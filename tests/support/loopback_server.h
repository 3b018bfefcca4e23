#pragma once

#include <latch>
#include <memory>
#include <string>
#include <vector>

#include "platform/http.h"

namespace plumopal::test {

/// How a LoopbackServer answers.
struct Reply {
  enum class Ending {
    Complete,
    Stall,   ///< Sends the first half of the body, then nothing more.
    HangUp,  ///< Sends the first half of the body and closes the connection.
    Silent,  ///< Sends nothing at all.
  };

  int status = 200;
  std::string body;
  std::vector<platform::HttpHeader> headers;
  Ending ending = Ending::Complete;
  /// When set, nothing is sent until it is counted down (or the server stops), so a test can look at what waits.
  std::shared_ptr<std::latch> heldUntil;
};

struct SeenRequest {
  std::string method;
  std::string path;
  /// The text after the "?", or empty.
  std::string query;
  std::vector<platform::HttpHeader> headers;
  std::string body;

  /// Empty when it was not sent. The name must match in case too.
  std::string Header(const std::string& name) const;
};

/// A real HTTP server on a free port of 127.0.0.1. A path that was given no reply answers 404.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();

  /// "http://127.0.0.1:PORT" followed by `path`.
  std::string Url(const std::string& path = "") const;
  /// Sets the reply to gets and posts of `path` from now on.
  void Answer(const std::string& path, Reply reply);
  /// In order of arrival; only those of `path` when one is given.
  std::vector<SeenRequest> Requests(const std::string& path = "") const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};

}  // namespace plumopal::test
