/*
 * Checks the engine's HTTP client against live servers on the loopback interface. An httplib
 * server answers on its own thread while the test thread runs frames, because an answer reaches
 * its callback from a running frame and not from Send. The fixture ties the two together: it
 * sends, pumps frames until the callback has fired or a limit has passed, and then looks at what
 * arrived. Two cases stand apart: one starts openssl as a TLS server in a child process, the other
 * replaces the name lookup with a slow one and times the engine's destruction.
 */
#include "engine/platform/http.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netdb.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/temp_dir.h"

extern char** environ;

// A name server that takes its time, for one made-up name; every other name goes to the system's own
// lookup. The network library looks names up on a thread of its own, which calls this.
namespace {
constexpr const char* kSlowName = "slow-name-server.invalid";
// Far above the 0.2 s time-out and the 0.5 s allowed for quitting, so waiting for the lookup would
// show in either check.
constexpr auto kSlowLookup = std::chrono::seconds(2);
}  // namespace

// C linkage and the same signature let this definition stand in for the C library's, so the
// network library's lookups arrive here too.
extern "C" int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** res) {
  using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
  // RTLD_NEXT finds the definition that comes after this one in the search order. Calling
  // getaddrinfo by name would come straight back here without end.
  static const auto system = reinterpret_cast<Lookup>(dlsym(RTLD_NEXT, "getaddrinfo"));
  // A lookup may pass a null node, and a string_view must not be built from null, so the pointer
  // is tested first.
  if (node && std::string_view(node) == kSlowName) {
    std::this_thread::sleep_for(kSlowLookup);
    return EAI_NONAME;
  }
  return system(node, service, hints, res);
}

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;
using WallClock = std::chrono::steady_clock;

// Both big routes send exactly this many bytes, the chunked one as ten parts of 100.
constexpr std::size_t kBigSize = 1000;

/// A server on the loopback interface, with the routes the tests use.
class LocalServer {
 public:
  // Routes are set before the thread starts, and the port is bound here rather than on the thread,
  // so Url gives a working address as soon as the constructor returns.
  LocalServer() {
    server_.Get("/key", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("access-key"), "text/plain");
    });
    server_.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // The bar lets one comparison check both halves, as in "application/json|{...}".
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server_.Post("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    server_.Get("/slow", [](const httplib::Request& req, httplib::Response& res) {
      // The query must carry a number in ms, since std::stoi throws without one.
      std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
      res.set_content("late", "text/plain");
    });
    server_.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      // The length is given because the data holds zero bytes: without it the string would end
      // after the first four of the eight.
      res.set_content(std::string("\x89PNG\0\0\r\n", 8), "image/png");
    });
    server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(kBigSize, 'b'), "text/plain");
    });
    // No length given beforehand: the limit must hold while the bytes arrive.
    server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
        const std::string part(kBigSize / 10, 'c');
        for (int i = 0; i < 10; ++i) sink.write(part.data(), part.size());
        sink.done();
        return true;
      });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // A stop before the server listens would be lost, and the join would wait for ever.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LocalServer() {
    // Stopping makes listen_after_bind return, which lets the thread end. Joining first would wait
    // for ever.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// Gives a request an owner whose object can be destroyed while the answer is still on its way.
struct Owner final : Component {};

class HttpTest : public ::testing::Test {
 public:
  // Public and static so that the slow-name test, which does not use the fixture, can build the
  // same engine.
  static EngineConfig Config() {
    EngineConfig config;
    config.graphics = false;
    config.audio = false;
    return config;
  }

 protected:
  HttpTest() : engine_(Config()) { engine_.Log().SetEcho(false); }
  // Each call makes a new object, so destroying one request's owner leaves the others alone.
  Owner& MakeOwner() { return engine_.CreateObject("owner").Add<Owner>(); }

  // Runs frames until `done` holds or `limit` real seconds pass; returns the longest frame.
  double Pump(const std::function<bool()>& done, double limit = 5) {
    double longest = 0;
    const auto start = WallClock::now();
    // The condition is tested before the first frame: if it already holds, no frame runs and the
    // result is 0. The limit is looked at between frames, so a frame that hangs is not cut short
    // but shows up in the result.
    while (!done() && Seconds(WallClock::now() - start).count() < limit) {
      const auto before = WallClock::now();
      engine_.RunFrame(false);
      longest = std::max(longest, Seconds(WallClock::now() - before).count());
      // Leaves the processor to the server and network threads. The pause lies outside the
      // measured time.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return longest;
  }

  // Sends and waits for the answer.
  std::optional<HttpResponse> Fetch(HttpRequest request) {
    // Stays empty if nothing came within Pump's five seconds. A network error is different: it
    // arrives as a response.
    std::optional<HttpResponse> got;
    engine_.Http().Send(std::move(request), &MakeOwner(), [&](const HttpResponse& r) { got = r; });
    Pump([&] { return got.has_value(); });
    return got;
  }

  // Declared before the engine, so it is destroyed after it and the server outlives the client's
  // requests.
  LocalServer server_;
  Engine engine_;
};

TEST_F(HttpTest, GetAndPostWithHeadersAndBodies) {
  HttpRequest get;
  get.url = server_.Url("/key");
  get.headers = {{"access-key", "12345678-aaaa-bbbb-cccc-1234567890ab"}};
  auto answer = Fetch(get);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->Ok());
  EXPECT_EQ(answer->body, "12345678-aaaa-bbbb-cccc-1234567890ab");

