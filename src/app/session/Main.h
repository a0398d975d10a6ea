#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "ui/login/LoginMgr.h"

namespace pelor {

class CppServerAPI;
class DelayedCall;
class NotificationManager;
class ServerClock;
class ServerReconnection;

/// The root of everything that the player sees. It runs the login, and from then on owns the
/// connection to the game server: it logs on, enters the game, and after any loss tears the running
/// game down and logs on again with the same credentials.
class Main : public Sprite {
 public:
  /// `platform` is the setting of that name. The sheets and `Res` must be ready.
  Main(std::string platform, ui::login::Editions editions);
  ~Main() override;

  /// Puts the login screen up. Its gate then waits for `updaterFinished`.
  void login();
  void updaterFinished();

  /// What the login screen waits on before the player can enter, in words: empty once it offers a
  /// server, and after the login.
  std::string loginWaitsOn() const;

  /// Whether a logon has succeeded, and the player has not logged out since.
  bool canReconnect() const;

  /// Tears the running game down, and reconnects or else returns to the login screen.
  void LoginedServerCloseCB(bool reconnects = true);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  using Names = std::vector<std::string>;

  void onBackKey();
  void onExitAnswer(bool exits);
  void setExitDialogUp(bool isUp);
  /// While the exit question stands over the reconnect box, the pop-ups beneath the question are
  /// out of sight, as they are beneath the box; they come back as the question goes.
  void coverBeneathTheQuestion();
  void uncoverBeneathTheQuestion();
  bool isExitDialogShown() const;
  void onLogout();

  void loginComplete(const ui::login::Credentials& credentials);
  void startConnect();
  void onLogon(int result, int value, const std::string& banDesc, const Names& mNames,
               const Names& fNames);
  void onLoggedOn();
  void onConnectionLost();
  void showConnectingLabel();
  void removeConnectingLabel();

  void onRoleCreated(const std::string& name);
  void EnterGame();
  void onEnterGame(const Ref<Player>& player, const RecordList<Role>& roles);

  std::string platform_;
  ui::login::Editions editions_;
  Ref<ui::login::LoginMgr> loginMgr_;
  std::optional<ui::login::Credentials> credentials_;

  Ref<CppServerAPI> netAPI_;
  Ref<ServerClock> clock_;

  /// Holds character creation, and then the game's root view.
  Ref<Sprite> gameSp_;
  /// Over the stage while the logon is asked for, and again while the game is entered: until the
  /// game comes, the link is lost or the server says it opens later.
  Ref<DisplayObject> connectingLabel_;
  Ref<ServerReconnection> reconnection_;
  /// From the answer to the request to enter the game until the game comes; it then shows the
  /// reconnect box.
  Ref<DelayedCall> entryWatch_;
  /// From the first entry into the game on.
  Ref<NotificationManager> notifications_;
  bool isConfirm_ = false;
  Weak<DisplayObject> exitDialog_;
  std::vector<Weak<DisplayObject>> blackedOut_;
};

}  // namespace pelor
