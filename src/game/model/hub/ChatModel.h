#pragma once

#include <array>

#include "game/data/EntityId.h"
#include "game/model/hub/Topic.h"

namespace pelor {

class ChatBase;

/// The data of `GameEvent::CHAT_ADD_MSG`.
struct ChatLineAdded {
  /// The display lists that the line went into: possibly none.
  std::vector<int> lists;
  Ref<ChatBase> line;
};

/// Chat lines, private-chat partners, notices and prompts. A topic of `DataManager`.
class ChatModel {
 public:
  /// The most lines that a display list keeps.
  static constexpr int CHAT_MSG_LENGTH = 30;

  // The display lists, one for each tab. The first also shows guild and private chat.
  static constexpr int worldChatList = 0;
  static constexpr int guildChatList = 1;
  static constexpr int privateChatList = 2;

  /// Oldest first. Throws if there is no such display list.
  const std::vector<Ref<ChatBase>>& getChatMsgByChannel(int index) const;

  /// Whether an arriving private line counts as unread.
  bool addReadNewPrivateChat = true;
  /// The number of unread private lines.
  int needReadNerPrivateChat() const { return unreadPrivateLines_; }
  void setNeedReadNerPrivateChat(int count);

  /// The current private-chat partner, if any.
  Ref<PlayerNameDB> lastPrivataPlayerInfo() const { return partner_; }
  /// Makes a player the partner, and announces that with a `DownMenuData`.
  void updateLastPrivatePlayerInfo(const std::string& name, EntityId id);

  /// Up to three recent partners.
  const RecordList<PlayerNameDB>& latelyChatPlayerList() const { return recentPartners_; }
  /// Notes a chat with `partner`, who takes the place of the one unused for longest.
  void addPlayer(const Ref<PlayerNameDB>& partner);

  /// Oldest first. The prompt window takes them out.
  RecordList<PromptDB>& prompLists() { return prompts_; }

 protected:
  explicit ChatModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);
  void forgetRecentPartners() { recentPartners_.clear(); }

 private:
  void onChatText(int channel, EntityId talkerId, const std::string& talkerName, int talkerSex,
                  const std::string& text);
  void onPrivateChatText(int talkerSex, int targetSex, EntityId talkerId,
                         const std::string& talkerName, EntityId targetId,
                         const std::string& targetName, const std::string& text);
  void onNoticeChatText(int channel, int promptId, const std::vector<std::string>& arguments);
  void onNoticeText(int play, int channel, const std::string& text);
  void onPrompts(const RecordList<PromptDB>& prompts);
  void onPrompt(const Ref<PromptDB>& prompt);
  void onItemPrompt(const RecordList<IntInt>& items);
  void addLine(const std::vector<int>& lists, const Ref<ChatBase>& line);

  DataManager& hub_;
  std::array<std::vector<Ref<ChatBase>>, 3> displayLists_;
  int unreadPrivateLines_ = 0;
  Ref<PlayerNameDB> partner_;
  RecordList<PlayerNameDB> recentPartners_;
  RecordList<PromptDB> prompts_;
};

}  // namespace pelor
