/*
 * Runs start-up and visitor login as a chain in which each status code or web reply starts the
 * next step. Status codes enter through `onStatus`, which tries the init chain, then the standing
 * reports, then the login. A first login takes the device's visitor account, creates one if
 * needed, checks its binding and perhaps binds it before `finishLogin`. A switch of account voids
 * the web replies in flight, and the next login begins at the binding check.
 */
#include "game/services/sdk/SDKManager.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Numbers.h"
#include "engine/base/Trace.h"
#include "game/services/ServiceSettings.h"
#include "game/services/passport/WebCall.h"

namespace pelor {
namespace {

constexpr std::int64_t retryMillis = 3000;
constexpr std::string_view visitorPrefix = "g:";
// The prefix and 32 letters or digits.
constexpr std::size_t visitorLength = 34;
constexpr std::size_t oldAccountLength = 13;

bool isAlphanumeric(std::string_view text) {
  // `std::isalnum` is undefined for negative values, hence the unsigned parameter; the limit of
  // 0x80 keeps the locale from admitting other characters.
  return std::ranges::all_of(text, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

bool isExistingAccount(std::string_view text) {
  // A text of 13 characters is judged by this rule alone. Longer ones need the prefix and 32
  // alphanumerics, and whatever follows the 34th character is not looked at.
  if (text.size() == oldAccountLength) return isAlphanumeric(text);
  return text.size() >= visitorLength && text.starts_with(visitorPrefix) &&
         isAlphanumeric(text.substr(visitorPrefix.size(), visitorLength - visitorPrefix.size()));
}

bool endsSave(std::string_view code) {
  return code == "saveVisitorSucc" || code == "saveVisitorFailed";
}

}  // namespace

void SDKManager::initSDK() {
  // Set before the first step starts, since its success code is what moves the chain on.
  bridge_.setUserListener({this, &SDKManager::onStatus});
  bridge_.init(area::initChain.front());
}

void SDKManager::LoginSDK(std::string passportUrl) {
  phpPath_ = std::move(passportUrl);
  if (hasLoginStarted_) return;
  // Without a switch the account is still unknown, so the bridge is asked and `onVisitor` marks
  // the login as started. After a switch the account is known and the binding check can start at
  // once.
  if (generation_ == 0) return bridge_.loginVisitor();
  hasLoginStarted_ = true;
  isBindGoogleAccount();
}

void SDKManager::switchAccount(const std::string& account) {
  ++generation_;
  // Counted before the save is asked for, so that its report is already expected whenever it
  // comes.
  ++quietSaves_;
  // A pending retry would create an account and put it in place of the one switched to.
  retry_.stop();
  hasLoginStarted_ = false;
  currAccount_ = account;
  bridge_.updateOrSaveVisitor(account);
}

void SDKManager::getLoginInfo(Callback<void(const std::string&)> callback) {
  loginInfoCallback_ = std::move(callback);
  bridge_.getLoginInfo();
}

void SDKManager::onStatus(const std::string& code, const std::string& level) {
  // The level may be the account or a token.
  trace("SDK status {}", code);
  if (advanceInitChain(code)) return;

  if (code == "android_id") {
    androidID_ = level;
  } else if (code == "FBChangeSession") {
    onSessionReport(toInt32(parseNumber(level)));
  } else if (code == "LoginVisitorSucc") {
    onVisitor(level);
  } else if (code == "loginInfo") {
    loginInfoCallback_(level);
  } else if (endsSave(code) && quietSaves_ > 0) {
    // With one quiet save open, the first save report ends here and the next one reaches the
    // login.
    --quietSaves_;
  } else if (hasLoginStarted_) {
    // A late answer to a login that a switch has ended must not bind or sign in the new account.
    onLoginStatus(code, level);
  }
}

void SDKManager::onLoginStatus(const std::string& code, const std::string& level) {
  if (code == "BingCofOk") {
    bridge_.loginGooglGameCenter();
  } else if (code == "LoginGameCenterSucc") {
    // A level that cannot be parsed is replaced by an empty `Json`, and the bind call is still
    // made.
    bindingToken_ = Json::parse(level).value_or(Json())["token"].toString();
    bindGoogleAccount();
  } else if (code == "BingCofContinueOk") {
    bindGoogleAccount();
  } else if (endsSave(code) || code == "BingCofCancel" || code == "BingCofContinueCancel" ||
             code == "loginGameCenterFailed" || code == "LoginGameCenterCancel") {
    // A refused or failed binding, or a failed save, still signs in with the current account.
    finishLogin();
  }
}

bool SDKManager::advanceInitChain(const std::string& code) {
  // In a chain of A, B and C, the success of A starts B, and the success of C reports the end of
  // start-up.
  const auto step = std::ranges::find(area::initChain, code, &area::InitStep::success);
  if (step == area::initChain.end()) return false;
  if (step + 1 == area::initChain.end()) {
    listener_.initSucceeded();
  } else {
    bridge_.init(step[1]);
  }
  return true;
}

void SDKManager::onSessionReport(int status) {
  // Reports 1, 1, 0, 1 tell the listener twice: the repeat is no change, and 0 is remembered but
  // not passed on.
  if (std::exchange(fbStatus_, status) != status && (status == 1 || status == -1))
    listener_.sessionChanged(status == 1);
}

void SDKManager::onVisitor(const std::string& account) {
  // A second answer to a login that was asked for twice would create a second account.
  if (hasLoginStarted_ || generation_ > 0) return;
  hasLoginStarted_ = true;
  currAccount_ = account;
  if (isExistingAccount(account)) return isBindGoogleAccount();
  createVisitorAccount();
}

void SDKManager::post(std::string_view action, Json::Array arguments, ReplyHandler handler) {
  const ServiceSettings& settings = ServiceSettings::current();
  // The channel and the game id go first, so `{account}` is sent as channel, game id, account.
  arguments.insert(arguments.begin(), {settings.sdkChannel, settings.sdkGameId});
  // The generation is copied at the time of the call, so a later switch makes the two differ.
  const auto onResponse = [this, handler, generation = generation_](const HttpResponse& response) {
    if (generation != generation_) return;
    (this->*handler)(response.ok() ? std::optional(response.text()) : std::nullopt);
  };
  HttpTransfer::fetch(webCall(loginActionUrl(phpPath_, action), std::move(arguments)),
                      {this, onResponse});
}

void SDKManager::createVisitorAccount() {
  post("createVisitorAccount", {}, &SDKManager::onVisitorCreated);
}

void SDKManager::onVisitorCreated(const std::optional<std::string>& reply) {
  // A failed call or a reply of the wrong shape is tried again after 3000 ms, without a limit on
  // attempts.
  if (!reply || reply->size() != visitorLength || !reply->starts_with(visitorPrefix)) {
    return retry_.start(retryMillis, {this, &SDKManager::createVisitorAccount});
  }
  currAccount_ = *reply;
  // The login goes on when the bridge reports this save, whether it succeeded or failed.
  bridge_.updateOrSaveVisitor(currAccount_);
}

void SDKManager::isBindGoogleAccount() {
  post("isBindGoogleAccount", {currAccount_}, &SDKManager::onBindingChecked);
}

void SDKManager::onBindingChecked(const std::optional<std::string>& reply) {
  // A failed call gives an empty optional, which never equals "0", so the login finishes without
  // binding.
  if (reply == "0") return bridge_.bindGoogleGameCenter();
  finishLogin();
}

void SDKManager::bindGoogleAccount() {
  post("bindGoogleAccount", {currAccount_, bindingToken_, true}, &SDKManager::onBound);
}

void SDKManager::onBound(const std::optional<std::string>& reply) {
  // If the bridge then answers "BingCofContinueOk", the same bind call is sent again with the
  // stored token.
  if (reply == "2") return bridge_.isBindConfContinue();
  // An error page must not take the place of the device's only account.
  if (!reply || *reply == currAccount_ || !isExistingAccount(*reply)) return finishLogin();
  currAccount_ = *reply;
  bridge_.updateOrSaveVisitor(currAccount_);
}

}  // namespace pelor
