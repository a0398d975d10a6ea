/*
 * Shows a pop-up where the player types a code, and exchanges that code for an account. send
 * passes the code to the server call, and onReply reads the first value of the answer: either a
 * refusal or the game's id followed by the account. accountOf takes that apart, and a valid
 * account is saved through the SDK adapter before success is shown.
 */
#include "ui/player/CompteCode.h"

#include "assets/res/Res.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Scale9Image.h"
#include "engine/runtime/Json.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::player {
namespace {

/// The game's id, and the character that follows it.
constexpr std::size_t prefixLength = 5;
// Must equal the length of SDKAdapter::gid(), because the reply's first characters are compared
// with the whole id; with any other length no reply would match.
constexpr std::size_t gameIdLength = 4;

}  // namespace

void CompteCode::onCreate() {
  SpritePane::onCreate();
  addChild({.width = width(), .height = height()},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  add<GameLabel>({.y = 16, .width = width(), .touchable = false}, Lang::Compte_Label(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = 20,
                            .filter = FilterType::Outline,
                            .align = TextAlign::Center});
  add<GameLabel>(
      {.x = 30, .y = 52, .width = width() - 60, .touchable = false}, Lang::Compte_Desc(),
      LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 15, .leading = 3, .wrap = true});
  code_ = add<TextInput>({.x = 40, .y = 140, .width = width() - 80, .height = 38});
  code_->setMaxChars(longestCode);
  const auto button = add<GameButton>({.x = (width() - 160) / 2, .y = height() - 62, .width = 160},
                                      Lang::Compte_Label(), GameButton::GLODSKIN);
  button->on(Event::Triggered, this, &CompteCode::send);
  const auto closeButton = add<GameImageButton>({.x = width() - 52, .y = -6});
  closeButton->packImage("ui/ui", "close");
  closeButton->on(Event::Triggered, this, [this] { Global::windowMgr()->removePopUp(this, true); });
}

void CompteCode::send() {
  const std::string code = code_->text();
  // An empty field sends nothing and shows no message.
  if (code.empty()) return;
  Global::php()->CodeGetAccount(code)->callback({this, &CompteCode::onReply});
}

void CompteCode::onReply(const Json& values) {
  const auto sdk = Global::sdkAdapter();
  // Without an adapter there is nowhere to save the account, so the answer is dropped silently, as
  // is one with no values.
  if (!sdk || values.size() == 0) return;
  const std::string reply = values[0].toString();
  // The text "0" stands for a refused code and is the only answer that shows the failure message.
  if (reply == "0") {
    Global::windowMgr()->showMsg(Lang::compteCodeFail(), AssetsPack::LABEL_RED);
    return;
  }
  const auto account = accountOf(reply);
  // A reply of the wrong form leaves the stored visitor untouched and shows nothing.
  if (!account) return;
  sdk->saveVisitor(*account);
  Global::windowMgr()->showMsg(Lang::compteCodeWin(), AssetsPack::LABEL_GREEN);
}

// Yields the account without its prefix, or nothing if the reply does not fit. If the id were
// "abcd", then "abcd_player7" would give "player7", while "abcd_" alone, at 5 characters, would be
// turned down.
std::optional<std::string> CompteCode::accountOf(std::string_view reply) {
  // Only the game's id would leave an empty account in place of the stored one.
  if (reply.size() <= prefixLength || reply.substr(0, gameIdLength) != SDKAdapter::gid()) {
    return std::nullopt;
  }
  return std::string(reply.substr(prefixLength));
}

void CompteCode::onDispose() {
  code_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::player
