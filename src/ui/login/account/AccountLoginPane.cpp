/*
 * Asks the passport for the account behind an e-mail address and a password, and saves it as the
 * visitor account. The base pane checks the inputs before send() runs; onResult() then refuses,
 * ignores or saves. Two links lead to the panes for a lost or a changed password.
 */
#include "ui/login/account/AccountLoginPane.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/login/account/PasswordPanes.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::login {
namespace {

/// An account text is the game's id, one separator and the account.
constexpr std::size_t gameIdLength = 4;

}  // namespace

AccountLoginPane::AccountLoginPane()
    : AccountPane(290, Lang::Account_Bound4(), Lang::Account_Bound3()) {}

template <class Pane>
void AccountLoginPane::addLink(double x, const std::string& text) {
  const auto link = add<SpriteButton>({.x = x, .y = 206});
  link->add<GameLabel>(text, LabelStyle{.color = AssetsPack::LABEL_GREEN})->setUnderline(true);
  // This pane closes before the other opens, so nothing of it may be used after close().
  link->on(Event::Triggered, this, [this] {
    close();
    Global::windowMgr()->popUp(make<Pane>());
  });
}

void AccountLoginPane::onCreate() {
  AccountPane::onCreate();
  mail_ = addInput(Lang::Account_Bound5(), BoundInput::Kind::Mail);
  password_ = addInput(Lang::Account_Bound7(), BoundInput::Kind::Password);
  addLink<FindPassWordPane>(146, Lang::Account_Bound9());
  addLink<EditPassWordPane>(276, Lang::Account_Bound10());
  addSendButton(240, Lang::Account_Bound11());
}

void AccountLoginPane::send() {
  Global::php()
      ->MailLogin(mail_->InputText(), password_->InputText())
      ->callback({this, &AccountLoginPane::onResult});
}

void AccountLoginPane::onResult(const Json& values) {
  if (values.size() == 0) return;
  if (values[0].toInt() != 1) return refuse(Lang::Account_Bound14());

  const std::string account = values[1].toString();
  // With the id 1234, the text 1234_abc gives abc: the first four characters are compared with
  // gid() and the fifth is passed over. A text of five characters or fewer holds no account and is
  // dropped.
  if (account.size() <= gameIdLength + 1 || account.substr(0, gameIdLength) != SDKAdapter::gid())
    return;
  Global::sdkAdapter()->saveVisitor(account.substr(gameIdLength + 1));
  succeed(Lang::Account_Bound15());
}

}  // namespace pelor::ui::login
