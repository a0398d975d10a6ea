#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "engine/runtime/Timer.h"
#include "engine/runtime/Url.h"

namespace pelor {

namespace detail {
class HttpClient;
}

struct HttpRequest {
  /// Only http and https, also after a redirect. Certificates are verified.
  std::string url;
  /// When set, the request is a POST of these fields; with none, its body is empty.
  std::optional<FormFields> form;
  /// The transfer fails when nothing has arrived for this long.
  std::int64_t stallTimeoutMillis = 30'000;
  /// The transfer fails when the body grows beyond this.
  std::uint64_t maxBodySize = std::uint64_t{1} << 30;
  /// The transfer fails when it has not ended this long after it began; 0 for no such limit.
  std::int64_t deadlineMillis = 0;
  /// For a request that carries secrets, or whose reply says where to send them: plain http then
  /// goes only to this machine, and the request is refused elsewhere; it follows redirects only to
  /// https.
  bool confidential = false;

  /// Why the runtime will not send it, or empty.
  std::string refusal() const;
};

struct HttpResponse {
  /// 0 when no reply arrived.
  int status = 0;
  /// Empty for a failed or a streamed transfer.
  Bytes body;
  /// Why the transfer failed, or empty. A status outside 2xx and a cut body are failures.
  std::string error;

  bool ok() const { return error.empty(); }
  /// The body as UTF-8 text, without a byte order mark.
  std::string text() const;
};

struct HttpProgress {
  std::uint64_t loaded = 0;
  /// 0 when the server has not announced it.
  std::uint64_t total = 0;
};

/// Called exactly once, on a later turn of the loop, unless the transfer is disposed first.
using HttpCallback = Callback<void(HttpResponse)>;

struct HttpStreamHandlers {
  /// A 2xx reply has begun. Comes before the first piece, and for an empty body too.
  Callback<void()> opened;
  /// The next piece of the body. The bytes are valid only during the call.
  Callback<void(ByteView, HttpProgress)> received;
  HttpCallback finished;
};

/// A running web request on the current loop. Any number run side by side. The loop keeps it until
/// it has finished, so only those who may want to cancel it, by `dispose()`, need to hold on to it.
class HttpTransfer : public Object {
 public:
  /// Delivers the whole body at the end.
  static Ref<HttpTransfer> fetch(HttpRequest request, HttpCallback finished);
  /// Delivers the body in pieces. If `opened` or `received` throws, the transfer fails.
  static Ref<HttpTransfer> stream(HttpRequest request, HttpStreamHandlers handlers);

  /// Use `fetch` or `stream`.
  HttpTransfer(HttpRequest request, HttpStreamHandlers handlers);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  friend class detail::HttpClient;

  void receive(ByteView piece, std::uint64_t total);
  void finish(int status, std::string error);
  void open();
  void watchForStall();

  HttpRequest request_;
  HttpStreamHandlers handlers_;
  Timer stallTimer_;
  Timer deadlineTimer_;
  Bytes body_;
  std::uint64_t loaded_ = 0;
  std::uint64_t id_ = 0;
  detail::HttpClient* client_ = nullptr;
  bool opened_ = false;
};

}  // namespace pelor
