#include "app/session/Main.h"

#include "app/session/Logon.h"
#include "app/session/ServerClock.h"
#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/storage/provider/SharedBytes.h"
#include "engine/base/Error.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "engine/runtime/Application.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/model/Managers.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "game/rpc/client/CppServerProxy.h"
#include "game/rpc/client/TimedLocalServerAPI.h"
#include "game/services/Analyze.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Setting.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/simulator/ProxyCombatManager.h"
#include "ui/guide/HelpManager.h"
#include "ui/login/LoginLayer.h"
#include "ui/login/create/CreateRole.h"
#include "ui/root/Game.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/EnterGameStopPane.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/ServerReconnection.h"
#include "ui/toolkit/style/Cartoon.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr int logonAccepted = 0;
constexpr int logonBanned = -2;
constexpr int logonWithoutNotice = -7;
constexpr int hasNoCharacter = 1;
/// How long the game may follow the answer to the request to enter it: a server that answers and
/// never sends the game would leave the player on an empty screen.
constexpr double entryPatienceSeconds = 10;

void loadForbiddenWords(Main* owner) {
  if (Common::Rexp()) return;
  const auto group = Res::createGroup();
  group->loadBinary("config/forbidden", "data", {owner, [](const Ref<SharedBytes>& file) {
                                                   Common::parseFile(asText(file->view()));
                                                 }});
  group->start();
}

}  // namespace

Main::Main(std::string platform, ui::login::Editions editions)
    : platform_(std::move(platform)), editions_(std::move(editions)) {}

Main::~Main() = default;

void Main::onCreate() {
  Sprite::onCreate();
  gameSp_ = add<Sprite>();
  Global::propUpSp.set(add<Sprite>());
  Global::noteSp.set(add<Sprite>());
  Global::theme.set(make<Cartoon>(&Stage::current()));
  // A fight's cover lies over every layer of the client, and the exit question can rise above it.
  CombatLoading::setRoot(this);
  loginMgr_ = make<ui::login::LoginMgr>();
  Global::sdkAdapter()->setSDKLogoutCB({this, &Main::onLogout});
  Application::current().on(Application::BackKey, this, &Main::onBackKey);
  Application::current().on(Application::Deactivate, this, [this] {
    if (notifications_) notifications_->setNotifications();
  });
  Application::current().on(Application::Activate, this, [this] {
    if (notifications_) notifications_->clearNotifications();
  });
}

void Main::onDispose() {
  CombatLoading::remove();
  CombatLoading::setRoot(nullptr);
  disposeAndReset(notifications_);
  disposeAndReset(loginMgr_);
  disposeAndReset(clock_);
  disposeAndReset(entryWatch_);
  disposeAndReset(netAPI_);
  Sprite::onDispose();
}

void Main::login() {
  loginMgr_->init(editions_, {this, &Main::loginComplete});
}

void Main::updaterFinished() {
  loginMgr_->loginCompleteState();
}

void Main::onBackKey() {
  if (isConfirm_ && isExitDialogShown()) return;
  setExitDialogUp(true);
  Global::windowMgr()->confirmMsg(Lang::ExitGame() + "?", {this, &Main::onExitAnswer});
  const auto popUps = PopUpManager::popUps();
  exitDialog_ = popUps.empty() ? nullptr : popUps.back();
  coverBeneathTheQuestion();
}

bool Main::isExitDialogShown() const {
  // A fight that starts clears every pop-up, the unanswered dialog too.
  const auto dialog = exitDialog_.lock();
  return dialog && !dialog->isDisposed() && PopUpManager::isPopUp(dialog);
}

void Main::onExitAnswer(bool exits) {
  setExitDialogUp(false);
  if (exits) Application::current().exit();
}

void Main::setExitDialogUp(bool isUp) {
  isConfirm_ = isUp;
  // The reconnect box covers all layers, and must not hide the only way out.
  setChildIndex(Global::propUpSp(), isUp ? numChildren() : childIndex(gameSp_) + 1);
  if (!isUp) uncoverBeneathTheQuestion();
}

