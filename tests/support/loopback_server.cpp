/*
 * Serves prepared replies over real connections, with a listener thread accepting them while the
 * test goes on. Each request is first recorded and matched to a reply by path under the mutex,
 * then answered without it. The `closing` latch frees the handlers that are holding or stalling a
 * reply, so that the server can shut down.
 */
#include "support/loopback_server.h"

#include <algorithm>
#include <chrono>
#include <latch>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace plumopal::test {
namespace {

constexpr const char* kHost = "127.0.0.1";

SeenRequest Note(const httplib::Request& request) {
  SeenRequest seen{.method = request.method, .path = request.path, .body = request.body};
  // The query is cut from the raw target: "/a?x=1" gives "x=1".
  if (const std::size_t mark = request.target.find('?'); mark != std::string::npos) {
    seen.query = request.target.substr(mark + 1);
  }
  for (const auto& [name, value] : request.headers) seen.headers.push_back({name, value});
  return seen;
}

}  // namespace

std::string SeenRequest::Header(const std::string& name) const {
  const auto found = std::ranges::find(headers, name, &platform::HttpHeader::name);
  return found == headers.end() ? "" : found->value;
}

struct LoopbackServer::State {
  // Returns a copy of the reply, so a later Answer() cannot change one that is being sent. The
  // request is recorded before any hold, which lets a test see it in Requests() while it waits.
  Reply Receive(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(Note(request));
    const auto found = replies.find(request.path);
    return found == replies.end() ? Reply{.status = 404} : found->second;
  }

  void Send(const Reply& reply, httplib::Response& response) {
    // Polls because a thread cannot block on two latches at once, and either may end the hold.
    while (reply.heldUntil && !reply.heldUntil->try_wait() && !closing.try_wait()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.ending == Reply::Ending::Complete) {
      response.body = reply.body;
    } else if (reply.ending == Reply::Ending::Silent) {
      closing.wait();
    } else {
      // Captures the reply by value: the library calls this after Send has returned, when the
      // caller's reply is gone.
      const auto sendHalf = [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
        // A body of 10 bytes is announced in full but only 5 are written. Returning false then
        // makes the library give up the connection.
        sink.write(reply.body.data(), reply.body.size() / 2);
        if (reply.ending == Reply::Ending::Stall) closing.wait();
        return false;
      };
      response.set_content_provider(reply.body.size(), "application/octet-stream", sendHalf);
    }
  }

  std::mutex mutex;
  std::map<std::string, Reply> replies;
  std::vector<SeenRequest> requests;
  std::latch closing{1};
  httplib::Server server;
  int port = 0;
  // Declared last so that it is destroyed, and thereby joined, first, while the server, latch and
  // mutex it uses still exist.
  std::jthread listener;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
  State& state = *_state;
  const auto handle = [&state](const httplib::Request& request, httplib::Response& response) {
    state.Send(state.Receive(request), response);
  };
  state.server.Get(".*", handle).Post(".*", handle);
  // Stopping waits seconds for a connection that is kept alive.
  state.server.set_keep_alive_max_count(1);
  // The library's default lets two servers share a port, and tests run side by side.
  state.server.set_socket_options([](socket_t) {});
  // Binding here, not on the listener thread, makes the port known to Url() at once and lets a
  // failure throw from the constructor.
  state.port = state.server.bind_to_any_port(kHost);
  if (state.port < 0) throw std::runtime_error("no free port on the loopback interface");
  state.listener = std::jthread([&state] { state.server.listen_after_bind(); });
  // A server that is not yet running ignores stop().
  while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Comes before stop(): a handler still waiting on the latch would keep the listener from
  // finishing.
  _state->closing.count_down();
  _state->server.stop();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://{}:{}{}", kHost, _state->port, path);
}

void LoopbackServer::Answer(const std::string& path, Reply reply) {
  const std::scoped_lock lock(_state->mutex);
  _state->replies[path] = std::move(reply);
}

std::vector<SeenRequest> LoopbackServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(_state->mutex);
  std::vector<SeenRequest> requests = _state->requests;
  // An empty path keeps every request.
  std::erase_if(requests, [&path](const SeenRequest& request) { return !path.empty() && request.path != path; });
  return requests;
}

}  // namespace plumopal::test
