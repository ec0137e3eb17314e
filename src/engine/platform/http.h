#pragma once
/// Non-blocking HTTP GET and POST with headers and time-outs.
///
/// Requests run beside the frames and never hold one up: the transfers advance at the end of each frame,
/// and a finished request calls back there. A callback names its owner and is dropped once the owner is
/// gone. Time-outs are in real seconds, also when frames run faster than real time. Only http and https
/// are spoken, and certificates are verified.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

/// What the game asks of a server.
struct HttpRequest {
  /// The time-out of a request that does not set one, in seconds.
  static constexpr float kDefaultTimeout = 10;
  /// The largest answer kept, in bytes; a longer one fails.
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{8} * 1024 * 1024;

  std::string method = "GET";  // "GET" or "POST"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  float timeout = kDefaultTimeout;
  std::size_t maxBytes = kDefaultMaxBytes;
};

/// What came back. A network failure (no connection, time-out, refused, too large) has an error and no
/// status; an answer of the server, also an error status, has a status and no error.
struct HttpResponse {
  long status = 0;
  std::string error;
  std::string body;  // the bytes as they came: text, or an image
  bool NetworkError() const { return !error.empty(); }
  /// Answered with a status from 200 to 299.
  bool Ok() const;
};

/// Identifies a request, for Cancel.
using HttpId = std::uint64_t;

class Http : public System {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  Http(Engine& engine, const EngineConfig& config);
  ~Http() override;

  /// Starts a request; `done` runs at the end of a later frame if `owner` is still alive then. An empty
  /// `done` sends and forgets.
  HttpId Send(HttpRequest request, Ref<Component> owner, Callback done);
  HttpId Get(const std::string& url, Ref<Component> owner, Callback done);
  HttpId Post(const std::string& url, std::string body, Ref<Component> owner, Callback done);
  /// Drops a request; its callback never runs.
  void Cancel(HttpId id);
  /// Requests started and not yet called back.
  std::size_t Pending() const;

  void EndFrame() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Engine& engine_;
};

}  // namespace engine
