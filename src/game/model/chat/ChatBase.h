#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "game/data/EntityId.h"

namespace pelor {

class ChatPlayerDB;

/// One line of the chat. It is filled once, by one of the three `add` calls, and then shared by
/// the display lists that show it. Forbidden words are masked in what players write.
class ChatBase : public Object {
 public:
  // The server's channels.
  static constexpr int worldChannel = 1;
  static constexpr int guildChannel = 2;
  static constexpr int privateChannel = 3;

  void addChatText(int channel, const Ref<ChatPlayerDB>& talker, std::string_view text);
  void addPrivateChatText(int channel, const Ref<ChatPlayerDB>& talker,
                          const Ref<ChatPlayerDB>& target, std::string_view text);
  /// A text of the server's, which may hold markup.
  void addNoticeChat(int channel, std::string_view text);

  int channel() const { return channel_; }
  /// The text with its link tokens.
  const std::string& desc() const { return desc_; }
  /// These two throw `Error` for a notice.
  EntityId talkerId() const;
  std::string tarkerName() const;
  /// The talker or the target, if either has this `EntityId::idString`.
  Ref<ChatPlayerDB> getplayerById(std::string_view id) const;
  /// Whom a token {player|name|id} stands for: the talker, the target, or else a new record.
  Ref<ChatPlayerDB> playerOfToken(std::string_view name, std::string_view id) const;

  /// The line as markup. A player or item token becomes a link whose target is the token's inside;
  /// any other token, and one that names no item, is left out. Nothing that a player wrote takes
  /// effect as markup, and a player token that someone typed shows as the text it is, so that no
  /// one can pass for another player.
  std::string html() const;

 private:
  std::string mention(const ChatPlayerDB& participant) const;
  std::string prefixMarkup() const;
  std::string tokenMarkup(std::string_view token) const;

  int channel_ = 0;
  bool isNotice_ = false;
  Ref<ChatPlayerDB> talker_;
  Ref<ChatPlayerDB> target_;
  std::string desc_;
  /// Where the words of the talker begin in `desc_`; past its end for a notice.
  std::size_t messageStart_ = std::string::npos;
};

}  // namespace pelor
