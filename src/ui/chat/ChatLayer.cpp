/*
 * Builds the chat window and moves lines between the model, the list of rows and the server. Lines
 * that arrive are appended if they belong to the tab shown, and a change of tab refills the list
 * from the model. Outgoing text follows the channel of the drop-down rather than the tab, and its
 * result comes back to onReply. The tab and the drop-down are two separate states, which
 * changeIndex and onMenuChange bring together.
 */
#include "ui/chat/ChatLayer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/chat/ChatBase.h"
#include "game/model/chat/DownMenuData.h"
#include "game/records/Player.h"
#include "game/records/PlayerNameDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/chat/ChatButton.h"
#include "ui/chat/ChatScrollContainer.h"
#include "ui/chat/ChatTitale.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/chat/ChatListCell.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::chat {
namespace {

constexpr double margin = 30;
constexpr double inputRowY = 62;
constexpr double listY = 112;

void refuse(const std::string& text) {
  Global::windowMgr()->showMsg(text, AssetsPack::LABEL_RED);
}

}  // namespace

void ChatLayer::initialize() {
  addChild({.width = width(), .height = height(), .touchable = false},
           Res::getScale9Image("ui/ui", "chat_bg"));
  const auto closeButton = add<GameImageButton>({.x = width() - 56, .y = 4});
  closeButton->packImage("ui/ui", "close");
  closeButton->on(Event::Triggered, this, &ChatLayer::close);
  // The frame gives this kind of window none of its own.
  setWindowClose(closeButton);

  messages_ = add<ChatScrollContainer>(
      {.x = margin, .y = listY, .width = width() - 2 * margin, .height = height() - listY - 20});
  titale_ = add<ChatTitale>({.x = margin, .y = inputRowY});
  input_ = add<TextInput>({.x = margin + ChatTitale::closedWidth + 10,
                           .y = inputRowY,
                           .width = 480,
                           .height = ChatTitale::closedHeight});
  send_ = add<GameButton>({.x = width() - margin - 120, .y = inputRowY - 2, .width = 120},
                          Lang::Send(), GameButton::GLODSKIN);
  send_->on(Event::Triggered, this, &ChatLayer::send);

  const auto data = Global::dataMgr();
  data->on(GameEvent::CHAT_ADD_MSG, this, &ChatLayer::onLine);
  // World and guild are announced by the drop-down, a private partner by the model; both end in
  // the same handler.
  data->on(GameEvent::CHAT_MENU_CHANGE, this, &ChatLayer::onMenuChange);
  titale_->on(GameEvent::CHAT_MENU_CHANGE, this, &ChatLayer::onMenuChange);

  GameWindows::initialize();
  titalTabs()->setPosition(margin, 12);
  titalTabs()->setGap(4);
  titalTabs()->setTabFactory({this, []() -> Ref<Button> { return make<ChatButton>(); }});
  titalTabs()->setDataProvider(std::vector<Value>{Lang::World(), Lang::Guild(), Lang::Self_Talk()});
  // On top, so that the drop-down's entries lie over everything else.
  addChild(titale_);
}

void ChatLayer::draw() {
  // An argument that is missing or not an int means the world tab, for which nothing is selected
  // here.
  const int tab = data().tryAs<int>().value_or(worldTab);
  if (tab != worldTab) titalTabs()->setSelectedIndex(tab);
}

bool ChatLayer::checkIndex(int oldIndex, int nowIndex) {
  // The private tab may be chosen again, so that the drop-down can follow a partner picked while
  // the tab was already shown.
  if (oldIndex == nowIndex && nowIndex != privateTab) return false;
  if (nowIndex == guildTab && Global::dataMgr()->player()->GuildId.isEmpty()) {
    refuse(Lang::No_Guild());
    return false;
  }
  return true;
}

void ChatLayer::changeIndex(int oldIndex, int nowIndex) {
  // checkIndex lets an unchanged index through only for the private tab. Its rows stay; only the
  // channel is set again.
  if (oldIndex == nowIndex) return titale_->setChannel(privateTab);
  tab_ = nowIndex;
  messages_->disposeRows();
  const auto data = Global::dataMgr();
  for (const auto& line : data->getChatMsgByChannel(nowIndex)) append(line);
  titale_->setChannel(nowIndex);
  data->addReadNewPrivateChat = nowIndex != privateTab;
  // Both entering and leaving the private tab clear the unread count. This comes before the icon
  // call, because checkError reads the count.
  if (oldIndex == privateTab || nowIndex == privateTab) data->setNeedReadNerPrivateChat(0);
  titalTabs()->addErrorIcon();
}

