/*
 * Binds the current account to an address and a password, and lets the player claim a reward for
 * it. initialize() lays out the form and asks the passport whether the account is bound already;
 * that answer and a successful bind() both end in showBound(), which locks the bind button and may
 * open the claim. BoundAccountFlag on the player records that the reward was taken.
 */
#include "ui/login/account/BoundAccountLayer.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/services/Setting.h"
#include "game/services/passport/PHPrpc.h"
#include "ui/login/account/AccountForm.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::login {
namespace {

constexpr int rewardId = 80020;
constexpr double windowHeight = 370;
// The gift stands under the banner, and the fields below the middle of the screen, where the
// toasts that answer a link or a claim stand.
constexpr double giftY = 100;
// Two inputs, 50 apart, stand at 212 and 262, which leaves the next place, 312, to the bind
// button.
constexpr double firstInputY = 212;
constexpr double bindY = 312;

void confirm(const std::string& text) {
  Global::windowMgr()->showMsg(text, AssetsPack::LABEL_GREEN);
}

}  // namespace

BoundAccountLayer::BoundAccountLayer() : GameWindows(AccountForm::formWidth, windowHeight) {}

void BoundAccountLayer::initialize() {
  form_ = add<AccountForm>(height(), Lang::Account_Bound(), Lang::Account_Bound1());
  // Must come before addInput(), which reads the first place when it sets an input.
  form_->setFirstInputY(firstInputY);
  mail_ = form_->addInput(Lang::Account_Bound16(), BoundInput::Kind::Mail);
  password_ = form_->addInput(Lang::Account_Bound17(), BoundInput::Kind::Password);
  bindButton_ = add<GameButton>({.x = 145, .y = bindY, .width = 150}, Lang::Account_Bound18());
  bindButton_->on(Event::Triggered, this, &BoundAccountLayer::bind);
  addReward();

  Global::php()->IsBoundMail(Setting::account)->callback({this, [this](const Json& values) {
                                                            if (values[0].toInt() == 1) showBound();
                                                          }});
}

void BoundAccountLayer::addReward() {
  form_->addNote({.x = 30, .y = giftY + 14, .width = 170}, Lang::Account_Bound19());
  // A null row leaves out the icon alone; the claim button is added all the same.
  if (const auto reward = SheetRewardData::findByID(rewardId).front()) {
    const auto icon = add<IconBase>({.x = 210, .y = giftY, .touchable = false});
    icon->setData(ResourceDB::create(reward->rewardType, reward->RewardNum, reward->RewardId));
  }
  claimButton_ = add<GameImageButton>({.x = 305, .y = giftY + 20});
  claimButton_->setUrl("quest/getreward");
  // Stays off until showBound() runs, since only the passport's answer tells that the account is
  // bound.
  claimButton_->setEnabled(false);
  claimButton_->on(Event::Triggered, this, &BoundAccountLayer::claim);
}

void BoundAccountLayer::bind() {
  if (!form_->checkInputs()) return;
  Global::php()
      ->BoundMail(Setting::account, mail_->InputText(), password_->InputText())
      ->callback({this, [this](const Json& values) {
                    // An answer of -1 brings its own toast, and other values than 1 pass in
                    // silence; the bind button stays on in both cases.
                    if (values[0].toInt() == -1) confirm(Lang::Account_Bound22());
                    if (values[0].toInt() != 1) return;
                    confirm(Lang::Account_Bound23());
                    showBound();
                  }});
}

// A reply may arrive after the window has gone, and the buttons must not be touched then.
void BoundAccountLayer::showBound() {
  if (isDisposed()) return;
  bindButton_->setEnabled(false);
  bindButton_->setLabel(Lang::Account_Bound21());
  claimButton_->setEnabled(Global::dataMgr()->player()->BoundAccountFlag == 0);
}

void BoundAccountLayer::claim() {
  Global::rpc()->GetBoundAccountReward().callback(this, [this](int result) {
    // A result other than 0 leaves the button on for another try. On success the flag is set here
    // too, so that a window opened later keeps the claim off.
    if (result != 0) return;
    confirm(Lang::Account_Bound20());
    claimButton_->setEnabled(false);
    Global::dataMgr()->player()->BoundAccountFlag = 1;
  });
}

}  // namespace pelor::ui::login
