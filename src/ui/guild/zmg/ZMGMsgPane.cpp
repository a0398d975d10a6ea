/*
 * Shows the newest entry of the race manager's message list beside a button that pops up the
 * rules. refresh() runs once at creation, for messages that came before the bar existed, and again
 * at each message event.
 */
#include "ui/guild/zmg/ZMGMsgPane.h"

#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/pvp/ZMGManager.h"
#include "ui/guild/zmg/ZMGRulePane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {

ZMGMsgPane::~ZMGMsgPane() = default;

void ZMGMsgPane::onCreate() {
  Sprite::onCreate();
  addChild({.width = Width, .height = Height, .alpha = 0.6, .touchable = false},
           AssetsPack::getScale9("zmg_scalebg", Width, Height));
  // The text ends at 516 and the button starts at 526, so wrapped lines keep clear of it.
  message_ = add<GameLabel>({.x = 16, .y = 10, .width = 500, .touchable = false}, "",
                            LabelStyle{.color = kWhite, .size = 16, .html = true, .wrap = true});
  rules_ = add<GameButton>({.x = Width - 124, .y = 10, .width = 110}, Lang::Arena_Rules());
  rules_->on(Event::Triggered, this, [] { Global::windowMgr()->popUp(make<ZMGRulePane>()); });
  Global::zmgMgr()->on(GameEvent::UPDATE_ZMGMSG, this, &ZMGMsgPane::refresh);
  refresh();
}

void ZMGMsgPane::refresh() {
  const auto& messages = Global::zmgMgr()->zmgMsgList();
  // The newest message is the last in the list; an empty list clears the label.
  message_->setText(messages.empty() ? "" : messages.back());
}

void ZMGMsgPane::onDispose() {
  message_ = nullptr;
  rules_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::guild
