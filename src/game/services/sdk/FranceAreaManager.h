#pragma once

#include <string>

#include "game/services/native/NativeExtension.h"
#include "game/services/sdk/AreaProtocol.h"

namespace pelor {

/// The bridge to the regional extension for accounts and social services. Its answers are status
/// events. Without the extension, every call does nothing.
class FranceAreaManager {
 public:
  void setUserListener(NativeExtension::StatusListener listener);

  void init(const area::InitStep& step);

  void loginVisitor() { call({area::visitor, "loginVisitor"}); }
  void updateOrSaveVisitor(const std::string& account) {
    call({area::visitor, "saveVisitor", account});
  }
  void getLoginInfo() { call({area::visitor, "getLoginInfo"}); }
  void updateLoginInfo(const std::string& serverId) {
    call({area::visitor, "updateLoginInfo", serverId});
  }

  /// These two ask the player whether to bind the account, and whether to go on with that.
  void bindGoogleGameCenter() { call({area::playGames, "isBindConf"}); }
  void isBindConfContinue() { call({area::playGames, "isBindConfContinue"}); }
  void loginGooglGameCenter() { call({area::playGames, "loginGooglePlayGame"}); }
  void logoutGooglGameCenter() { call({area::playGames, "logoutGooglePlayGame"}); }
  void toastInfo(const std::string& text) { call({area::playGames, "toastInfo", text}); }

  /// False without the extension, or when the platform answers that it has no social network.
  bool hasSocialLogin() {
    if (!context_) return false;
    const Json answer = call({area::social, "hasSocialLogin"});
    return !(answer.isBool() && !answer.toBool());
  }
  void loginFB() { call({area::social, "loginFB"}); }
  void logoutFB() { call({area::social, "logoutFB"}); }
  void logEventFB(const std::string& name) { call({area::social, "LoginEvent", name}); }
  void logPayEventFB(int value, const std::string& currency) {
    call({area::social, "LoginEvent", value, currency});
  }
  void logEventAttribution(const std::string& name, const std::string& description) {
    call({area::attribution, "sendTrackingWithEvent", name, description});
  }

  void loginAnalytics(const std::string& account, const std::string& serverId) {
    call({area::analytics, "login", account, serverId});
  }
  void analyticsOnResume() { call({area::analytics, "onResume"}); }
  void analyticsOnPause() { call({area::analytics, "onPause"}); }
  void initSecondAnalytics(bool logging, const std::string& appId) {
    call({area::secondAnalytics, "init", logging, appId});
  }

  /// False without the extension, or when the platform answers that it has no way to write one.
  bool sendEmail(const std::string& playerId, const std::string& serverId,
                 const std::string& playerName, const std::string& subject) {
    if (!context_) return false;
    const Json answer = call({area::mail, "sendEmail", playerId, serverId, playerName, subject});
    return !(answer.isBool() && !answer.toBool());
  }

 private:
  /// Null without the extension.
  Json call(const Json::Array& moduleCommandAndArguments);

  Ref<NativeExtension> context_;
};

}  // namespace pelor
