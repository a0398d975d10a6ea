/*
 * Builds a chat line once and renders it on demand. The add calls store the text, with its
 * speakers written as {player|name|id} tokens, and note where the typed words begin. Later html()
 * cuts that text at its tokens, escapes what players wrote and turns tokens into links. The noted
 * offset is what tells a token written here from one that a player typed, so it has to match the
 * stored text exactly.
 */
#include "game/model/chat/ChatBase.h"

#include <fmt/core.h>

#include "engine/base/Markup.h"
#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/chat/ChatPlayerDB.h"
#include "game/model/chat/ChatTokens.h"

namespace pelor {
namespace {

constexpr std::uint32_t worldColor = 0x00F6FF;
constexpr std::uint32_t guildColor = 0x00FF00;
constexpr std::uint32_t privateColor = 0xFF00FF;
constexpr std::uint32_t noticeColor = 0xFFDE00;
constexpr std::uint32_t playerColor = 0x00F6FF;

std::string cleaned(std::string_view message) {
  return Common::replace(replaceAll(message, "<", "&#60;"), "***");
}

std::string colored(std::string_view markup, std::uint32_t color) {
  return fmt::format("<font color=\"#{:x}\">{}</font>", color, markup);
}

// `markup` goes in as it stands, so the caller escapes whatever needs it. `target` is escaped here
// because it sits inside the quoted attribute.
std::string link(std::string_view markup, std::string_view target, std::uint32_t color) {
  return colored(fmt::format("<u><a href=\"{}\">{}</a></u>", escapeMarkup(target), markup), color);
}

std::string tag(const std::string& name, std::uint32_t color) {
  return colored("[" + name + "] ", color);
}

}  // namespace

void ChatBase::addChatText(int channel, const Ref<ChatPlayerDB>& talker, std::string_view text) {
  channel_ = channel;
  talker_ = talker;
  desc_ = mention(*talker) + ": ";
  // Taken after the mention and before the typed words. With "{player|Ann|7}: " in front it is 16:
  // the inside of that token starts at 1, that of a token typed right away at 17.
  messageStart_ = desc_.size();
  desc_ += cleaned(text);
}

void ChatBase::addPrivateChatText(int channel, const Ref<ChatPlayerDB>& talker,
                                  const Ref<ChatPlayerDB>& target, std::string_view text) {
  channel_ = channel;
  talker_ = talker;
  target_ = target;
  desc_ = mention(*talker) + Lang::To() + mention(*target) + ": ";
  messageStart_ = desc_.size();
  desc_ += cleaned(text);
}

void ChatBase::addNoticeChat(int channel, std::string_view text) {
  channel_ = channel;
  isNotice_ = true;
  desc_ = text;
}

EntityId ChatBase::talkerId() const {
  return talker_->playerId;
}

std::string ChatBase::tarkerName() const {
  return talker_->name();
}

Ref<ChatPlayerDB> ChatBase::getplayerById(std::string_view id) const {
  // The target is empty outside private chat, and both are empty for a notice, hence the null
  // test.
  for (const auto& participant : {talker_, target_}) {
    if (participant && participant->playerId.idString() == id) return participant;
  }
  return nullptr;
}

Ref<ChatPlayerDB> ChatBase::playerOfToken(std::string_view name, std::string_view id) const {
  if (auto participant = getplayerById(id)) return participant;
  return make<ChatPlayerDB>(EntityId::get(id), std::string(name));
}

std::string ChatBase::html() const {
  std::string markup = prefixMarkup();
  for (const ChatPiece& piece : splitAtTokens(desc_)) {
    // The pieces point into `desc_`, so the difference is an offset. A notice keeps npos as its
    // start, so none of its tokens count as typed.
    const bool isTyped = static_cast<std::size_t>(piece.text.data() - desc_.data()) > messageStart_;
    // Only player tokens are held back when typed; a typed item token still becomes a link.
    // Splitting removed the braces, so they are put back.
    if (piece.isToken && isTyped && piece.text.substr(0, piece.text.find('|')) == "player") {
      markup += escapeMarkup("{" + std::string(piece.text) + "}");
    } else if (piece.isToken) {
      markup += tokenMarkup(piece.text);
    } else {
      markup += isNotice_ ? std::string(piece.text) : escapeMarkup(piece.text);
    }
  }
  return markup;
}

std::string ChatBase::mention(const ChatPlayerDB& participant) const {
  // In private chat the signed-in player's side is a fixed word instead of a token.
  if (channel_ == privateChannel && participant.isSignedInPlayer()) return Lang::Yours();

  // These would end the token or its field early, and let a name pose as another player.
  std::string name = participant.name();
  std::erase_if(name, [](char c) { return c == '|' || c == '}'; });
  return "{player|" + name + "|" + participant.playerId.idString() + "}";
}

std::string ChatBase::prefixMarkup() const {
  if (isNotice_) return tag(Lang::Notice(), noticeColor);
  switch (channel_) {
    case worldChannel:
      return tag(Lang::World(), worldColor);
    case guildChannel:
      return tag(Lang::Guild(), guildColor);
    case privateChannel:
      return tag(Lang::Self_Talk(), privateColor);
    default:
      return "";
  }
}

std::string ChatBase::tokenMarkup(std::string_view token) const {
  const std::vector<std::string> fields = split(token, "|");
  // A token with too few fields, or an item id without a row, falls through to the empty result.
  if (fields[0] == "player" && fields.size() >= 3) {
    const auto player = playerOfToken(fields[1], fields[2]);
    const std::string name = escapeMarkup(isNotice_ ? "[" + player->name() + "]" : player->name());
    return player->isSignedInPlayer() ? colored(name, playerColor) : link(name, token, playerColor);
  }
  if (fields[0] == "item" && fields.size() >= 2) {
    const auto item = SheetItemData::findByPK(toInt32(parseNumber(fields[1])));
    if (item) return link("[" + item->Name + "]", token, Common::ItemColor(item->Quality));
  }
  return "";
}

}  // namespace pelor
