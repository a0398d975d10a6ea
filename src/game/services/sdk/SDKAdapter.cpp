/*
 * Turns the game's calls for login, social session, purchase and support mail into work for an
 * `SDKManager` and an `IAPKit`, and passes their reports back through stored callbacks. Both
 * helpers are made in `onCreate`, so calls that reach them need it to have run. A purchase gets
 * through only after `purchaseInit` has fetched the store key and the store has answered
 * "InitSucc". Two shared objects hold the last social session and the servers entered.
 */
#include "game/services/sdk/SDKAdapter.h"

#include <array>

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "engine/runtime/SharedObject.h"
#include "game/data/Global.h"
#include "game/records/Player.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Setting.h"
#include "game/services/native/IAPKit.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/passport/WebCall.h"
#include "game/services/sdk/SDKManager.h"

namespace pelor {
namespace {

constexpr const char* sessionStore = "vq_fb";
// Names both the shared object and the member inside it that holds the joined list.
constexpr const char* historyStore = "vq_loginInfo";
constexpr const char* failedAccount = "-9999";
/// The store does not say which order it was; the recharge screens expect this in its place.
constexpr const char* placeholderOrder = "com.qelm.one#23543546e";

/// The place in the store's product list, for the recharge ids from 1.
constexpr std::array productIndices = {0, 5, 1, 2, 3, 4, 8, 6, 7, 9, 10, 11, 12, 13, 14};

}  // namespace

SDKAdapter::SDKAdapter() = default;
SDKAdapter::~SDKAdapter() = default;

std::string SDKAdapter::gid() {
  return ServiceSettings::current().sdkGameId;
}

void SDKAdapter::onCreate() {
  EventDispatcher::onCreate();
  store_ = make<IAPKit>();
  manager_ = make<SDKManager>(SDKManager::Listener{{this, &SDKAdapter::onInitSucceeded},
                                                   {this, &SDKAdapter::onLoginSucceeded},
                                                   {this, &SDKAdapter::onSessionChanged}});
}

void SDKAdapter::onDispose() {
  manager_->dispose();
  store_->dispose();
  purchaseCallback_.reset();
  EventDispatcher::onDispose();
}

void SDKAdapter::init(Callback<void()> ready) {
  initCallback_ = std::move(ready);
  manager_->initSDK();
}

void SDKAdapter::onInitSucceeded() {
  // The member is emptied before the call, so a callback that calls `init` again does not have its
  // new callback wiped.
  std::exchange(initCallback_, {})();
  manager_->bridge().logEventFB("InitGame");
}

void SDKAdapter::login(Callback<void(const UserAccountInfo&)> callback) {
  // The exchange sets the flag and yields its old value in one step. During a login the flag stays
  // set, so a repeated call passes, replaces the callback and leaves it to the manager not to sign
  // in twice.
  if (!std::exchange(isArmed_, true)) return;
  loginCallback_ = std::move(callback);
  manager_->LoginSDK(Global::php()->phpURLFun());
}

void SDKAdapter::onLoginSucceeded(const std::string& account) {
  if (account == failedAccount) return;
  const std::string& channel = ServiceSettings::current().sdkChannel;
  // `plat` joins the game id and the channel with a dot: "7" and "fr" would give "7.fr".
  std::exchange(loginCallback_, {})({.channelId = channel,
                                     .accountId = account,
                                     .sessionToken = "visitor",
                                     .plat = gid() + "." + channel});
  isArmed_ = false;
  hasLoggedIn_ = true;
  manager_->bridge().logEventFB("LoginGame");
  manager_->bridge().logEventAttribution("Login", "");
}

void SDKAdapter::saveVisitor(const std::string& account) {
  if (account.empty()) return;
  // The manager switches first, so that the old account's pending web replies are already void
  // when the rest runs.
  manager_->switchAccount(account);
  loginCallback_.reset();
  // The login that disarmed the adapter is void now, and the next tap on enter must count.
  if (hasLoggedIn_) isArmed_ = true;
  // Dispatched last: a listener that calls `login` at once finds the manager switched and, after
  // an earlier login, the adapter armed.
  dispatch(AccountChanged);
}

const std::string& SDKAdapter::androidID() const {
  return manager_->androidID();
}

void SDKAdapter::setFbStatusListener(Callback<void(SocialSession)> listener) {
  fbListener_ = std::move(listener);
  // Only the exact text "FbSession" counts as an open session; other stored text means none.
  fbListener_(sessionOf(SharedObject(sessionStore).data()["gameDatas"].toString() == "FbSession"));
}

SocialSession SDKAdapter::sessionOf(bool hasSession) {
  // This comes before the flag, so a stored session cannot show as open where there is no social
  // login.
  if (!manager_->bridge().hasSocialLogin()) return SocialSession::Unavailable;
  return hasSession ? SocialSession::Open : SocialSession::None;
}

void SDKAdapter::onSessionChanged(bool hasSession) {
  fbListener_(sessionOf(hasSession));
  // Written after the listener is told, so that the next `setFbStatusListener` starts from this
  // state.
  SharedObject store(sessionStore);
  store.data().member("gameDatas") = hasSession ? "FbSession" : "NoFbSession";
  store.flush();
}

void SDKAdapter::LoginFB() {
  manager_->bridge().loginFB();
}

void SDKAdapter::LogoutFB() {
  manager_->bridge().logoutFB();
}

void SDKAdapter::purchaseInit() {
  // The store is set up later, when the key arrives in `onStoreKey`; the analytics login below
  // does not wait for it.
  make<PHPconnect>(webCall(Global::php()->PayURL(), {"getGoogleInfo"}))
      ->callback({this, &SDKAdapter::onStoreKey});
  manager_->loginAnalytics(std::to_string(Setting::serverId));
}

void SDKAdapter::onStoreKey(const Json& values) {
  // The reply may come after disposal, when the store must not be started. A null first value
  // means no key, and the store is left as it is.
  if (isDisposed() || values[0].isNull()) return;
  store_->init(std::to_string(Setting::serverId), Setting::account, Global::php()->PayURL(),
               values[0].toString(), gid(), {this, &SDKAdapter::purchaseCall});
}

void SDKAdapter::purchase(int rechargeId, double price, PurchaseCallback callback) {
  // The table has 15 entries, so ids 1 to 15 pass; 0 or 16 is refused before it could index
  // outside the table.
  if (!isStoreReady_ || rechargeId < 1 || rechargeId > std::ssize(productIndices))
    return callback(PurchaseResult::StoreNotReady, "");
  price_ = price;
  purchaseCallback_ = std::move(callback);
  // Id 2 reads entry 1 and asks for product 5; id 7 reads entry 6 and asks for product 8.
  store_->payPro(productIndices[rechargeId - 1]);
}

void SDKAdapter::purchaseCall(const std::string& code) {
  // Noted before the callback check, because the store can become ready while no purchase is
  // pending.
  if (code == "InitSucc") isStoreReady_ = true;
  if (!purchaseCallback_) return;

  if (code == "InitFailed") {
    std::exchange(purchaseCallback_, {})(PurchaseResult::StoreNotReady, "");
  } else if (code == "PurchaseFinishedFailed") {
    std::exchange(purchaseCallback_, {})(PurchaseResult::Failed, "");
  } else if (code == "PurchaseSuccOrder") {
    // Copied first, because the callback may start another purchase and overwrite `price_` before
    // the events are logged.
    const double price = price_;
    std::exchange(purchaseCallback_, {})(PurchaseResult::Ordered, placeholderOrder);
    manager_->bridge().logPayEventFB(toInt32(price), "EUR");
    manager_->bridge().logEventAttribution("purchase", formatNumber(price));
  }
}

void SDKAdapter::setPlayerInfo(const Player& player, const std::string& server) {
  playerId_ = player.entityId.idString();
  playerName_ = player.Name;
  serverName_ = server;
  updateLoginInfo();
}

bool SDKAdapter::sendEmail(const std::string& subject) {
  return manager_->bridge().sendEmail(playerId_, serverName_, playerName_, subject);
}

std::vector<std::string> SDKAdapter::loginInfo() {
  const std::string history = SharedObject(historyStore).data()[historyStore].toString();
  return history.empty() ? std::vector<std::string>() : split(history, "-");
}

void SDKAdapter::updateLoginInfo() const {
  // The whole list is read, extended and written back, and duplicates stay: "3-7" followed by an
  // entry into "7" becomes "3-7-7".
  std::vector<std::string> servers = loginInfo();
  servers.push_back(serverName_);
  SharedObject store(historyStore);
  store.data().member(historyStore) = join(servers, "-");
  store.flush();
}

}  // namespace pelor
