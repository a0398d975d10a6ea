/*
 * Turns game events into named reports with Json fields and hands them to two callbacks, one for
 * attribution and one for analytics. Public methods build the fields, and the private helpers at
 * the end decide whether a report leaves. An attribution report needs a token set for the current
 * channel and platform, while analytics reports go out without such a test. Reports on account
 * details also wait for `setAccount`. `channelId` is public and read at each call, so it steers
 * both the tokens and the currency.
 */
#include "game/services/Analyze.h"

#include "engine/runtime/Application.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Setting.h"

namespace pelor {

Analyze::Analyze(std::string channel, Service attribution, Service analytics)
    : channelId(std::move(channel)),
      attribution_(std::move(attribution)),
      analytics_(std::move(analytics)) {}

std::string Analyze::MoneyType() const {
  if (channelId == CHANNEL_FR || channelId == CHANNEL_DE) return "EUR";
  return channelId == CHANNEL_RU || channelId == CHANNEL_EN ? "USD" : "";
}

std::string Analyze::facility() {
  // Android names its system as a Linux, and Windows is counted with it, so a desktop run there
  // uses the "and" tokens. Any other system falls to "ios".
  const std::string& system = Application::current().device().operatingSystem;
  return system.find("Linux") != system.npos || system.find("Windows") != system.npos ? "and"
                                                                                      : "ios";
}

void Analyze::AttributionInit() {
  attribute("start", "ATTRIBUTION_APP_TOKEN",
            {{"environment", "production"}, {"logLevel", "verbose"}});
}

void Analyze::EnterScene() {
  attribute("event", "ATTRIBUTION_SCENE_TOKEN");
}

void Analyze::onStart() {
  // The setting's name ends in the channel, such as ANALYTICS_APP_ID_de. If it is not set, the
  // report still goes out with an empty `appId`.
  report("start", {{"appId", ServiceSettings::current().key("ANALYTICS_APP_ID_" + channelId)},
                   {"platform", facility() == "and" ? "android" : "ios"}});
}

void Analyze::onDeactivate() {
  report("pause");
}

void Analyze::setAccount() {
  // `accountId` must be filled in before this call, because it is read here and not passed in.
  hasAccount_ = true;
  report("account", {{"account", accountId}});
}

void Analyze::setAccountName(const std::string& name) {
  reportOnAccount("accountName", name);
}

void Analyze::setAccountServer() {
  // Reads the server at the time of the call, so `Setting::serverId` has to be set first. It
  // travels as text, whereas the level is sent as a number.
  reportOnAccount("accountServer", std::to_string(Setting::serverId));
}

void Analyze::setAccountLevel(int level) {
  reportOnAccount("accountLevel", level);
}

void Analyze::onMessionBegin(const std::string& missionId) {
  report("missionBegin", {{"mission", missionId}});
}

void Analyze::onMissionCompleted(const std::string& missionId) {
  report("missionCompleted", {{"mission", missionId}});
}

void Analyze::onMissionFailed(const std::string& missionId, const std::string& cause) {
  report("missionFailed", {{"mission", missionId}, {"cause", cause}});
}

void Analyze::customEvent(const std::string& eventId, const Parameters& parameters) {
  report("event", {{"event", eventId},
                   {"parameters", Json::object({parameters.begin(), parameters.end()})}});
}

void Analyze::onReward(int gold, int reason) {
  report("reward", {{"amount", gold}, {"reason", std::to_string(reason)}});
}

void Analyze::onPurchase(const std::string& item, int count, int gold) {
  report("purchase", {{"item", item}, {"count", count}, {"price", gold}});
}

void Analyze::onUse(const std::string& item, int count) {
  report("use", {{"item", item}, {"count", count}});
}

void Analyze::OnChargeRequest(const std::string& orderId, const std::string& goodsName, int cents,
                              int gold) {
  // Dividing by 100.0 keeps the cents: 499 becomes 4.99, where an integer division would give 4.
  const double amount = cents / 100.0;
  report("chargeRequest", {{"order", orderId},
                           {"goods", goodsName},
                           {"amount", amount},
                           {"currency", MoneyType()},
                           {"gold", gold},
                           {"paymentType", ""}});
  attribute("event", "ATTRIBUTION_PURCHASE_TOKEN",
            {{"revenue", amount}, {"currency", MoneyType()}, {"transaction", orderId}});
}

void Analyze::OnChargeSuccess(const std::string& orderId) {
  // The order id is the only link to the amount and currency given in `OnChargeRequest`.
  report("chargeSuccess", {{"order", orderId}});
}

void Analyze::attribute(std::string_view report, std::string_view tokenName, Json::Members fields) {
  // Joins three parts into the setting's name: ATTRIBUTION_APP_TOKEN on channel "de" with "and"
  // gives ATTRIBUTION_APP_TOKEN_de_and. Without that setting the token is empty and the report is
  // dropped silently.
  const std::string token =
      ServiceSettings::current().key(fmt::format("{}_{}_{}", tokenName, channelId, facility()));
  if (token.empty()) return;
  fields["token"] = token;
  attribution_(report, Json::object(std::move(fields)));
}

void Analyze::report(std::string_view name, Json::Members fields) {
  analytics_(name, Json::object(std::move(fields)));
}

void Analyze::reportOnAccount(std::string_view name, Json value) {
  // An early value is dropped, not queued, so it must be set again after `setAccount`.
  if (hasAccount_) report(name, {{"value", std::move(value)}});
}

}  // namespace pelor
