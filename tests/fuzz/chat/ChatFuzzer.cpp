// Makes chat lines and notices as the model does and reads them back as markup. The input is a
// name, a message and two arguments of a prompt, separated by NUL bytes, and as a whole a notice of
// the server. A guild line shows its talker as the one link to a player, and nothing that the
// talker wrote changes a size or a colour; a prompt's arguments add no link and no markup to its
// format; and the token scanner agrees with a plain reading of what a token is.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Strings.h"
#include "engine/display/text/MarkupParser.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/chat/ChatBase.h"
#include "game/model/chat/ChatPlayerDB.h"
#include "game/model/chat/ChatTokens.h"
#include "game/model/chat/SpamFilter.h"
#include "tests/support/model/TestModel.h"

namespace pelor::test {
namespace {

constexpr EntityId bob{0x0080'0000'0000'0009};
constexpr int swordQuality = 4;
const TextFormat label{.size = 14, .color = 0xFFFFFF};

void check(bool holds) {
  if (!holds) std::abort();
}

/// The signed-in player, whom no line here names, and the rows that the lines refer to.
class ChatWorld : public TestModel {
 public:
  ChatWorld() {
    sheets.add<SheetItemData>({{.ID = 5, .Name = "Sword", .Quality = swordQuality}});
    enter();
  }
};

void enterOnce() {
  static ChatWorld* const world = new ChatWorld;
  (void)world;
}

StyledText markupOf(const ChatBase& line) {
  return parseMarkup(line.html(), label);
}

/// Every character that is underlined lies in a link.
bool underlinesOnlyLinks(const StyledText& text) {
  for (const StyledText::Run& run : text.runs()) {
    if (!run.format.underline) continue;
    for (std::size_t i = run.begin; i < run.end; ++i) {
      const bool linked = std::ranges::any_of(text.links(), [&](const StyledText::Link& link) {
        return link.begin <= i && i < link.end;
      });
      if (!linked) return false;
    }
  }
  return true;
}

bool usesOnly(const StyledText& text, const std::set<std::uint32_t>& colors) {
  return std::ranges::all_of(text.runs(), [&](const StyledText::Run& run) {
    return run.format.size == label.size && colors.contains(run.format.color);
  });
}

void checkGuildLine(const std::string& name, const std::string& message) {
  const auto written = make<ChatBase>();
  written->addChatText(ChatBase::guildChannel, make<ChatPlayerDB>(bob, name, 0), message);
  const StyledText line = markupOf(*written);
  check(usesOnly(line, {label.color, 0x00FF00, 0x00F6FF, Common::ItemColor(swordQuality)}));
  check(underlinesOnlyLinks(line));
  check(!line.links().empty());
  const std::string& talker = line.links().front().target;
  check(talker.starts_with("player|") && talker.ends_with("|" + bob.idString()));
  check(std::ranges::count(talker, '|') == 2);
  for (std::size_t i = 1; i < line.links().size(); ++i) {
    check(line.links()[i].target.starts_with("item|"));
  }
}

/// As the model fills a prompt of the server.
void checkPrompt(const std::vector<std::string>& arguments) {
  const auto notice = make<ChatBase>();
  notice->addNoticeChat(
      ChatBase::worldChannel,
      Common::substitutePushed(R"(<font color="#ff0000">{0}</font> found {1})", arguments));
  const StyledText line = markupOf(*notice);
  check(line.links().empty());
  check(usesOnly(line, {label.color, 0xFFDE00, 0xFF0000}));
  check(underlinesOnlyLinks(line));
}

/// A token is "{", one or more characters other than "}", and "}", found from the left.
void checkTokens(std::string_view text) {
  std::string joined;
  std::vector<std::string_view> expected;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t close = text.find('}', i + 1);
    if (text[i] != '{' || close == text.npos || close == i + 1) continue;
    expected.push_back(text.substr(i + 1, close - i - 1));
    i = close;
  }
  std::vector<std::string_view> tokens;
  for (const ChatPiece& piece : splitAtTokens(text)) {
    joined += piece.isToken ? "{" + std::string(piece.text) + "}" : std::string(piece.text);
    if (piece.isToken) tokens.push_back(piece.text);
  }
  check(joined == text);
  check(tokens == expected);
}

void feed(std::string_view input) {
  enterOnce();
  std::vector<std::string> pieces = split(input, std::string_view("\0", 1));
  pieces.resize(std::max<std::size_t>(pieces.size(), 4));
  checkGuildLine(pieces[0], pieces[1]);
  checkPrompt({pieces[2], pieces[3]});
  checkTokens(input);

  // The server's own markup may do anything; it must only be read.
  const auto notice = make<ChatBase>();
  notice->addNoticeChat(0, Common::replaceString(input));
  markupOf(*notice);
  SpamFilter::is_spam(input);
}

}  // namespace
}  // namespace pelor::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pelor::test::feed({reinterpret_cast<const char*>(data), size});
  return 0;
}
