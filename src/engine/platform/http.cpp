/*
 * Runs web requests through curl's multi interface without blocking the game. Send sets up a
 * transfer and queues it, and the network work is done in EndFrame, which must keep being called
 * for requests to advance or time out. Finished transfers, along with requests that failed to
 * start, leave the shared lists there before their callbacks run, so a callback never runs inside
 * Send. The curl handles belong to the transfers and are released as soon as each one ends, is
 * cancelled or is destroyed with the whole object.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

namespace {

/// An address as the log shows it: a query may carry keys, so it is left out.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr double kMillisPerSecond = 1000;

}  // namespace

bool HttpResponse::Ok() const {
  constexpr long kFirstOk = 200, kLastOk = 299;
  // An answer such as 404 has no error text but is still not Ok, because the status must lie in
  // 200 to 299.
  return error.empty() && status >= kFirstOk && status <= kLastOk;
}

struct Http::Impl {
  // One request from Send to its callback. Curl keeps pointers to this object, its error buffer
  // and its body, so it must not move in memory while the handle lives; it is held by unique_ptr,
  // and moving that pointer leaves the object in place.
  struct Transfer {
    HttpId id = 0;
    HttpRequest request;
    Ref<Component> owner;
    Callback done;
    HttpResponse response;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
  };

  CURLM* multi = nullptr;
  bool curlReady = false;
  // The first id given out is 1; 0 is the value of a transfer that has none yet.
  HttpId nextId = 1;
  std::unordered_map<HttpId, std::unique_ptr<Transfer>> transfers;
  // Requests that failed before they started; they answer at the end of the frame like the rest.
  std::vector<std::unique_ptr<Transfer>> failedEarly;

  ~Impl() {
    // The order matters: easy handles leave the multi handle before it is cleaned up, and the
    // global cleanup comes last. Entries in failedEarly were released when they failed.
    for (auto& [id, t] : transfers) Release(*t);
    if (multi) curl_multi_cleanup(multi);
    if (curlReady) curl_global_cleanup();
  }

  void Release(Transfer& t) {
    if (t.easy) {
      // An easy handle has to leave the multi handle before its own cleanup. Clearing the pointers
      // afterwards makes a second release do nothing.
      curl_multi_remove_handle(multi, t.easy);
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
    }
    curl_slist_free_all(t.headers);
    t.headers = nullptr;
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Counts the bytes as they arrive, so the limit holds even if the server never declares a
    // size. With a limit of 1000 and 900 stored, a piece of 100 fits and one of 101 ends the
    // transfer.
    if (t.response.body.size() + bytes > t.request.maxBytes) {
      t.tooLarge = true;
      return 0;  // curl ends the transfer with a write error
    }
    t.response.body.append(data, bytes);
    return bytes;
  }

  // Sets up the transfer; an error text when it cannot start.
  std::string Start(Transfer& t) {
    const bool post = t.request.method == "POST";
    if (!post && t.request.method != "GET") return "unsupported method " + t.request.method;
    // Curl is started by the first request that needs it, and curlReady makes sure the cleanup is
    // done only after a successful start.
    if (!curlReady) {
      if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return "the network library did not start";
      curlReady = true;
    }
    if (!multi && !(multi = curl_multi_init())) return "the network library did not start";
    CURL* easy = curl_easy_init();
    if (!easy) return "the network library did not start";
    t.easy = easy;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText);
    if (curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols) != CURLE_OK ||
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) != CURLE_OK)
      return "the network library cannot limit its protocols";
    if (curl_easy_setopt(easy, CURLOPT_URL, t.request.url.c_str()) != CURLE_OK)
      return "not a web address: " + t.request.url;
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name lookup still running when a request ends (by its time-out, a cancel or quitting) is left
    // to finish on its own thread: waiting for it would hold up a frame, or quitting, for as long as the
    // name server takes.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // A zero or negative time-out means the default, since curl would take 0 as no limit. The
    // limit covers the whole transfer: 2.5 s is passed as 2500 ms.
    const float timeout = t.request.timeout > 0 ? t.request.timeout : HttpRequest::kDefaultTimeout;
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * kMillisPerSecond));
    // Lets curl refuse early when the server declares a larger size; Write catches the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &t);
    for (const auto& [name, value] : t.request.headers)
      t.headers = curl_slist_append(t.headers, (name + ": ").append(value).c_str());
    if (post) {
      // No "100 continue" round trip before the body: it costs a second against servers that ignore it.
      t.headers = curl_slist_append(t.headers, "Expect:");
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // Curl does not copy this body, so request.body must stay unchanged until the handle is
      // released. The explicit size lets it contain zero bytes.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t.request.body.data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t.headers);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) return "the request could not be queued";
    return {};
  }

  void Finish(Transfer& t, CURLcode result) {
    if (result == CURLE_OK) {
      // Any complete HTTP answer comes this way, including 404 or 500, and keeps its body. Curl
      // writes the code through a pointer to long.
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.response.status);
      return;
    }
    t.response.status = 0;
    // Stopping in Write reaches curl as a general write error, so the tooLarge flag is what tells
    // this case apart.
    if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      t.response.error = fmt::format("the answer is larger than {} bytes", t.request.maxBytes);
    } else {
      t.response.error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    }
    // Part of an answer may have arrived before the failure; it is dropped so that the callback
    // does not take it for a whole one.
    t.response.body.clear();
  }
};

Http::Http(Engine& engine, const EngineConfig& /*config*/)
    : impl_(std::make_unique<Impl>()), engine_(engine) {}