void Main::coverBeneathTheQuestion() {
  const auto dialog = exitDialog_.lock();
  const auto layer = Global::propUpSp();
  if (!isConfirm_ || !dialog || !layer || !reconnection_ || !contains(reconnection_)) return;
  // The pop-up layer rises over the box for the question alone: what lies beneath the question
  // stays out of sight, as the box blacks it out, but for the question's own overlay, right
  // beneath it, which dims the box. The box's panel, wider than the question, steps out of sight
  // until the answer: its rims stood out at both sides of the question.
  setChildIndex(layer, numChildren());
  reconnection_->setPanelInSight(false);
  const int question = layer->childIndex(dialog);
  for (int i = 0; i + 1 < question; ++i) {
    const auto child = layer->childAt(i);
    if (!child->visible()) continue;
    child->setVisible(false);
    blackedOut_.emplace_back(child);
  }
}

void Main::uncoverBeneathTheQuestion() {
  if (reconnection_) reconnection_->setPanelInSight(true);
  for (const auto& hidden : blackedOut_) {
    if (const auto child = hidden.lock(); child && !child->isDisposed()) child->setVisible(true);
  }
  blackedOut_.clear();
}

std::string Main::loginWaitsOn() const {
  const auto layer = loginMgr_ ? loginMgr_->loginLayer() : nullptr;
  return layer && !layer->defaultServer() ? "the login screen's server" : "";
}

bool Main::canReconnect() const {
  return credentials_ && Global::rpc();
}

void Main::onLogout() {
  loginMgr_->forgetToken();
  credentials_.reset();
  LoginedServerCloseCB(false);
}

void Main::loginComplete(const ui::login::Credentials& credentials) {
  credentials_ = credentials;
  startConnect();
}

void Main::startConnect() {
  const ServiceSettings& settings = ServiceSettings::current();
  const auto target = addressOf(credentials_->server);
  disposeAndReset(netAPI_);
  if (!target || (!settings.noServiceAddress.empty() && target->first == settings.noServiceAddress))
    return onConnectionLost();

  const auto& [address, port] = *target;
  netAPI_ = make<CppServerAPI>(make<CppServerProxy>(address, port, newSessionId()));
  netAPI_->setErrorHandler({this, [](const std::string&, const std::string& text) {
                              Global::windowMgr()->showMsg(text);
                            }});
  netAPI_->on(Event::Close, this, &Main::onConnectionLost);

  showConnectingLabel();

  Setting::serverId = credentials_->server.server_id;
  Global::analyze()->setAccountServer();
  netAPI_
      ->Logon(Setting::serverId, credentials_->account, credentials_->loginTime,
              credentials_->token.value_or(settings.defaultToken))
      .callback(this, &Main::onLogon)
      .exception(this, &Main::onConnectionLost);
}

void Main::onLogon(int result, int value, const std::string& banDesc, const Names& mNames,
                   const Names& fNames) {
  removeConnectingLabel();
  if (result == logonWithoutNotice) return;
  if (result == logonBanned) return Global::windowMgr()->textMsg(banMessage(banDesc, value));
  if (result != logonAccepted) return onConnectionLost();

  onLoggedOn();
  if (value != hasNoCharacter) return EnterGame();
  gameSp_->add<ui::login::CreateRole>(
      mNames, fNames, Callback<void(const std::string&)>(this, &Main::onRoleCreated));
}

void Main::onLoggedOn() {
  disposeAndReset(reconnection_);
  Global::rpc.set(netAPI_);
  Global::localRpc.clear();
  Global::localRpc.set(make<TimedLocalServerAPI>());
  gameSp_->disposeChildren();
  reportDevice(*netAPI_);
}

void Main::onConnectionLost() {
  removeConnectingLabel();
  disposeAndReset(entryWatch_);
  disposeAndReset(clock_);
  // A fight's cover lies over the whole stage until the fight comes, which a lost link never
  // brings: it would hide the box.
  CombatLoading::remove();
  if (!reconnection_) {
    reconnection_ =
        make<ServerReconnection>(Callback<void()>(this, [this] { LoginedServerCloseCB(); }),
                                 SendMail::Sender(Global::sdkAdapter(), &SDKAdapter::sendEmail));
  }
  if (contains(reconnection_)) return;
  addChild(reconnection_);
  reconnection_->setPanelInSight(true);
  reconnection_->compareReconnectionTimes();
  // A question asked before the loss stays the way out.
  if (isConfirm_ && isExitDialogShown()) coverBeneathTheQuestion();
}

