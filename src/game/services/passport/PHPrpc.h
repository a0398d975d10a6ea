#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/services/passport/PHPconnect.h"

namespace pelor {

/// What the passport needs to sign an account in.
struct PassportLogin {
  std::string accountId;
  std::string sessionToken;
  std::string applicationChannel;
  std::string deviceId;
  std::string salesChannel;
  int serverId = 0;
};

/// The client of the passport and pay services: `Global::php`. It never retries.
///
///     Global::php()->IsBoundMail(account)->callback({this, &BoundAccountLayer::onIsBound});
class PHPrpc : public Object {
 public:
  /// Puts a blocking label up, and takes it down when the next call of any kind has ended.
  explicit PHPrpc(Callback<void(bool busy)> showBusy) : showBusy_(std::move(showBusy)) {}

  /// The current world, and each world's addresses as the server list gave them.
  int isWorld = 1;
  std::map<int, std::string> phpURL;
  std::map<int, std::string> payURLs;
  /// Where the server list is a plain file, if the content server names one.
  std::optional<std::string> serverListUrl;

  /// The current world's addresses; empty if it has none.
  std::string phpURLFun() const;
  std::string PayURL() const;

  // Each comment gives the reply's values.

  /// result, passport id, address, account, login time, token
  Ref<PHPconnect> login(const PassportLogin& login);
  /// title, text
  Ref<PHPconnect> notice(int serverId);
  /// See `ServerEntry::listFrom`. A list of more than 1 MiB fails.
  Ref<PHPconnect> serverList();
  /// server id, world
  Ref<PHPconnect> GetDefaultServer(const std::string& deviceId);
  Ref<PHPconnect> SetDefaultServer(int serverId, const std::string& deviceId);

  /// account text, or "0"
  Ref<PHPconnect> CodeGetAccount(const std::string& code);
  /// result, and after a login the account text. 1 is success.
  Ref<PHPconnect> IsBoundMail(const std::string& account);
  Ref<PHPconnect> BoundMail(const std::string& account, const std::string& mail,
                            const std::string& password);
  Ref<PHPconnect> MailLogin(const std::string& mail, const std::string& password);
  Ref<PHPconnect> FindPassword(const std::string& mail);
  Ref<PHPconnect> EditPassword(const std::string& mail, const std::string& oldPassword,
                               const std::string& newPassword);

  /// result, checkout address. 100 says to open that address.
  Ref<PHPconnect> PayPal(int rechargeId, const std::string& rechargeName);

 private:
  enum class Hint { Busy, Silent };

  Ref<PHPconnect> phpConnect(std::string_view action, Json::Array arguments, Hint hint);
  Ref<PHPconnect> callFirstWorld(std::string_view action, Json::Array arguments);
  Ref<PHPconnect> send(HttpRequest request);

  Callback<void(bool)> showBusy_;
};

}  // namespace pelor
