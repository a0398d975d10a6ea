/*
 * Takes a gift code, sends it to the server and shows either the rewards gained or the reason for
 * a refusal. submit handles what can be settled locally, then disables the button and sends the
 * code. The button comes back through enable, by way of onSubmitted or directly when the request
 * is lost. Refusals stay in the window as a red line, while gains appear as a toast.
 */
#include "ui/accounts/GiftBagLayer.h"

#include <string>
#include <string_view>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/input/TextInput.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/common/PlayerRules.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/services/GiftCodes.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::accounts {
namespace {

constexpr Rgb captionColor = 0xE5BD7C;
constexpr std::size_t longestCode = 100;

}  // namespace

void GiftBagLayer::initialize() {
  if (const auto background = Res::getMovieClip("ui/main", "wpanebg7")) {
    addChild({.touchable = false}, background);
  }
  // Leaves 100 pixels free on each side of the caption, input and error line.
  const double inner = width() - 200;
  add<GameLabel>({.x = 100, .y = 70, .width = inner, .touchable = false}, Lang::Gift_Bag1(),
                 LabelStyle{.color = captionColor, .size = 20, .align = TextAlign::Center});
  input_ = add<TextInput>({.x = 100, .y = 130, .width = inner, .height = 40});
  input_->setMaxChars(longestCode);
  error_ = add<GameLabel>(
      {.x = 100, .y = 190, .width = inner, .touchable = false}, "",
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 16, .align = TextAlign::Center});
  error_->setVisible(false);
  button_ = add<GameButton>({.x = width() - 190, .y = height() - 70, .width = 150},
                            Lang::Gift_Bag2(), GameButton::GLODSKIN);
  button_->on(Event::Triggered, this, &GiftBagLayer::submit);
}

void GiftBagLayer::submit() {
  if (submitting_.isBusy()) return;
  const std::string code = input_->text();
  if (code.empty()) return showError(Lang::Input_Empty());
  // Such a code opens the debug window and is not sent to the server.
  if (isGmCode(code, "GIFT_WINDOW_GM_CODE")) {
    Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
    return;
  }
  // Stays off until enable is called, so every way in which the request can end has to lead there.
  button_->setEnabled(false);
  // A request lost with its connection gives the button back as a reply does.
  submitting_.hold(Global::rpc()->ActivitySubmitCard(code), {this, &GiftBagLayer::enable})
      .callback(this, [this](int result, const std::string&,
                             const std::optional<RecordList<ResourceDB>>& rewards) {
        // The string in the reply is not used.
        onSubmitted(result, rewards);
      });
}

void GiftBagLayer::onSubmitted(int result, const std::optional<RecordList<ResourceDB>>& rewards) {
  // Comes first so that each early return below leaves a usable button.
  enable();
  if (result < 0) {
    // A result without a text of its own leaves the error line as it was.
    if (const std::string text = giftCodeRefusal(result); !text.empty()) showError(text);
    return;
  }
  // Without rewards there is no toast, and an error shown earlier stays visible.
  if (!rewards || rewards->empty()) return;
  std::string gained = Lang::Gain();
  std::string_view separator;
  for (const auto& reward : *rewards) {
    // Skipped before the separator is written, so a null entry leaves no stray comma: A, null, B
    // reads "A, B".
    if (!reward) continue;
    gained.append(separator).append(Common::formatResource(reward));
    separator = ", ";
  }
  Global::windowMgr()->showMsg(gained, AssetsPack::LABEL_GREEN);
  // Clears away the refusal of an earlier attempt.
  error_->setVisible(false);
}

void GiftBagLayer::enable() {
  if (button_) button_->setEnabled(true);
}

void GiftBagLayer::showError(const std::string& text) {
  error_->setText(text);
  error_->setVisible(true);
}

void GiftBagLayer::onDispose() {
  // Let go before the base class disposes of the window whose button and labels the reply would
  // touch.
  submitting_.release();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::accounts
