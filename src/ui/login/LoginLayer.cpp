/*
 * Puts up the login screen and turns the player's taps into calls to its `Listener`. `start()` has
 * `DefaultServer` fetch the list; its answer goes through `showServer()`, which stores the server
 * and fills the plate, and then to the listener. A later choice in the picker takes the same way
 * through `onPicked()`. Entering and picking both depend on `defaultServer_` and only show a
 * waiting message until it is set.
 */
#include "ui/login/LoginLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/Sound.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/runtime/Application.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Application.h"
#include "game/data/common/Substitute.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/login/account/AccountLoginPane.h"
#include "ui/login/servers/DefaultServer.h"
#include "ui/login/servers/ServerCell.h"
#include "ui/login/servers/ServerList.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::login {
namespace {

constexpr Size plateSize{340, 44};
constexpr double enterX = 290;
/// How far the enter button makes way for the social one.
constexpr double socialShift = 25;

// An absent interface list means that nothing is known and gives false. A list that is present but
// empty, or has no active entry, gives true.
bool isKnownToBeOffline() {
  const auto& interfaces = Application::current().device().networkInterfaces;
  return interfaces && std::ranges::none_of(*interfaces, &NetworkInterface::active);
}

}  // namespace

LoginLayer::LoginLayer(Editions editions, Listener listener)
    : SpritePane(designArea().width, designArea().height),
      editions_(std::move(editions)),
      listener_(std::move(listener)) {}

LoginLayer::~LoginLayer() = default;

void LoginLayer::onCreate() {
  SpritePane::onCreate();
  Sound::playBGM("bgm/theme", true);
  juggler().add(
      addChild({.x = width() / 2, .y = height() / 2}, Res::getMovieClip("login/login", "login")));
  addChild({.x = 240, .y = height() / 2 - 190}, Res::getImage("images/logo"));

  // Plate, enter button and social button share this parent, so hiding it for the picker takes
  // them all away at once.
  entrance_ = add<Sprite>({.y = height() / 2 + 62});
  addServerPlate();
  enterButton_ = entrance_->add<GameImageButton>({.x = enterX, .y = 54});
  enterButton_->setUrl("images/enter_game");
  enterButton_->on(Event::Triggered, this, &LoginLayer::onEnter);
  // The listener is set after the enter button has been made, because `onSocialSession()` moves
  // that button.
  if (Application::current().device().operatingSystem.find("Linux") != std::string::npos) {
    Global::sdkAdapter()->setFbStatusListener({this, &LoginLayer::onSocialSession});
  }

  addSideButtons();
  add<TitleLabel>({.x = 12, .y = height() - 28}, Lang::CurrentVersion(),
                  Common::getCurrentApplicationVersion(),
                  TitleLabelStyle{.size = 14, .filterType = FilterType::Outline});
}

void LoginLayer::start() {
  const auto onChosen = [this](const ServerEntry& server) {
    showServer(server);
    listener_.serverChosen(server);
  };
  // Both callbacks write to the plate's labels, so `start()` must come after `onCreate()`.
  chooser_ = make<DefaultServer>(Callback<void(const ServerEntry&)>(this, onChosen),
                                 Callback<void(int)>(this, &LoginLayer::showFailedFetch));
  chooser_->fetch();
  // This is only a notice: the fetch has already been asked for and goes on.
  if (isKnownToBeOffline()) Global::windowMgr()->textMsg(Lang::Login_Offline());
}

void LoginLayer::addServerPlate() {
  const auto plate = entrance_->add<SpriteButton>({.x = (width() - plateSize.width) / 2});
  plate->addChild({.width = plateSize.width, .height = plateSize.height, .touchable = true},
                  Res::getScale9Image("ui/ui", "login_bg"));
  plate->on(Event::Triggered, this, &LoginLayer::openPicker);

  const LabelStyle green{.color = AssetsPack::LABEL_GREEN, .size = 16};
  zoneLabel_ =
      plate->add<GameLabel>({.x = 22, .y = 11}, Lang::ForInformationOnTheServer_Wait(), green);
  nameLabel_ = plate->add<GameLabel>({.x = 74, .y = 11}, "", green);
  changeLabel_ = plate->add<GameLabel>(
      {.x = 218, .y = 12, .width = 100}, "",
      LabelStyle{.color = AssetsPack::LABEL_WHITE, .align = TextAlign::Right});
}