bool ChatLayer::checkError(int index) {
  return index == privateTab && Global::dataMgr()->needReadNerPrivateChat() > 0;
}

Ref<DisplayObject> ChatLayer::getDisplay(int /*index*/) {
  return Res::getImage("hall/talent");
}

void ChatLayer::onLine(Event& event) {
  const auto& added = event.data().as<ChatLineAdded>();
  // A line can belong to several lists: with lists 0 and 2 it shows on either tab, yet is appended
  // just once.
  if (std::ranges::count(added.lists, tab_) > 0) append(added.line);
  titalTabs()->addErrorIcon();
}

void ChatLayer::onMenuChange(Event& event) {
  const auto entry = event.data().as<Ref<DownMenuData>>();
  const int type = entry->type();
  // The type serves directly as tab index below, so other entries are dropped.
  if (type != worldTab && type != guildTab && type != privateTab) return;
  titalTabs()->setSelectedIndex(type);
  // Needed as well as the tab selection, since checkIndex turns down a tab that is already shown.
  titale_->setChannel(type);
}

void ChatLayer::append(const Ref<ChatBase>& line) {
  Ref<ChatListCell> row;
  // At the limit the oldest row is taken out and refilled as the newest, so the list stops
  // growing. The cast relies on the rows being ChatListCell.
  if (messages_->rowCount() >= ChatModel::CHAT_MSG_LENGTH) {
    row = refCast<ChatListCell>(messages_->removeRowAt(0));
  } else {
    row = make<ChatListCell>(messages_->width(), true);
  }
  row->setData(line);
  messages_->addRow(row);
  // Comes after filling and adding the row, because the target is summed from the row heights.
  messages_->scrollToEnd();
}

void ChatLayer::send() {
  const std::string text = input_->text();
  if (text.empty()) return refuse(Lang::Input_Content());
  // Counts UTF-16 units before escaping, not bytes: 100 Chinese characters pass, while an emoji
  // outside the basic plane counts as 2.
  if (utf8::utf16Length(text) > longestLine) return refuse(Lang::ChatMegError());

  const auto data = Global::dataMgr();
  const int channel = titale_->channel();
  const std::string sent = replaceAll(text, "<", "&#60;");
  // Keeps a second tap from sending the line twice. The refusal below has to enable the button
  // itself, as no reply will follow.
  send_->setEnabled(false);
  // The callback holds this partner, so choosing another one before the reply does not change whom
  // it concerns.
  if (const auto partner = data->lastPrivataPlayerInfo(); channel == privateTab && partner) {
    Global::rpc()->PrivateChat(partner->Id, sent).callback(this, [this, partner](int rs) {
      onReply(rs, true, partner);
    });
    return;
  }
  if (channel == worldTab && data->playerLevel() < worldChatLevel) {
    refuse(Lang::ChatError());
    send_->setEnabled(true);
    return;
  }
  // The channels of this call start at 1: world goes out as 1, guild as 2.
  Global::rpc()->Chat(channel + 1, sent).callback(this, [this](int rs) {
    onReply(rs, false, nullptr);
  });
}

void ChatLayer::onReply(int rs, bool isPrivate, const Ref<PlayerNameDB>& partner) {
  // Precedes the disposed check, so the model learns of the partner even when the window closed
  // before the reply.
  if (rs == 0 && partner) Global::dataMgr()->addPlayer(partner);
  if (isDisposed()) return;
  send_->setEnabled(true);
  if (rs != 0) {
    // Wide enough for the magnitude of any code.
    const std::int64_t code = rs;
    const std::string key =
        fmt::format("{}{}", isPrivate ? "PrivateChat_" : "Chat_", std::abs(code));
    // A private reply of -3 looks up PrivateChat_3; a code without a text gets the general
    // message.
    const std::string text = Lang::textByName(key);
    return refuse(text.empty() ? Lang::ChatMegError() : text);
  }
  Res::playSound("sound/chat");
  // Only a line that was accepted is cleared; a refused one stays for another attempt.
  input_->setText("");
}

void ChatLayer::onDispose() {
  // With the window gone, private lines that arrive count as unread again.
  if (const auto data = Global::dataMgr()) data->addReadNewPrivateChat = true;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::chat
