/*
 * Turns pushed chat, notices and prompts into lines and messages, and keeps the chat state that
 * screens read. Each handler that makes a chat line picks its display lists by channel and hands
 * both to `addLine`, which stores, trims and announces. Pushes that are only shown on screen go
 * straight to the notices and leave nothing here. Unread private lines, the current partner, the
 * recent partners and the prompts are kept apart from the display lists.
 */
#include "game/model/hub/ChatModel.h"

#include "engine/base/Numbers.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Application.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/model/DataManager.h"
#include "game/model/chat/ChatBase.h"
#include "game/model/chat/ChatPlayerDB.h"
#include "game/model/chat/DownMenuData.h"
#include "game/model/chat/SpamFilter.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerNameDB.h"
#include "game/records/PromptDB.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

using Arguments = std::vector<std::string>;

constexpr std::size_t maxRecentPartners = 3;
constexpr std::size_t maxPrompts = 10;
constexpr double itemToastSeconds = 1.5;
/// The channel of a notice that is for every display list.
constexpr int everyChannel = 0;

// Guild and private lines also go into the world list, so one line can be in two lists. An unknown
// channel gives no list, and the line is then announced but not kept.
std::vector<int> listsOfChat(int channel) {
  switch (channel) {
    case ChatBase::worldChannel:
      return {ChatModel::worldChatList};
    case ChatBase::guildChannel:
      return {ChatModel::worldChatList, ChatModel::guildChatList};
    case ChatBase::privateChannel:
      return {ChatModel::worldChatList, ChatModel::privateChatList};
    default:
      return {};
  }
}

// Unlike chat, a notice for one channel stays in that channel's own list, and only channel 0
// reaches all three.
std::vector<int> listsOfNotice(int channel) {
  switch (channel) {
    case everyChannel:
      return {ChatModel::worldChatList, ChatModel::guildChatList, ChatModel::privateChatList};
    case ChatBase::worldChannel:
      return {ChatModel::worldChatList};
    case ChatBase::guildChannel:
      return {ChatModel::guildChatList};
    case ChatBase::privateChannel:
      return {ChatModel::privateChatList};
    default:
      return {};
  }
}

/// Throws if the sheet lacks the prompt. The arguments may hold names that players chose.
std::string promptText(int promptId, const Arguments& arguments) {
  return Common::substitutePushed(SheetErrorCodeData::findByPK(promptId)->Text, arguments);
}

Ref<ChatBase> noticeLine(int channel, const std::string& text) {
  auto line = make<ChatBase>();
  line->addNoticeChat(channel, text);
  return line;
}

}  // namespace

void ChatModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_AddChatText(&hub_, &ChatModel::onChatText);
  rpc.handle_AddPrivateChatText(&hub_, &ChatModel::onPrivateChatText);
  rpc.handle_AddNoticeChatText(&hub_, &ChatModel::onNoticeChatText);
  rpc.handle_GameNoticeText(&hub_, &ChatModel::onNoticeText);
  rpc.handle_InitShowPrompts(&hub_, &ChatModel::onPrompts);
  rpc.handle_AddShowPrompt(&hub_, &ChatModel::onPrompt);
  rpc.handle_PushItemPrompt(&hub_, &ChatModel::onItemPrompt);
  rpc.handle_GameNotice(&hub_, [](int promptId, const Arguments& arguments) {
    Global::notices()->worldNotic(promptText(promptId, arguments));
  });
  rpc.handle_GameWorldNoticeText(&hub_, [](const std::string& text) {
    Global::notices()->globalworldNotic(Common::replaceString(text));
  });
  rpc.handle_GamePrompt(&hub_, [](int promptId, const Arguments& arguments) {
    Global::notices()->showMsg(promptText(promptId, arguments), Notices::green);
  });
}

const std::vector<Ref<ChatBase>>& ChatModel::getChatMsgByChannel(int index) const {
  // `at` checks the index because it comes from the caller. `addLine` can do without the check, as
  // its indexes come from the two functions above.
  return displayLists_.at(index);
}

void ChatModel::setNeedReadNerPrivateChat(int count) {
  unreadPrivateLines_ = count;
  // Only a reset to 0 is announced here. A rise in the count comes with an arriving line, which
  // `addLine` announces itself.
  if (count == 0) hub_.announce(GameEvent::UPDATACHATMSGCOUNT);
}

void ChatModel::updateLastPrivatePlayerInfo(const std::string& name, EntityId id) {
  // `name` may belong to the old partner, so it is copied before that record goes.
  const auto entry = make<DownMenuData>(DownMenuData::CHATMENU_PRIVATE);
  entry->playerId = id;
  entry->playerName = name;

  // A new record is made instead of changing the old one, so whoever still holds the previous
  // partner keeps that player's id and name.
  partner_ = make<PlayerNameDB>();
  partner_->Id = id;
  partner_->Name = entry->playerName;
  hub_.announce(GameEvent::CHAT_MENU_CHANGE, entry);
}