  HttpRequest post;
  post.method = "POST";
  post.url = server_.Url("/echo");
  post.headers = {{"Content-Type", "application/json"}, {"Accept", "text/json"}};
  post.body = R"({"level":3,"text":"ngày"})";
  answer = Fetch(post);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, std::string("application/json|") + post.body);

  // A server's error status is an answer, not a network failure.
  post.url = server_.Url("/fail");
  answer = Fetch(post);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 500);
  EXPECT_FALSE(answer->NetworkError());
  EXPECT_FALSE(answer->Ok());
  EXPECT_EQ(answer->body, "boom");

  // An image is the bytes as they came.
  get.url = server_.Url("/bytes");
  answer = Fetch(get);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, std::string("\x89PNG\0\0\r\n", 8));
}

TEST_F(HttpTest, SlowServerNeitherHoldsUpFramesNorOutlivesItsTimeOut) {
  std::optional<HttpResponse> slow, timedOut;
  HttpRequest patient;
  patient.url = server_.Url("/slow?ms=400");
  HttpRequest hasty;
  hasty.url = server_.Url("/slow?ms=1000");
  // The server would answer after 1 s, so this request has to give up about 0.8 s earlier. The
  // bound of 1.0 s below tells the two apart.
  hasty.timeout = 0.2f;
  const auto start = WallClock::now();
  double timedOutAfter = 0;
  engine_.Http().Send(patient, &MakeOwner(), [&](const HttpResponse& r) { slow = r; });
  engine_.Http().Send(hasty, &MakeOwner(), [&](const HttpResponse& r) {
    timedOut = r;
    timedOutAfter = Seconds(WallClock::now() - start).count();
  });
  // Both requests are already sent, so the difference counts the frames that ran while they were
  // waiting. The patient one takes about 0.4 s, and more than 20 frames in that time needs an
  // average under 20 ms.
  const auto firstFrame = engine_.GetTime().frame;
  const double longest = Pump([&] { return slow && timedOut; });
  ASSERT_TRUE(slow && timedOut);
  // Below the server's 0.4 s, with room for a loaded machine running the sanitizers.
  EXPECT_LT(longest, 0.3);
  EXPECT_GT(engine_.GetTime().frame - firstFrame, 20u);  // frames ran while the server slept
  EXPECT_EQ(slow->body, "late");
  EXPECT_TRUE(timedOut->NetworkError());
  EXPECT_EQ(timedOut->status, 0);
  EXPECT_GT(timedOutAfter, 0.15);  // the network library counts from its own start
  EXPECT_LT(timedOutAfter, 1.0);
  EXPECT_EQ(engine_.Http().Pending(), 0u);
}

TEST_F(HttpTest, AnswersForAGoneOwnerOrACancelledRequestAreDropped) {
  int gone = 0, cancelled = 0, kept = 0;
  Owner& doomed = MakeOwner();
  // Due at 100 ms, before the kept answer at 200 ms. Once the kept one has arrived, this one has
  // had time to come in and be dropped.
  engine_.Http().Get(server_.Url("/slow?ms=100"), &doomed, [&](const HttpResponse&) { ++gone; });
  const HttpId id =
      engine_.Http().Get(server_.Url("/key"), &MakeOwner(), [&](const HttpResponse&) { ++cancelled; });
  engine_.Http().Get(server_.Url("/slow?ms=200"), &MakeOwner(), [&](const HttpResponse&) { ++kept; });
  // No frame has run since the request was sent, so its callback cannot have been called yet.
  engine_.Http().Cancel(id);
  doomed.GetObject().Destroy();
  Pump([&] { return kept > 0; });
  // The condition never holds, so this runs frames for a further 0.1 s to catch a stray answer or
  // a second call for the kept one.
  Pump([] { return false; }, 0.1);
  EXPECT_EQ(kept, 1);
  EXPECT_EQ(gone, 0);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(HttpTest, AnswerLargerThanTheLimitFails) {
  for (const char* path : {"/big", "/big-chunked"}) {
    SCOPED_TRACE(path);
    HttpRequest request;
    request.url = server_.Url(path);
    // The limit is inclusive: 999 refuses the 1000 bytes, and 1000 below lets them through.
    request.maxBytes = kBigSize - 1;
    auto answer = Fetch(request);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->NetworkError());
    EXPECT_NE(answer->error.find("larger"), std::string::npos) << answer->error;
    // Bytes received before the limit was passed are not handed over as a partial body.
    EXPECT_TRUE(answer->body.empty());

    request.maxBytes = kBigSize;
    answer = Fetch(request);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Ok());
    EXPECT_EQ(answer->body.size(), kBigSize);
  }
}

