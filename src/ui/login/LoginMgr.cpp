/*
 * Takes the player from the login screen to a full set of credentials. The SDK supplies the
 * account, the passport turns account and server into a token, and `complete()` hands over the
 * result once there is a token and the player has asked to enter. These two may come in either
 * order: `playerEnterClicked_` remembers an early tap, and a token held in `credentials_` lets a
 * late tap through at once. `attempt_` ties each passport reply to the state it was asked for.
 */
#include "ui/login/LoginMgr.h"

#include "game/data/CombinedName.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/services/Analyze.h"
#include "game/services/Setting.h"
#include "game/services/native/HWInfo.h"
#include "game/services/passport/PHPrpc.h"
#include "ui/login/LoginLayer.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::ui::login {
namespace {

constexpr int gateSignals = 2;
constexpr int resultWithAddress = 1;
constexpr int resultStopped = 2;

void storeNotice(const Json& values) {
  Setting::noticeTitle = Common::replaceString(values[0].toString());
  Setting::noticeText = Common::replaceString(values[1].toString());
  // The game may have come first: its town shows the notice's button as soon as it is known.
  if (const auto data = Global::dataMgr()) data->announce(GameEvent::UPDATE_NOTICE);
}

}  // namespace

void LoginMgr::init(Editions editions, Callback<void(const Credentials&)> loginComplete) {
  loginComplete_ = std::move(loginComplete);
  playerEnterClicked_ = false;
  // The counter and the click flag are set before `start()`, whose answer arrives in
  // `loginCompleteState()` and counts down.
  sdkloginState_ = gateSignals;
  Global::sdkAdapter()->on(SDKAdapter::AccountChanged, this, &LoginMgr::onAccountChanged);

  const auto layer =
      make<LoginLayer>(std::move(editions),
                       LoginLayer::Listener{.serverChosen = {this, &LoginMgr::loginCompleteState},
                                            .worldChanged = {this, &LoginMgr::onWorldChanged},
                                            .enter = {this, &LoginMgr::enterGame}});
  loginLayer_ = layer;
  WayOut::keep(*layer, KeptBy::Login);
  PopUpManager::addPopUp(layer);
  layer->start();
}

// The first call lowers the counter from 2 to 1, and the second reaches 0 and signs in. Further
// calls go below zero and start nothing. A call without a server still counts but keeps the stored
// one.
void LoginMgr::loginCompleteState(std::optional<ServerEntry> server) {
  if (server) credentials_.server = *std::move(server);
  if (--sdkloginState_ == 0) signIn();
}

// Raising `attempt_` also disowns replies still on their way: one asked for under attempt 3 is
// dropped when it arrives under attempt 4.
void LoginMgr::forgetToken() {
  credentials_.token.reset();
  ++attempt_;
}

void LoginMgr::onWorldChanged(const ServerEntry& server) {
  // Each world has its own passport.
  forgetToken();
  playerEnterClicked_ = false;
  credentials_.server = server;
  // The SDK account is kept, so with one at hand this goes straight to the passport of the new
  // world.
  signIn();
}

void LoginMgr::onAccountChanged() {
  forgetToken();
  playerEnterClicked_ = false;
  // Without `uai_` the next `signIn()` has to ask the SDK again; none is started here.
  uai_.reset();
}

void LoginMgr::enterGame(const ServerEntry& server) {
  playerEnterClicked_ = true;
  credentials_.server = server;
  CombinedName::CurrentServerId = server.server_id;
  // With a token the login ends here. Otherwise the flag stays up, and `onPassportResult()`
  // completes the login when the reply comes.
  if (credentials_.token) return complete();
  signIn();
}

void LoginMgr::signIn() {
  if (uai_) return signInAtPassport();
  Global::sdkAdapter()->login({this, &LoginMgr::onSdkAccount});
}

void LoginMgr::onSdkAccount(const UserAccountInfo& account) {
  uai_ = account;
  signInAtPassport();
  // Only the part of `plat` before its first dot is used: "a.b" with account 7 gives "a:7".
  // Without a dot `find` returns `npos`, and `substr` takes the whole text.
  Global::analyze()->accountId =
      account.plat.substr(0, account.plat.find('.')) + ":" + account.accountId;
  Global::analyze()->setAccount();
}

// Reads `uai_` unchecked, so both callers make sure that it is set. A `plat` of "-1" is left out
// of the sales channel: channel "5" gives "5", but with `plat` "x" it gives "5.x".
void LoginMgr::signInAtPassport() {
  Setting::account = uai_->accountId;
  const PassportLogin login{
      .accountId = uai_->accountId,
      .sessionToken = uai_->sessionToken,
      .applicationChannel = Setting::channelId(),
      .deviceId = HWInfo::getHwInfo().uniqueId,
      .salesChannel = uai_->channelId + (uai_->plat != "-1" ? "." + uai_->plat : ""),
      .serverId = credentials_.server.server_id};
  // The attempt is captured by value at the send and compared with the member at the reply. An
  // empty reply is dropped too, since the handler reads its values by position.
  Global::php()->login(login)->callback({this, [this, attempt = attempt_](const Json& values) {
                                           if (attempt == attempt_ && values.size() > 0 &&
                                               !isDisposed())
                                             onPassportResult(values);
                                         }});
}

void LoginMgr::onPassportResult(const Json& values) {
  const int result = values[0].toInt();
  Setting::account = credentials_.account = values[3].toString();
  credentials_.loginTime = values[4].toInt();
  credentials_.token = values[5].isNull() ? std::nullopt : std::optional(values[5].toString());
  if (result == resultStopped) return;
  if (result == resultWithAddress) Setting::ip = values[2].toString();

  if (playerEnterClicked_) complete();
  // Asked for after `complete()`, which clears the token but leaves the server in `credentials_`.
  Global::php()->notice(credentials_.server.server_id)->callback({this, storeNotice});
}

void LoginMgr::complete() {
  playerEnterClicked_ = false;
  // The exchange empties `loginLayer_` before the pop-up is removed, so the member no longer
  // points at a layer that is going away.
  PopUpManager::removePopUp(std::exchange(loginLayer_, {}).lock());
  Setting::set_accounts({Setting::account, credentials_.server.server_id, Global::php()->isWorld});
  // The copy has to come before `forgetToken()`, which clears the token that the callback needs.
  // After that a new entry can't reuse the token and must sign in again.
  const Credentials credentials = credentials_;
  forgetToken();
  loginComplete_(credentials);
}

}  // namespace pelor::ui::login