void Main::showConnectingLabel() {
  removeConnectingLabel();
  connectingLabel_ =
      make<GameLabel>(Lang::ConnectintService(), LabelStyle{.align = TextAlign::Center});
  connectingLabel_->setWidth(140);
  WayOut::keep(*connectingLabel_, KeptBy::Loading);
  Global::windowMgr()->popUp(connectingLabel_);
}

void Main::removeConnectingLabel() {
  if (const auto label = std::move(connectingLabel_)) Global::windowMgr()->removePopUp(label, true);
}

void Main::LoginedServerCloseCB(bool reconnects) {
  removeChild(reconnection_);
  if (reconnects && !credentials_) return;
  disposeAndReset(entryWatch_);

  disposeAndReset(clock_);
  // Nothing of the fight may come after: no simulator, no result window, no relay.
  if (const auto scenes = Global::sceneMgr()) scenes->cleanupLocalCombat();
  if (const auto relay = Global::combatMgr()) relay->remove();
  if (const auto combatClock = Global::vornCombatMgr()) combatClock->endCombat();
  CombatLoading::remove();
  PopUpManager::removeAllPopUp();
  setExitDialogUp(false);
  gameSp_->disposeChildren();
  Global::noteSp()->disposeChildren();
  if (reconnects) return startConnect();

  disposeAndReset(netAPI_);
  login();
  updaterFinished();
}

void Main::onRoleCreated(const std::string& name) {
  Global::analyze()->setAccountName(name);
  EnterGame();
}

void Main::EnterGame() {
  gameSp_->disposeChildren();
  disposeAndReset(clock_);
  clock_ = make<ServerClock>(netAPI_);

  Global::windowMgr.clear();
  Global::windowMgr.set(make<WindowManager>());
  // The scene director comes first, and is the first to bind its events.
  Global::localCombatMgr.clear();
  Global::combatMgr.clear();
  Global::sceneMgr.clear();
  Global::sceneMgr.set(make<SceneManager>());
  Global::combatMgr.set(make<CombatManager>());
  createManagers();
  Global::helpMgr.clear();
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  Global::sceneMgr()->init();
  initManagers();
  guide->init();
  loadForbiddenWords(this);

  netAPI_->handle_EnterGame(this, &Main::onEnterGame);
  // The stage stays empty until the game comes: the player sees that the client waits, and the
  // request's time-out or the watch below ends the wait with the reconnect box.
  showConnectingLabel();
  netAPI_->ReqestEnterGame(areaCode(), deviceCode(platform_)).callback(this, [this](int openTime) {
    if (openTime > 0 && openTime > Common::nowSeconds()) {
      removeConnectingLabel();
      return PopUpManager::addPopUp(make<EnterGameStopPane>(openTime));
    }
    // The game comes just after this answer; without it the link is of no use, as if lost.
    disposeAndReset(entryWatch_);
    entryWatch_ = juggler().delayCall({this,
                                       [this] {
                                         entryWatch_ = nullptr;
                                         onConnectionLost();
                                       }},
                                      entryPatienceSeconds);
  });
  Global::sdkAdapter()->purchaseInit();
}

void Main::onEnterGame(const Ref<Player>& player, const RecordList<Role>& roles) {
  // A game that cannot be installed, without its player or with heroes that the model refuses, is
  // no entry: the link is of no use, as if lost, and the reconnect box takes the place of the wait.
  // Over a game already shown, such a push changes nothing.
  if (!guarded("entering the game", [&] { installPlayer(player, roles); })) {
    if (gameSp_->numChildren() == 0) onConnectionLost();
    return;
  }
  disposeAndReset(entryWatch_);
  removeConnectingLabel();
  player->serverName = credentials_->server.serverName;
  if (!notifications_) notifications_ = make<NotificationManager>();
  Global::sdkAdapter()->setPlayerInfo(*player, std::to_string(Setting::serverId));
  gameSp_->disposeChildren();
  gameSp_->add<ui::Game>();
}

}  // namespace pelor