void LoginLayer::addSideButtons() {
  const double x = width() - 122;
  const auto account =
      add<GameButton>({.x = x, .y = height() - 104, .width = 110}, Lang::Account_Bound2());
  account->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<AccountLoginPane>()); });
  const auto support =
      add<GameButton>({.x = x, .y = height() - 56, .width = 110}, Lang::ServiceClients());
  support->on(Event::Triggered, this, [] {
    // A false answer means that no mail could be opened, and the player is told so.
    if (!Global::sdkAdapter()->sendEmail(Lang::LoginEmail1()))
      Global::windowMgr()->showMsg(Lang::NoSupportMail());
  });
  // Placed at the account button's position and added after it, so it lies on top where the two
  // overlap.
  add<SwitchEdition>({.x = x, .y = account->y()}, editions_);
}

void LoginLayer::onSocialSession(SocialSession session) {
  // Only a player without a session is offered the social login; a desktop has none to offer.
  const bool offered = session == SocialSession::None;
  // The position is set outright and not shifted from the present one, so repeated reports don't
  // add up: 265 with the social button, 290 without.
  enterButton_->setX(offered ? enterX - socialShift : enterX);
  // The old button goes before the session is judged, so a second offer doesn't leave two of them
  // and a session that has begun leaves none.
  disposeAndReset(socialButton_);
  if (!offered) return;
  socialButton_ = entrance_->add<GameImageButton>({.x = 488, .y = 58, .scale = 0.6});
  socialButton_->setUrl("images/fbbtn");
  socialButton_->on(Event::Triggered, this, [] { Global::sdkAdapter()->LoginFB(); });
}

void LoginLayer::showServer(const ServerEntry& server) {
  defaultServer_ = server;
  zoneLabel_->setText(zoneOf(server));
  // The name follows its number as one word follows another, whatever the number's width.
  zoneLabel_->validate();
  // With the zone label at 22 and 60 wide, the name starts at 82.
  nameLabel_->setX(zoneLabel_->x() + zoneLabel_->width());
  nameLabel_->setText(server.serverName);
  changeLabel_->setText(Lang::ClickChange());
}

// Only the label changes; a server chosen earlier stays in `defaultServer_`.
void LoginLayer::showFailedFetch(int attempts) {
  zoneLabel_->setText(Common::Substitute(Lang::NetworkError_TryAgain(), attempts));
}

void LoginLayer::openPicker() {
  // A known default server also means that `chooser_` exists, since the first one comes from it;
  // the list below is read without a further check.
  if (!defaultServer_) return Global::windowMgr()->showMsg(Lang::LoadingServerList_Wait());
  const auto picker = make<ServerList>(
      chooser_->serverList(), Callback<void(const ServerEntry&)>(this, &LoginLayer::onPicked));
  // Tested before the entrance is hidden: with no rows there would be nothing to pick, and so no
  // `onPicked()` to bring the entrance back.
  if (!picker->hasRows()) return;
  entrance_->setVisible(false);
  PopUpManager::centerPopUp(*addChild({}, picker));
}

void LoginLayer::onPicked(const ServerEntry& server) {
  entrance_->setVisible(true);
  showServer(server);
  // The exchange stores the new world and yields the former one, so the listener is called only on
  // a real change and already finds `isWorld` updated. Picking another server of the same world
  // changes just the plate.
  if (std::exchange(Global::php()->isWorld, server.world) != server.world)
    listener_.worldChanged(server);
}

void LoginLayer::onEnter() {
  if (!defaultServer_) return Global::windowMgr()->showMsg(Lang::LoadingServerList_Wait());
  Setting::setNewPlayerShared();
  listener_.enter(*defaultServer_);
}

void LoginLayer::onDispose() {
  // The chooser's callbacks lead into this layer, so it goes first, before the labels they write
  // to.
  disposeAndReset(chooser_);
  Sound::stopBGM();
  SpritePane::onDispose();
}

}  // namespace pelor::ui::login
