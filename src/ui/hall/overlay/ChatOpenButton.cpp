/*
 * Opens the chat window on a tap and drives a red dot from two model events, an added chat line
 * and a changed unread count. Added lines can only switch the dot on; switching it off is left to
 * onUnreadCount.
 */
#include "ui/hall/overlay/ChatOpenButton.h"

#include <algorithm>
#include <utility>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::hall {

void ChatOpenButton::onCreate() {
  GameImageButton::onCreate();
  setUrl("hall/chat");
  on(Event::Triggered, this, [] { Global::windowMgr()->open(WindowIds::WINDOW_CHAT, 0); });
}

void ChatOpenButton::onAddedToStage() {
  GameImageButton::onAddedToStage();
  // Coming back to the stage must not attach the listeners a second time.
  if (std::exchange(isListening_, true)) return;
  const auto data = Global::dataMgr();
  data->on(GameEvent::CHAT_ADD_MSG, this, &ChatOpenButton::onChatLine);
  data->on(GameEvent::UPDATACHATMSGCOUNT, this, &ChatOpenButton::onUnreadCount);
  // Picks up private lines that came before the listeners were attached.
  checkPrivateLines();
}

void ChatOpenButton::onChatLine(Event& event) {
  // The event has to carry a ChatLineAdded. It can name several lists, and matters here only if
  // the private one is among them.
  const auto& lists = event.data().as<ChatLineAdded>().lists;
  if (std::ranges::count(lists, ChatModel::privateChatList) == 0) return;
  checkPrivateLines();
}

void ChatOpenButton::checkPrivateLines() {
  const auto data = Global::dataMgr();
  // The chat window shows the private lines itself.
  if (!data->addReadNewPrivateChat) return;
  // An empty list leaves the dot as it is rather than clearing it.
  if (!data->getChatMsgByChannel(ChatModel::privateChatList).empty()) showTalent(true);
}

void ChatOpenButton::onUnreadCount() {
  showTalent(Global::dataMgr()->needReadNerPrivateChat() != 0);
}

void ChatOpenButton::showTalent(bool shows) {
  if (!shows) return disposeAndReset(talent_);
  if (talent_) return;
  talent_ = addChild({.x = 50, .y = 5, .touchable = false}, Res::getImage("hall/talent"));
}

void ChatOpenButton::onDispose() {
  talent_ = nullptr;
  GameImageButton::onDispose();
}

}  // namespace pelor::ui::hall
