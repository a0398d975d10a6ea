#include "game/services/passport/PHPconnect.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/host/Notices.h"

namespace pelor {
namespace {

constexpr const char* errorMarker = "err10000";

}  // namespace

std::optional<Json> PHPconnect::valuesOf(std::string_view body) {
  return body.empty() ? Json::array() : Json::parse(body);
}

PHPconnect* PHPconnect::callback(Reply reply) {
  reply_ = std::move(reply);
  return this;
}

PHPconnect* PHPconnect::onError(StrongCallback<void()> failed) {
  failed_ = std::move(failed);
  return this;
}

void PHPconnect::onCreate() {
  EventDispatcher::onCreate();
  HttpTransfer::fetch(request_, strongly(this, &PHPconnect::onResponse));
}

void PHPconnect::onResponse(const HttpResponse& response) {
  if (isDisposed()) return;
  dispatch(Event::Complete);
  deliver(response);
  dispose();
}

void PHPconnect::deliver(const HttpResponse& response) {
  const bool wasRefused = !request_.url.empty() && !request_.refusal().empty();
  if (wasRefused) return Global::notices()->showMsg(Lang::TimeOutPleaseRelogin());
  if (!response.ok()) return failed_();

  const auto values = valuesOf(response.text());
  if (!values) return failed_();
  if (!values->isArray()) return;
  if ((*values)[0] == Json(errorMarker)) return Global::notices()->showMsg((*values)[1].toString());
  reply_(*values);
}

void PHPconnect::onDispose() {
  reply_.reset();
  failed_.reset();
  EventDispatcher::onDispose();
}

}  // namespace pelor
