#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/runtime/Http.h"

namespace pelor {

/// One bug report, handed to the passport service of the current world as its action "BugReport"
/// with the world, the player's id and the text. The service answers with an array whose first
/// value is 0 for a report taken in.
///
/// It is sent when it is made, and lives until the answer, also when its screen has gone by then:
/// `inFlight` finds it meanwhile, so that a screen opened again sends no second one and may take
/// its answer over with `tell`. A report taken in sets `lastSendBugTime` of `DataManager` to
/// `Common::now`; then `done` gets the result, -1 for a transfer that failed or a reply that is not
/// such an array. Neither the text nor the player is traced.
///
///     make<BugReport>(text, Callback<void(int)>{this, &BugLayer::onSent});
class BugReport : public Object {
 public:
  BugReport(std::string text, Callback<void(int result)> done)
      : text_(std::move(text)), done_(std::move(done)) {}

  /// The report on its way, or null.
  static Ref<BugReport> inFlight();
  /// Hands the answer to `done` in place of the one given before.
  void tell(Callback<void(int result)> done) { done_ = std::move(done); }
  /// What the report says, until its answer has been handed on: a screen that takes the answer
  /// over gives it back to the player when the report failed.
  const std::string& text() const { return text_; }

 protected:
  void onCreate() override;

 private:
  void onResponse(const HttpResponse& response);

  std::string text_;
  Callback<void(int result)> done_;
};

}  // namespace pelor
