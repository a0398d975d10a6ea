/*
 * Lets the player recover or change a password through the passport. Both panes stack their
 * inputs, put the send button below them, and reach send() only after the base pane's checks. The
 * first value of the answer decides: 1 shows a green toast and closes the pane, while a refusal
 * leaves it open.
 */
#include "ui/login/account/PasswordPanes.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/passport/PHPrpc.h"

namespace pelor::ui::login {

FindPassWordPane::FindPassWordPane()
    : AccountPane(270, Lang::Account_Bound9(), Lang::Account_Bound24()) {}

void FindPassWordPane::onCreate() {
  AccountPane::onCreate();
  mail_ = addInput(Lang::Account_Bound5(), BoundInput::Kind::Mail);
  addSendButton(164, Lang::Account_Bound25());
  addNote({.x = 40, .y = 222, .width = 360}, Lang::Account_Bound26());
}

// Only -1 and 1 are acted on; another value shows nothing and leaves the pane open.
void FindPassWordPane::send() {
  Global::php()->FindPassword(mail_->InputText())->callback({this, [this](const Json& values) {
                                                               if (values[0].toInt() == -1)
                                                                 refuse(Lang::Account_Bound35());
                                                               if (values[0].toInt() == 1)
                                                                 succeed(Lang::Account_Bound27());
                                                             }});
}

EditPassWordPane::EditPassWordPane()
    : AccountPane(316, Lang::Account_Bound10(), Lang::Account_Bound28()) {}

// The inputs stand at 108, 158 and 208, and the button follows at 266. The old password has to
// pass the same length check as the new one.
void EditPassWordPane::onCreate() {
  AccountPane::onCreate();
  mail_ = addInput(Lang::Account_Bound5(), BoundInput::Kind::Mail);
  oldPassword_ = addInput(Lang::Account_Bound29(), BoundInput::Kind::Password);
  newPassword_ = addInput(Lang::Account_Bound30(), BoundInput::Kind::Password);
  addSendButton(266, Lang::Account_Bound25());
}

void EditPassWordPane::send() {
  Global::php()
      ->EditPassword(mail_->InputText(), oldPassword_->InputText(), newPassword_->InputText())
      ->callback({this, [this](const Json& values) {
                    // An empty reply is dropped before its first value is read; past that,
                    // whatever is not 1 counts as a refusal.
                    if (values.size() == 0) return;
                    if (values[0].toInt() == 1) return succeed(Lang::Account_Bound32());
                    refuse(Lang::Account_Bound31());
                  }});
}

}  // namespace pelor::ui::login
