#pragma once
/// A server on the loopback interface that speaks as little HTTP as a test needs, byte by byte: it
/// keeps each request exactly as it arrived, and it can misbehave in the ways real servers do.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

/// Listens on a free loopback port from construction to destruction, one thread for each connection.
class RawServer {
 public:
  /// How the server answers every request.
  enum class Mode {
    Answer,   // the status and body given
    Hang,     // reads the request and never answers
    Garbage,  // bytes that are not HTTP, then closes
    Endless,  // a success whose body never ends
  };

  explicit RawServer(Mode mode, int status = 200, std::string body = "ok")
      : mode_(mode), status_(status), body_(std::move(body)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, kBacklog);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~RawServer() {
    stop_ = true;
    acceptor_.join();
    for (auto& t : connections_) t.join();
    close(listener_);
  }

  /// A port on which nobody listens.
  static int ClosedPort() {
    RawServer gone(Mode::Answer);
    return gone.port_;
  }

  std::string Url(const std::string& path) const { return Url(port_, path); }
  static std::string Url(int port, const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }

  /// The requests so far, each with its head and its body as the bytes came.
  std::vector<std::string> Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  static constexpr int kBacklog = 16;
  static constexpr int kPollMs = 10;
  static constexpr std::size_t kBlock = 4096;
  static constexpr char kGarbage[] = "\x16\x03\x01 not a web server\0\r\n\r\n";

  bool Wait(int fd, short events) {
    pollfd p{fd, events, 0};
    while (!stop_)
      if (poll(&p, 1, kPollMs) > 0) return true;
    return false;
  }

  void AcceptLoop() {
    while (Wait(listener_, POLLIN)) {
      const int fd = accept(listener_, nullptr, nullptr);
      if (fd >= 0) connections_.emplace_back([this, fd] { Serve(fd); });
    }
  }

  // Reads up to the end of one request: the head, then a body of the given length or the last chunk.
  static bool Complete(const std::string& in) {
    const std::size_t head = in.find("\r\n\r\n");
    if (head == std::string::npos) return false;
    const std::string top = in.substr(0, head);
    if (top.find("Transfer-Encoding: chunked") != std::string::npos)
      return in.size() >= head + 4 + 5 && in.compare(in.size() - 5, 5, "0\r\n\r\n") == 0;
    const std::size_t length = top.find("Content-Length: ");
    if (length == std::string::npos) return true;
    return in.size() >= head + 4 + std::stoul(top.substr(length + 16));
  }

  void Serve(int fd) {
    std::string in;
    char block[kBlock];
    while (!Complete(in) && Wait(fd, POLLIN)) {
      const ssize_t got = recv(fd, block, sizeof block, 0);
      if (got <= 0) break;
      in.append(block, static_cast<std::size_t>(got));
    }
    {
      std::lock_guard lock(mutex_);
      requests_.push_back(in);
    }
    switch (mode_) {
      case Mode::Answer:
        Write(fd, "HTTP/1.1 " + std::to_string(status_) + " Status\r\nContent-Length: " +
                      std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_);
        break;
      case Mode::Hang:
        Wait(-1, 0);  // holds the connection open until the server stops
        break;
      case Mode::Garbage:
        Write(fd, std::string(kGarbage, sizeof kGarbage - 1));
        break;
      case Mode::Endless: {
        Write(fd, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n\r\n{\"data\":\"");
        const std::string more(kBlock, 'x');
        while (!stop_ && Write(fd, more)) {
        }
        break;
      }
    }
    close(fd);
  }

  bool Write(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size() && Wait(fd, POLLOUT)) {
      const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return sent == bytes.size();
  }

  Mode mode_;
  int status_;
  std::string body_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::vector<std::thread> connections_;  // only the acceptor touches it until the join
  std::mutex mutex_;
  std::vector<std::string> requests_;
};

}  // namespace testing_support