Http::~Http() = default;

HttpId Http::Send(HttpRequest request, Ref<Component> owner, Callback done) {
  auto transfer = std::make_unique<Impl::Transfer>();
  Impl::Transfer& t = *transfer;
  t.id = impl_->nextId++;
  t.request = std::move(request);
  t.owner = std::move(owner);
  t.done = std::move(done);
  // A failed start still returns a usable id: the request waits in failedEarly, where Cancel can
  // find it and Pending counts it.
  if (std::string error = impl_->Start(t); !error.empty()) {
    impl_->Release(t);
    t.response.error = std::move(error);
    impl_->failedEarly.push_back(std::move(transfer));
    return t.id;
  }
  impl_->transfers[t.id] = std::move(transfer);
  return t.id;
}

HttpId Http::Get(const std::string& url, Ref<Component> owner, Callback done) {
  HttpRequest request;
  request.url = url;
  return Send(std::move(request), std::move(owner), std::move(done));
}

HttpId Http::Post(const std::string& url, std::string body, Ref<Component> owner, Callback done) {
  HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.body = std::move(body);
  return Send(std::move(request), std::move(owner), std::move(done));
}

void Http::Cancel(HttpId id) {
  if (auto it = impl_->transfers.find(id); it != impl_->transfers.end()) {
    // Released before the erase, because destroying a Transfer does not free its curl handles.
    impl_->Release(*it->second);
    impl_->transfers.erase(it);
  }
  std::erase_if(impl_->failedEarly, [id](const auto& t) { return t->id == id; });
}

std::size_t Http::Pending() const { return impl_->transfers.size() + impl_->failedEarly.size(); }

void Http::EndFrame() {
  // Taken out first, so a request that fails to start inside a callback goes into the emptied list
  // and is answered at the next EndFrame.
  std::vector<std::unique_ptr<Impl::Transfer>> finished = std::move(impl_->failedEarly);
  impl_->failedEarly.clear();
  if (impl_->multi && !impl_->transfers.empty()) {
    int running = 0;
    // Does only what is ready now, without waiting on the network.
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Impl::Transfer* t = nullptr;
      // The pointer stored with CURLOPT_PRIVATE leads from curl's handle back to the transfer.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
      // Copied out now, because the message is no longer valid once Release removes the handle.
      const CURLcode result = message->data.result;
      impl_->Finish(*t, result);
      impl_->Release(*t);
      auto it = impl_->transfers.find(t->id);
      // Moving the pointer keeps the transfer alive for its callback after its map entry is
      // erased.
      finished.push_back(std::move(it->second));
      impl_->transfers.erase(it);
    }
  }
  // Callbacks last: they may start new requests.
  for (auto& t : finished) {
    if (t->response.NetworkError())
      engine_.Log().Infof("{} {}: {}", t->request.method, WithoutQuery(t->request.url), t->response.error);
    // The callback is skipped when none was given or when owner tests false at this moment, not
    // when the request was sent.
    if (t->done && t->owner) t->done(t->response);
  }
}

}  // namespace engine
