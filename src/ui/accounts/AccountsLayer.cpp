/*
 * Shows the player's own invite code and, for a player who has not redeemed one, a field and
 * button to send a friend's. A tap on the button leads to submit, which checks the digits locally
 * and sends them; the answer arrives in onSubmitted and becomes a toast. The InFlight member ties
 * the two together: it blocks a second request while one is pending and is released when the
 * window goes.
 */
#include "ui/accounts/AccountsLayer.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/accounts/InviteCode.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::accounts {
namespace {

constexpr Rgb codeColor = 0xE9B500;
// Used only as the number in the success toast.
constexpr int inviteMoney = 10000;
constexpr double inputX = 250;
/// Below the middle of the screen, where toasts stand.
constexpr double inputY = 220;
constexpr double inputWidth = 290;
constexpr double inputHeight = 40;

}  // namespace

void AccountsLayer::initialize() {
  // The window works without its background if the clip cannot be found.
  if (const auto background = Res::getMovieClip("ui/main", "wpanebg7")) {
    addChild({.touchable = false}, background);
  }
  const auto player = Global::dataMgr()->player();
  add<GameLabel>({.x = 40, .y = 40, .width = width() - 80, .touchable = false},
                 Lang::Mine_Invite_Code() + std::to_string(player->InviteCode.value()),
                 LabelStyle{.color = codeColor, .size = 20, .align = TextAlign::Right});
  // From here on caption_, input_ and ok_ stay null for such a player, so users of the accessors
  // must expect that.
  if (player->getPlayerState(Player::PlayerState_InviteCode)) return;

  caption_ = add<GameLabel>({.x = inputX, .y = inputY - 36, .touchable = false},
                            Lang::Write_Invite_Code(), LabelStyle{.size = 18});
  // Added before the input so that it lies beneath it, reaching 6 pixels beyond its sides and 4
  // above and below.
  if (const auto frame = Res::getImage("classicon/geniusselectbg")) {
    addChild({.x = inputX - 6,
              .y = inputY - 4,
              .width = inputWidth + 12,
              .height = inputHeight + 8,
              .touchable = false},
             frame);
  }
  input_ = add<TextInput>({.x = inputX, .y = inputY, .width = inputWidth, .height = inputHeight});
  // The filter and the limit do not make the digits a valid code; inviteCodeOf can still turn them
  // down in submit.
  input_->setAllowedCharacters("0-9");
  input_->setMaxChars(10);
  ok_ = add<GameButton>({.x = width() - 170, .y = height() - 70, .width = 130}, Lang::OK(),
                        GameButton::GLODSKIN);
  ok_->on(Event::Triggered, this, &AccountsLayer::submit);
}

void AccountsLayer::submit() {
  const std::string digits = input_->text();
  // Both cases end silently: there is nothing to send, or an answer is still due.
  if (digits.empty() || submitting_.isBusy()) return;
  const auto code = inviteCodeOf(digits);
  if (!code) return Global::windowMgr()->showMsg(Lang::Invite_Code_Invalid());
  submitting_.hold(Global::rpc()->SubmitInviteCode(*code))
      .callback(this, &AccountsLayer::onSubmitted);
}

// Only 0 is a success. All other results share the toast that a locally refused code gets, and the
// input keeps its text either way.
void AccountsLayer::onSubmitted(int result) {
  if (result == 0) {
    return Global::windowMgr()->showMsg(Common::Substitute(Lang::Gain_Money1(), inviteMoney),
                                        AssetsPack::LABEL_GREEN);
  }
  Global::windowMgr()->showMsg(Lang::Invite_Code_Invalid());
}

void AccountsLayer::onDispose() {
  // The request is let go before the base class disposes of the window.
  submitting_.release();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::accounts