TEST_F(HttpTest, OnlyWebAddressesAndAnswersAlwaysComeAtTheEndOfAFrame) {
  // The first three are not web addresses. The last is well formed but names a port where no
  // server is expected, so it fails in the network, and the caller sees the same kind of answer.
  for (const char* url : {"file:///etc/hostname", "ftp://127.0.0.1/", "", "http://127.0.0.1:1/"}) {
    SCOPED_TRACE(url);
    bool called = false;
    HttpResponse got;
    engine_.Http().Get(url, &MakeOwner(), [&](const HttpResponse& r) {
      called = true;
      got = r;
    });
    EXPECT_FALSE(called);  // never from inside Send
    Pump([&] { return called; });
    ASSERT_TRUE(called);
    EXPECT_TRUE(got.NetworkError());
    EXPECT_TRUE(got.body.empty());
  }
}

// A server with a certificate nobody vouches for is refused. The openssl tool makes the certificate.
TEST_F(HttpTest, CertificatesAreVerified) {
  ASSERT_TRUE(std::filesystem::exists("/usr/bin/openssl")) << "packages.txt installs openssl";
  testing::TempDir dir;
  auto run = [](std::vector<std::string> args) {
    // Points into the strings of args, which stay alive until the spawn has returned. The list
    // must end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  };
  const pid_t made =
      run({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
           "-days", "1", "-keyout", dir / "key.pem", "-out", dir / "cert.pem"});
  int status = 0;
  // The certificate and key are complete only once openssl has exited, and the server below reads
  // both.
  waitpid(made, &status, 0);
  ASSERT_TRUE(std::filesystem::exists(dir / "cert.pem"));

  // A free port: bind to any, note it, let it go.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port is still zero here, which asks the system to choose one. getsockname then writes the
  // choice back into address, which the connect loop uses again.
  bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  const int port = ntohs(address.sin_port);
  close(probe);

  const pid_t tls = run({"/usr/bin/openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(port),
                         "-cert", dir / "cert.pem", "-key", dir / "key.pem", "-www", "-quiet"});
  // Wait until it listens.
  for (int i = 0; i < 100; ++i) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    const bool up = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    if (up) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  HttpRequest request;
  request.url = "https://127.0.0.1:" + std::to_string(port) + "/";
  const auto answer = Fetch(request);
  // Done before the assertions, because a failing ASSERT returns at once and would leave the
  // server running.
  kill(tls, SIGKILL);
  waitpid(tls, &status, 0);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->NetworkError());
  // The text must name the certificate, since a refused connection would be a network error as
  // well.
  EXPECT_NE(answer->error.find("certificate"), std::string::npos) << answer->error;
}

// A name server slower than the time-out holds up neither a frame, when the request gives up, nor
// quitting while a lookup is still under way.
TEST(HttpSlowName, NeitherTheTimeOutNorQuittingWaitsForTheLookup) {
  // Held by pointer so that the destruction can be started and timed at a chosen point.
  auto engine = std::make_unique<Engine>(HttpTest::Config());
  engine->Log().SetEcho(false);
  Owner& owner = engine->CreateObject("owner").Add<Owner>();
  const std::string url = std::string("http://") + kSlowName + "/";
  HttpRequest hasty;
  hasty.url = url;
  hasty.timeout = 0.2f;
  std::optional<HttpResponse> timedOut;
  engine->Http().Send(hasty, &owner, [&](const HttpResponse& r) { timedOut = r; });
  double longest = 0;
  const auto start = WallClock::now();
  // One second is less than the two-second lookup, so an answer that waited for the lookup would
  // come too late.
  while (!timedOut && Seconds(WallClock::now() - start).count() < 1) {
    const auto before = WallClock::now();
    engine->RunFrame(false);
    longest = std::max(longest, Seconds(WallClock::now() - before).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(timedOut);
  EXPECT_TRUE(timedOut->NetworkError());
  EXPECT_LT(longest, 0.3);

  engine->Http().Get(url, &owner, [](const HttpResponse&) {});
  engine->RunFrame(false);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the lookup is under way
  engine->RunFrame(false);
  // Just the second request counts: the one that timed out is gone from the list.
  ASSERT_EQ(engine->Http().Pending(), 1u);
  const auto quit = WallClock::now();
  // About 1.95 s of the second lookup remain, so finishing within 0.5 s shows that the destructor
  // did not wait for it.
  engine.reset();
  EXPECT_LT(Seconds(WallClock::now() - quit).count(), 0.5);
}

}  // namespace
}  // namespace engine
