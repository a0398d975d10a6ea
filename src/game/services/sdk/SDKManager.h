#pragma once

#include <optional>
#include <string>

#include "engine/runtime/Timer.h"
#include "game/services/sdk/FranceAreaManager.h"

namespace pelor {

/// Starts the regional extension's services, signs the device's visitor account in, creating or
/// binding it on the way, and follows the social session. No step has a time-out.
class SDKManager : public Object {
 public:
  struct Listener {
    Callback<void()> initSucceeded;
    Callback<void(const std::string& account)> loginSucceeded;
    Callback<void(bool hasSession)> sessionChanged;
  };

  explicit SDKManager(Listener listener) : listener_(std::move(listener)) {}

  void initSDK();
  /// `passportUrl` is where the SDK's web calls go. The login runs once: later calls do nothing.
  void LoginSDK(std::string passportUrl);
  /// Stores the account, and has the next `LoginSDK` sign in with it. This is no login itself.
  void switchAccount(const std::string& account);

  void loginAnalytics(const std::string& serverId) {
    bridge_.loginAnalytics(currAccount_, serverId);
  }
  /// Asks for the text that the extension keeps about past logins.
  void getLoginInfo(Callback<void(const std::string& info)> callback);
  /// Empty until the extension has reported it.
  const std::string& androidID() const { return androidID_; }
  FranceAreaManager& bridge() { return bridge_; }

 private:
  /// Gets nothing if the call failed.
  using ReplyHandler = void (SDKManager::*)(const std::optional<std::string>&);

  void onStatus(const std::string& code, const std::string& level);
  void onLoginStatus(const std::string& code, const std::string& level);
  bool advanceInitChain(const std::string& code);
  void onSessionReport(int status);
  void onVisitor(const std::string& account);
  void finishLogin() { listener_.loginSucceeded(currAccount_); }

  void post(std::string_view action, Json::Array arguments, ReplyHandler handler);
  void createVisitorAccount();
  void onVisitorCreated(const std::optional<std::string>& reply);
  void isBindGoogleAccount();
  void onBindingChecked(const std::optional<std::string>& reply);
  void bindGoogleAccount();
  void onBound(const std::optional<std::string>& reply);

  Listener listener_;
  Callback<void(const std::string&)> loginInfoCallback_;
  FranceAreaManager bridge_;
  std::string phpPath_;
  std::string currAccount_;
  std::string bindingToken_;
  std::string androidID_;
  Timer retry_;
  /// Counts the switches of account: a web reply to an earlier one is dropped.
  int generation_ = 0;
  /// Saves that `switchAccount` has asked for, whose reports end no login.
  int quietSaves_ = 0;
  int fbStatus_ = 0;
  /// Set from the first web call of a login until the account is switched.
  bool hasLoginStarted_ = false;
};

}  // namespace pelor
