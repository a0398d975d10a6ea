#include "game/services/BugReport.h"

#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/services/Setting.h"
#include "game/services/passport/PHPconnect.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/passport/WebCall.h"

namespace pelor {
namespace {

constexpr int failed = -1;

/// At most one: a screen sends none while it is on its way.
Weak<BugReport>& reportInFlight() {
  static Weak<BugReport> report;
  return report;
}

int resultOf(const HttpResponse& response) {
  if (!response.ok()) return failed;
  const auto values = PHPconnect::valuesOf(response.text());
  if (!values || !values->isArray() || !(*values)[0].isNumber()) return failed;
  return (*values)[0].toInt();
}

}  // namespace

Ref<BugReport> BugReport::inFlight() {
  const auto report = reportInFlight().lock();
  return report && !report->isDisposed() ? report : nullptr;
}

void BugReport::onCreate() {
  Object::onCreate();
  reportInFlight() = this;
  const std::string base = Global::php() ? Global::php()->phpURLFun() : "";
  const auto data = Global::dataMgr();
  const auto player = data ? data->player() : nullptr;
  // Who sent it is what the player says, for support to read: it opens nothing.
  const std::string playerId = player ? player->entityId.toString() : "";
  HttpRequest request =
      webCall(loginActionUrl(base, "BugReport"), {Setting::serverId, playerId, text_});
  // A player may write anything into it: it goes only where secrets may.
  request.confidential = true;
  HttpTransfer::fetch(std::move(request), strongly(this, &BugReport::onResponse));
}

void BugReport::onResponse(const HttpResponse& response) {
  if (isDisposed()) return;
  const int result = resultOf(response);
  if (result == 0) {
    if (const auto data = Global::dataMgr()) data->lastSendBugTime = Common::now();
  }
  done_(result);
  text_.clear();
  dispose();
}

}  // namespace pelor
