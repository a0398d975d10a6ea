/*
 * Mirrors the end of the world chat into two rows and raises a blinking dot for lines the player
 * may have missed. Every added line, whatever its channel, passes through `onChatLine`, which
 * first refreshes the rows from the data manager and then decides about the dot. The dot and its
 * window handler live and die together, through `showDot` and `removeDot`.
 */
#include "ui/toolkit/chat/SceneChatLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/chat/ChatListCell.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowRequest.h"

namespace pelor {
namespace {

constexpr double stripX = 80;
constexpr double stripHeight = 52;
constexpr double rowWidth = 470;
constexpr double rowHeight = 22;
constexpr int rowFontSize = 14;
// The dot lies on the red dot of the hall's chat button, at (10, bottom - 72) and (50, 5) within
// it, so that the two read as one.
constexpr double dotX = 60;
constexpr double dotAboveBottom = 67;
constexpr double fadeSeconds = 0.5;

}  // namespace

void SceneChatLayer::onCreate() {
  Sprite::onCreate();
  const double top = screenHeight_ - stripHeight;
  background_ =
      addChild({.x = stripX, .y = top, .touchable = false}, Res::getImage("hall/scane_chat_bg"));
  upper_ = add<ChatListCell>({.x = stripX + 8, .y = top + 4}, rowWidth, false, rowFontSize);
  lower_ =
      add<ChatListCell>({.x = stripX + 8, .y = top + 4 + rowHeight}, rowWidth, false, rowFontSize);
  for (const auto& row : {upper_, lower_}) row->setTouchable(false);
  Global::dataMgr()->on(GameEvent::CHAT_ADD_MSG, this, &SceneChatLayer::onChatLine);
}

void SceneChatLayer::onChatLine(Event& event) {
  const auto& world = Global::dataMgr()->getChatMsgByChannel(ChatModel::worldChatList);
  // With lines A, B and C the rows show B above C. A single line goes to the upper row and the
  // lower one is left as it is.
  if (world.size() >= 2) {
    upper_->setData(world[world.size() - 2]);
    lower_->setData(world.back());
  } else if (!world.empty()) {
    upper_->setData(world.back());
  }

  // The rows are filled by now, so they keep up even while the chat window is open; only the dot
  // is held back.
  if (Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_CHAT)) return;
  const auto& lists = event.data().as<ChatLineAdded>().lists;
  if (isShown_ && std::ranges::count(lists, ChatModel::privateChatList) == 0) return;
  showDot();
}

void SceneChatLayer::showDot() {
  // One dot stands for any number of lines; a second would add another image and another handler.
  if (dot_) return;
  dot_ = addChild({.x = dotX, .y = screenHeight_ - dotAboveBottom, .touchable = false},
                  Res::getImage("hall/talent"));
  // The blink repeats without end, so it must be kept in order to be stopped in `removeDot`.
  blink_ = juggler().tween(dot_, fadeSeconds).fadeTo(0).reverse().repeat();
  Global::windowMgr()->on(GameEvent::WINDOW_OPEN, this, &SceneChatLayer::onWindowOpen);
}

void SceneChatLayer::onWindowOpen(Event& event) {
  if (event.data().as<WindowRequest>().id != WindowIds::WINDOW_CHAT) return;
  removeDot();
}

void SceneChatLayer::removeDot() {
  if (const auto windows = Global::windowMgr()) windows->off(GameEvent::WINDOW_OPEN, this);
  disposeAndReset(blink_);
  disposeAndReset(dot_);
}

void SceneChatLayer::visible(bool shown) {
  isShown_ = shown;
  // Drops a fade still under way; otherwise two tweens would pull at the same background when the
  // strip is hidden and shown in quick succession.
  disposeAndReset(fade_);
  fade_ = juggler().tween(background_, fadeSeconds).fadeTo(shown ? 1 : 0);
  upper_->setVisible(shown);
  lower_->setVisible(shown);
}

void SceneChatLayer::onDispose() {
  removeDot();
  disposeAndReset(fade_);
  background_ = nullptr;
  upper_ = nullptr;
  lower_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor
