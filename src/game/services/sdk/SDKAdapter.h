#pragma once

#include <string>
#include <vector>

#include "engine/base/EventDispatcher.h"

namespace pelor {

class IAPKit;
class Json;
class Player;
class SDKManager;

/// The account that a finished SDK login yields.
struct UserAccountInfo {
  std::string channelId;
  std::string accountId;
  std::string sessionToken;
  /// "-1" for none.
  std::string plat = "-1";
};

enum class PurchaseResult { Failed = 3, StoreNotReady = 7, Ordered = 8 };

/// The social network's session, as its buttons show it. `Unavailable` where the platform has no
/// social network to sign in with, as on a desktop.
enum class SocialSession : int { Unavailable = -1, None = 1, Open = 2 };

/// The client's one way to the platform's SDK: visitor login, social session, store and support
/// mail. It is `Global::sdkAdapter`. Every call returns at once.
class SDKAdapter : public EventDispatcher {
 public:
  /// `saveVisitor` has replaced the account, so what was signed in with the old one is void.
  static constexpr EventType AccountChanged = "accountChanged";

  /// `order` is the product and the order, joined by "#"; empty unless one was placed.
  using PurchaseCallback = StrongCallback<void(PurchaseResult result, const std::string& order)>;

  SDKAdapter();
  ~SDKAdapter() override;

  /// What the passport puts before the accounts of this edition.
  static std::string gid();

  /// `ready` is called once all the SDK's services have started.
  void init(Callback<void()> ready);

  /// The first call, and the first after each finished login, only arms the adapter and drops its
  /// callback. The next starts the login; the newest callback gets the account.
  void login(Callback<void(const UserAccountInfo&)> callback);
  void setSDKLogoutCB(Callback<void()> callback) { logoutCallback_ = std::move(callback); }
  void logout() { logoutCallback_(); }
  /// Makes `account` the device's visitor account. An empty one is ignored.
  void saveVisitor(const std::string& account);
  /// Empty until the SDK has reported it.
  const std::string& androidID() const;

  /// The listener is told the stored state at once, and then each change.
  void setFbStatusListener(Callback<void(SocialSession session)> listener);
  void clearFbStatusListener() { fbListener_.reset(); }
  void LoginFB();
  void LogoutFB();

  /// Prepares the store, at each entry into the game.
  void purchaseInit();
  /// One purchase is followed at a time. The gold itself comes from the game server.
  void purchase(int rechargeId, double price, PurchaseCallback callback);

  /// Keeps the details for the support mail, and adds the server to `loginInfo`.
  void setPlayerInfo(const Player& player, const std::string& server);
  /// False when the platform says that it cannot write a support mail.
  bool sendEmail(const std::string& subject);
  /// The server of every entry into the game on this device, oldest first.
  static std::vector<std::string> loginInfo();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onInitSucceeded();
  void onLoginSucceeded(const std::string& account);
  void onSessionChanged(bool hasSession);
  SocialSession sessionOf(bool hasSession);
  void onStoreKey(const Json& values);
  void purchaseCall(const std::string& code);
  void updateLoginInfo() const;

  Ref<SDKManager> manager_;
  Ref<IAPKit> store_;
  Callback<void()> initCallback_;
  Callback<void(const UserAccountInfo&)> loginCallback_;
  Callback<void()> logoutCallback_;
  Callback<void(SocialSession)> fbListener_;
  PurchaseCallback purchaseCallback_;
  std::string playerId_;
  std::string playerName_;
  std::string serverName_;
  double price_ = 0;
  bool isArmed_ = false;
  bool hasLoggedIn_ = false;
  bool isStoreReady_ = false;
};

}  // namespace pelor
