/*
 * Carries one web request from creation to its single `finished` call. `onCreate()` registers it
 * with the loop's `HttpClient`, which is a friend and so can call `receive()` and `finish()`. The
 * two timers and an oversized or refused body end in `finish()` as well, which disposes the
 * transfer before it reports.
 */
#include "engine/runtime/Http.h"

#include <utility>

#include "engine/base/Error.h"
#include "engine/runtime/detail/LoopServices.h"

namespace pelor {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view takingBody = "taking the body of a web reply";
constexpr const char* bodyRefused = "the body could not be taken";

}  // namespace

std::string HttpRequest::refusal() const {
  if (!isWebAddress(url)) return "not an http or https address";
  if (confidential && !isPrivateWebAddress(url)) return "plain http to another machine";
  return {};
}

std::string HttpResponse::text() const {
  std::string_view text = asText(body);
  if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
  return std::string(text);
}

Ref<HttpTransfer> HttpTransfer::fetch(HttpRequest request, HttpCallback finished) {
  // Without a `received` handler, `receive()` collects the body for the response.
  return stream(std::move(request), {.finished = std::move(finished)});
}

Ref<HttpTransfer> HttpTransfer::stream(HttpRequest request, HttpStreamHandlers handlers) {
  return make<HttpTransfer>(std::move(request), std::move(handlers));
}

HttpTransfer::HttpTransfer(HttpRequest request, HttpStreamHandlers handlers)
    : request_(std::move(request)), handlers_(std::move(handlers)) {}

void HttpTransfer::onCreate() {
  client_ = &EventLoop::current().services().http;
  id_ = client_->add(this, request_);
  watchForStall();
  // Started once, unlike the stall timer. With a piece every 10 s, a deadline of 60000 still ends
  // the transfer after a minute.
  if (request_.deadlineMillis > 0) {
    deadlineTimer_.start(request_.deadlineMillis,
                         {this, [this] { finish(0, "the transfer took too long"); }});
  }
}

void HttpTransfer::onDispose() {
  stallTimer_.stop();
  deadlineTimer_.stop();
  // Dropping the handlers keeps a cancelled transfer silent and frees what they hold.
  handlers_ = {};
  body_ = {};
  std::exchange(client_, nullptr)->remove(id_);
  Object::onDispose();
}

void HttpTransfer::receive(ByteView piece, std::uint64_t total) {
  loaded_ += piece.size();
  // Checked before the piece is stored or handed out. With a limit of 1000 and 900 loaded, a piece
  // of 100 passes and one of 101 fails.
  if (loaded_ > request_.maxBodySize) {
    finish(0, fmt::format("the body is longer than {} bytes", request_.maxBodySize));
    return;
  }
  watchForStall();
  if (!handlers_.received) body_.insert(body_.end(), piece.begin(), piece.end());
  const bool taken = guarded(takingBody, [&] {
    open();
    handlers_.received(piece, {.loaded = loaded_, .total = total});
  });
  if (!taken) finish(0, bodyRefused);
}

void HttpTransfer::finish(int status, std::string error) {
  // A good reply with an empty body never reaches `receive()`, so `opened` is called here. If it
  // throws, success turns into failure.
  if (error.empty() && !guarded(takingBody, [this] { open(); })) error = bodyRefused;

  HttpResponse response{.status = status, .error = std::move(error)};
  if (response.ok()) response.body = std::move(body_);
  // Body and callback are taken out first, because `dispose()` clears both.
  const HttpCallback finished = handlers_.finished;
  dispose();
  finished(std::move(response));
}

void HttpTransfer::open() {
  // The flag is set before the call, so an `opened` that throws isn't called a second time.
  if (!std::exchange(opened_, true)) handlers_.opened();
}

void HttpTransfer::watchForStall() {
  stallTimer_.start(request_.stallTimeoutMillis,
                    {this, [this] { finish(0, "the transfer timed out"); }});
}

}  // namespace pelor
