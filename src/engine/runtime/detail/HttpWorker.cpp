/*
 * Runs HTTP transfers with libcurl on one thread of its own. `start`, `cancel` and the destructor
 * only queue commands and wake that thread, which alone creates, drives and destroys the
 * transfers, since a multi handle must not be used from two threads at once. Its loop runs the
 * commands, lets curl work, reports what has finished and then sleeps until there is network
 * activity, a timeout or a wakeup. The notices are called on this thread too, so their receiver
 * has to cross over to its own.
 */
#include "engine/runtime/detail/HttpWorker.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <utility>

#include <curl/curl.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"

namespace pelor::detail {

namespace {

constexpr long maxRedirects = 5;
constexpr long pieceSize = 128 * 1024;
constexpr int longestSleepMillis = 60'000;

bool isSuccess(int status) {
  return status / 100 == 2;
}

/// This machine, and whatever the user has excepted.
std::string hostsWithoutProxy() {
  std::string hosts = "localhost,127.0.0.1,::1";
  for (const char* variable : {"no_proxy", "NO_PROXY"}) {
    const char* more = std::getenv(variable);
    if (more == nullptr) continue;
    // curl takes an asterisk as a wildcard only when it is the whole list, so it is returned
    // alone.
    if (std::string_view(more) == "*") return more;
    hosts += fmt::format(",{}", more);
  }
  return hosts;
}

/// The TLS library writes to its sockets without suppressing the signal.
void blockBrokenPipeSignal() {
  // The mask belongs to the calling thread, so this has to run on the worker's thread, before any
  // transfer.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

/// One curl handle, for as long as it is part of the multi handle.
class HttpWorker::Transfer {
 public:
  Transfer(HttpWorker& worker, Id id, const HttpRequest& request) : worker_(worker), id_(id) {
    // Schemes ignore case, so "HTTPS:" must count as secure too.
    const bool isSecure = asciiLower(request.url).starts_with("https:");
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A confidential request over plain http goes to this machine only, and a redirect could send
    // its form on to any other; so it follows none but those to https.
    set(CURLOPT_REDIR_PROTOCOLS_STR, isSecure || request.confidential ? "https" : "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, maxRedirects);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_BUFFERSIZE, pieceSize);
    set(CURLOPT_WRITEFUNCTION, &Transfer::onData);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_PRIVATE, this);
    // Makes the request a POST. This option copies the text, which a temporary string needs.
    if (request.form) set(CURLOPT_COPYPOSTFIELDS, encodeForm(*request.form).c_str());
    curl_multi_add_handle(worker_.multi_, handle_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // The handle has to leave the multi handle before it is freed.
    curl_multi_remove_handle(worker_.multi_, handle_);
    curl_easy_cleanup(handle_);
  }

  static Transfer& of(CURL* handle) {
    void* transfer = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
    return *static_cast<Transfer*>(transfer);
  }

  Id id() const { return id_; }

  int status() const {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  /// Empty for a success. Never holds the address, which may carry a secret.
  std::string errorText(CURLcode result) const {
    // A write error is `onData` refusing the body of an error page.
    if (result != CURLE_OK && result != CURLE_WRITE_ERROR) return curl_easy_strerror(result);
    // A 404 with a body arrives as a write error, one without a body as CURLE_OK; both give "HTTP
    // status 404".
    if (result == CURLE_OK && isSuccess(status())) return {};
    return fmt::format("HTTP status {}", status());
  }

 private:
  template <class Setting>
  void set(CURLoption option, Setting setting) {
    curl_easy_setopt(handle_, option, setting);
  }

  static std::size_t onData(char* data, std::size_t /*one*/, std::size_t size, void* context) {
    const auto& self = *static_cast<Transfer*>(context);
    // Taking fewer bytes than offered makes curl end the transfer with a write error.
    if (!isSuccess(self.status())) return 0;
    // curl gives -1 for an unknown length, which is passed on as 0.
    curl_off_t total = 0;
    curl_easy_getinfo(self.handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    const ByteView piece = asBytes({data, size});
    self.worker_.notices_.received(self.id_, Bytes(piece.begin(), piece.end()),
                                   static_cast<std::uint64_t>(std::max<curl_off_t>(total, 0)));
    return size;
  }

  HttpWorker& worker_;
  Id id_;
  CURL* handle_ = curl_easy_init();
};

HttpWorker::HttpWorker(Notices notices) : notices_(std::move(notices)) {
  // Runs once per process; later workers reuse its result.
  static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialized == CURLE_OK) multi_ = curl_multi_init();
  if (multi_ == nullptr) throw Error("can't start libcurl");
  // Started last, as `run` uses `multi_` at once.
  thread_ = std::thread(&HttpWorker::run, this);
}

HttpWorker::~HttpWorker() {
  // Set by a command, so that only the worker's thread touches the flag and a sleeping poll wakes.
  // Commands queued earlier still run first.
  enqueue([this] { stopping_ = true; });
  thread_.join();
  curl_multi_cleanup(multi_);
}

void HttpWorker::start(Id id, HttpRequest request) {
  enqueue([this, id, request = std::move(request)] {
    if (std::string refusal = request.refusal(); !refusal.empty()) {
      // A refused request never reaches curl and is reported with status 0.
      notices_.finished(id, 0, std::move(refusal));
    } else {
      transfers_.emplace(id, std::make_unique<Transfer>(*this, id, request));
    }
  });
}

void HttpWorker::cancel(Id id) {
  // Does nothing if the transfer has already finished and been erased.
  enqueue([this, id] { transfers_.erase(id); });
}

void HttpWorker::enqueue(std::function<void()> command) {
  const std::lock_guard lock(commandsMutex_);
  commands_.push_back(std::move(command));
  // One of the few curl calls allowed from another thread. A wakeup sent before the poll begins
  // isn't lost: that poll returns at once.
  curl_multi_wakeup(multi_);
}

void HttpWorker::run() {
  blockBrokenPipeSignal();
  for (runCommands(); !stopping_; runCommands()) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    reportFinished();
    curl_multi_poll(multi_, nullptr, 0, longestSleepMillis, nullptr);
  }
  // Frees the handles while the multi handle still exists; the destructor cleans that up after the
  // join.
  transfers_.clear();
}

void HttpWorker::runCommands() {
  std::unique_lock lock(commandsMutex_);
  // Takes the whole batch under the lock and runs it without, so that `enqueue` doesn't wait for
  // commands to finish.
  const auto commands = std::exchange(commands_, {});
  lock.unlock();
  for (const auto& command : commands) command();
}

void HttpWorker::reportFinished() {
  int remaining = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
    if (message->msg != CURLMSG_DONE) continue;
    const Transfer& transfer = Transfer::of(message->easy_handle);
    notices_.finished(transfer.id(), transfer.status(), transfer.errorText(message->data.result));
    // Comes last: erasing frees the handle, after which neither `transfer` nor `message` may be
    // used.
    transfers_.erase(transfer.id());
  }
}

}  // namespace pelor::detail
