#pragma once

#include <optional>
#include <string_view>

#include "engine/base/EventDispatcher.h"
#include "engine/runtime/Http.h"
#include "engine/runtime/Json.h"

namespace pelor {

/// One call of the passport or the pay service. It is sent when it is made, and lives until it has
/// been answered. `Event::Complete` announces its end, whatever the outcome, before any callback.
///
/// The server's own error reply is shown as a toast and reaches neither callback, and so is the
/// runtime's refusal of the address, such as plain http to another machine for a confidential call.
class PHPconnect : public EventDispatcher {
 public:
  /// Gets the array of the reply's values, which is empty for an empty reply.
  using Reply = StrongCallback<void(const Json& values)>;

  /// The empty address fails like one that cannot be reached.
  explicit PHPconnect(HttpRequest request) : request_(std::move(request)) {}

  /// The values of a reply's body: none for an empty body, nothing at all for one that is not JSON.
  static std::optional<Json> valuesOf(std::string_view body);

  PHPconnect* callback(Reply reply);
  /// For a failed transfer, or a reply that is not JSON.
  PHPconnect* onError(StrongCallback<void()> failed);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onResponse(const HttpResponse& response);
  void deliver(const HttpResponse& response);

  HttpRequest request_;
  Reply reply_;
  StrongCallback<void()> failed_;
};

}  // namespace pelor
