#pragma once

#include <optional>
#include <string>

#include "engine/base/Callback.h"
#include "game/services/passport/ServerEntry.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/login/SwitchEdition.h"

namespace pelor {

class Json;

namespace ui::login {

class LoginLayer;

/// What a game server needs to let the player on.
struct Credentials {
  std::string account;
  int loginTime = 0;
  std::optional<std::string> token;
  ServerEntry server;
};

/// The sign-in before the first logon: it shows the login screen, goes through the SDK and the
/// passport, and hands over the credentials when the player taps enter.
class LoginMgr : public Object {
 public:
  /// Puts a new login screen up.
  void init(Editions editions, Callback<void(const Credentials&)> loginComplete);

  /// The gate opens at the second of two signals: the update screen has gone, and the login screen
  /// has chosen a server. Only the latter brings an entry.
  void loginCompleteState(std::optional<ServerEntry> server = {});

  /// The next entry needs a new sign-in at the passport.
  void forgetToken();

  /// Empty once the login has completed.
  Ref<LoginLayer> loginLayer() const { return loginLayer_.lock(); }

 private:
  void onWorldChanged(const ServerEntry& server);
  void onAccountChanged();
  void enterGame(const ServerEntry& server);
  void signIn();
  void onSdkAccount(const UserAccountInfo& account);
  void signInAtPassport();
  void onPassportResult(const Json& values);
  void complete();

  Weak<LoginLayer> loginLayer_;
  Callback<void(const Credentials&)> loginComplete_;
  std::optional<UserAccountInfo> uai_;
  Credentials credentials_;
  int sdkloginState_ = 2;
  /// Counts the tokens given up, so that a late reply cannot bring one back.
  int attempt_ = 0;
  bool playerEnterClicked_ = false;
};

}  // namespace ui::login

}  // namespace pelor