// A known partner only gets a new time: the stored record and its place stay, and the record
// passed in is dropped. A newcomer is added while there are fewer than three. After that it
// overwrites the one with the smallest time, so with times 100, 300 and 200 it takes the first
// place.
void ChatModel::addPlayer(const Ref<PlayerNameDB>& partner) {
  for (const auto& known : recentPartners_) {
    if (known->Id != partner->Id) continue;
    known->time = Common::now();
    return;
  }
  partner->time = Common::now();
  if (recentPartners_.size() < maxRecentPartners) {
    recentPartners_.push_back(partner);
  } else {
    *std::ranges::min_element(recentPartners_, {}, &PlayerNameDB::time) = partner;
  }
}

void ChatModel::onChatText(int channel, EntityId talkerId, const std::string& talkerName,
                           int talkerSex, const std::string& text) {
  const auto talker = make<ChatPlayerDB>(talkerId, talkerName, talkerSex);
  // Only world chat from other players goes through the spam filter. The player's own lines are
  // shown whatever they hold, and a line judged to be spam is neither kept nor announced.
  const bool isScored = channel == ChatBase::worldChannel && !talker->isSignedInPlayer();
  if (isScored && SpamFilter::is_spam(text)) return;

  const auto line = make<ChatBase>();
  line->addChatText(channel, talker, text);
  addLine(listsOfChat(channel), line);
}

void ChatModel::onPrivateChatText(int talkerSex, int targetSex, EntityId talkerId,
                                  const std::string& talkerName, EntityId targetId,
                                  const std::string& targetName, const std::string& text) {
  const auto line = make<ChatBase>();
  line->addPrivateChatText(ChatBase::privateChannel,
                           make<ChatPlayerDB>(talkerId, talkerName, talkerSex),
                           make<ChatPlayerDB>(targetId, targetName, targetSex), text);
  // The count rises before the line is added, so it is already right when `addLine` announces the
  // line. With counting switched off the line is still listed.
  if (addReadNewPrivateChat) setNeedReadNerPrivateChat(wrappingAdd(unreadPrivateLines_, 1));
  addLine(listsOfChat(ChatBase::privateChannel), line);
}

void ChatModel::onNoticeChatText(int channel, int promptId, const Arguments& arguments) {
  // This notice spreads as chat does, so one for the guild also appears in the world list.
  // `onNoticeText` uses the narrower choice.
  addLine(listsOfChat(channel), noticeLine(channel, promptText(promptId, arguments)));
}

void ChatModel::onNoticeText(int play, int channel, const std::string& text) {
  const std::string translated = Common::replaceString(text);
  if (play != 0) Global::notices()->worldNotic(translated);
  addLine(listsOfNotice(channel), noticeLine(channel, translated));
}

void ChatModel::onPrompts(const RecordList<PromptDB>& prompts) {
  prompts_ = withoutAbsent(prompts);
  hub_.announce(GameEvent::UPDATA_PROMPlIST);
}

void ChatModel::onPrompt(const Ref<PromptDB>& prompt) {
  prompts_.push_back(required(prompt));
  // A full push is not trimmed, so the excess can be more than one. If 12 prompts were pushed and
  // another arrives, the three oldest go and 10 stay.
  if (prompts_.size() > maxPrompts) prompts_.erase(prompts_.begin(), prompts_.end() - maxPrompts);
  hub_.announce(GameEvent::UPDATA_PROMPlIST);
}

void ChatModel::onItemPrompt(const RecordList<IntInt>& items) {
  std::string text = Lang::Gain2();
  for (const auto& pair : withoutAbsent(items)) {
    const auto item = ItemDB::Item(pair->iVal1, pair->iVal2);
    // The text of the key may end in its blank already.
    if (!text.empty() && text.back() != ' ') text += ' ';
    text += fmt::format("{} ×{}", item->name(), item->Num.value());
  }
  // The finished text is copied into the delayed call, which runs after this function has
  // returned.
  Common::delayCallFunction({&hub_, [text] { Global::notices()->showMsg(text); }},
                            itemToastSeconds);
}

// The lists share one line object, so a change to it shows in each of them. Only one line is added
// at a time, so removing the oldest one is enough to keep a list at 30.
void ChatModel::addLine(const std::vector<int>& lists, const Ref<ChatBase>& line) {
  for (const int index : lists) {
    auto& lines = displayLists_[index];
    lines.push_back(line);
    if (std::ssize(lines) > CHAT_MSG_LENGTH) lines.erase(lines.begin());
  }
  hub_.announce(GameEvent::CHAT_ADD_MSG, ChatLineAdded{lists, line});
}

}  // namespace pelor
