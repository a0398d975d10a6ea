#include "game/services/passport/PHPrpc.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/Analyze.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Setting.h"
#include "game/services/passport/WebCall.h"

namespace pelor {
namespace {

/// A real list of every world is a few KiB; this leaves room for thousands.
constexpr std::uint64_t largestServerList = 1 << 20;

std::string addressOf(const std::map<int, std::string>& addresses, int world) {
  const auto found = addresses.find(world);
  return found != addresses.end() ? found->second : "";
}

}  // namespace

std::string PHPrpc::phpURLFun() const {
  return phpURL.empty() ? ServiceSettings::current().passportUrl : addressOf(phpURL, isWorld);
}

std::string PHPrpc::PayURL() const {
  return addressOf(payURLs, isWorld);
}

Ref<PHPconnect> PHPrpc::login(const PassportLogin& login) {
  return phpConnect("Login",
                    {login.accountId, login.sessionToken, login.applicationChannel, login.deviceId,
                     login.salesChannel, login.serverId},
                    Hint::Busy);
}

Ref<PHPconnect> PHPrpc::notice(int serverId) {
  return phpConnect("UpdateNotice", {serverId}, Hint::Silent);
}

Ref<PHPconnect> PHPrpc::serverList() {
  HttpRequest request = serverListUrl ? webFile(*serverListUrl)
                                      : webCall(loginActionUrl(phpURLFun(), "ServerList"), {});
  request.maxBodySize = largestServerList;
  return send(std::move(request));
}

Ref<PHPconnect> PHPrpc::GetDefaultServer(const std::string& deviceId) {
  return callFirstWorld("GetDefaultServer", {deviceId});
}

Ref<PHPconnect> PHPrpc::SetDefaultServer(int serverId, const std::string& deviceId) {
  return callFirstWorld("SetDefaultServer", {serverId, deviceId, 1});
}

Ref<PHPconnect> PHPrpc::CodeGetAccount(const std::string& code) {
  return phpConnect("CodeGetAccount", {code}, Hint::Busy);
}

Ref<PHPconnect> PHPrpc::IsBoundMail(const std::string& account) {
  return phpConnect("IsBound", {account}, Hint::Busy);
}

Ref<PHPconnect> PHPrpc::BoundMail(const std::string& account, const std::string& mail,
                                  const std::string& password) {
  return phpConnect("Bound", {account, mail, password}, Hint::Busy);
}

Ref<PHPconnect> PHPrpc::MailLogin(const std::string& mail, const std::string& password) {
  return phpConnect("MailLogin", {mail, password}, Hint::Busy);
}

Ref<PHPconnect> PHPrpc::FindPassword(const std::string& mail) {
  return phpConnect("FindPassword", {mail, Lang::Account_Bound33(), Lang::Account_Bound34()},
                    Hint::Busy);
}

Ref<PHPconnect> PHPrpc::EditPassword(const std::string& mail, const std::string& oldPassword,
                                     const std::string& newPassword) {
  return phpConnect("EditPassword", {mail, oldPassword, newPassword}, Hint::Busy);
}

Ref<PHPconnect> PHPrpc::PayPal(int rechargeId, const std::string& rechargeName) {
  const Ref<Analyze> analyze = Global::analyze();
  return send(webCall(PayURL(), {"paypal", Setting::serverId, Setting::account, rechargeId,
                                 rechargeName, "", analyze->MoneyType(), analyze->channelId}));
}

Ref<PHPconnect> PHPrpc::phpConnect(std::string_view action, Json::Array arguments, Hint hint) {
  if (hint == Hint::Busy) showBusy_(true);
  return send(webCall(loginActionUrl(phpURLFun(), action), std::move(arguments)));
}

Ref<PHPconnect> PHPrpc::callFirstWorld(std::string_view action, Json::Array arguments) {
  return send(webCall(loginActionUrl(addressOf(phpURL, 0), action), std::move(arguments)));
}

Ref<PHPconnect> PHPrpc::send(HttpRequest request) {
  const auto call = make<PHPconnect>(std::move(request));
  call->on(Event::Complete, this, [this] { showBusy_(false); });
  return call;
}

}  // namespace pelor
