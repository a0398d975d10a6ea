#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "engine/display/text/TextField.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/chat/ChatBase.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/chat/FoundPlayerPane.h"
#include "ui/toolkit/chat/ChatListCell.h"
#include "ui/toolkit/chat/InteractiveTextFieldTextRenderer.h"
#include "ui/toolkit/chat/SceneChatLayer.h"

namespace pelor::test {
namespace {

using ui::chat::FoundPlayerPane;

/// The veteran chats in the town of the sandbox, where others write to the world and to them.
class Chat : public testing::Test, public Journey {
 protected:
  /// A townsperson of the sandbox, by name.
  Ref<CityPlayerDB> townsperson(const std::string& name) const {
    for (const auto& folk : sandbox::cityPlayers(sandbox.game->visit().serverId)) {
      if (folk->Name == name) return folk;
    }
    throw Error("no townsperson {}", name);
  }

  /// The chat window's row that shows the words, newest first.
  Ref<ChatListCell> rowWith(std::string_view words) const {
    const auto rows = findAll<ChatListCell>(stage.get());
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      const auto& line = (*row)->data();
      if (line && line->desc().find(words) != std::string::npos) return *row;
    }
    throw Error("no line with {}", words);
  }

  /// Taps the first character of `part` in the row.
  void tapIn(const Ref<ChatListCell>& row, std::string_view part) {
    stage.tap(pointOnText(row->text()->textField(), part));
    wait(0.3);
  }

  void send(const std::string& text) {
    type(0, text);
    tap("Send");
  }
};

TEST_F(Chat, HostileLinesStayInertWhileTheVeteranChatsWithATownsperson) {
  enterAsVeteran();
  waitUntil([&] {
    const auto strips = findAll<SceneChatLayer>(stage.get());
    return !strips.empty() && strips.front()->hasDot();
  });

  // Others write markup, a link that would pass for another player, and a very long line.
  const auto rowan = townsperson("Rowan");
  const auto isolde = townsperson("Isolde");
  auto push = sandbox.game->visit().push();
  const std::string forged = "{player|Isolde|" + isolde->Id.idString() + "}";
  push.AddChatText(1, rowan->Id, "<b>Rowan</b>", 0,
                   R"(<font color="#ff0000" size="120">shout</font> &#60;i> )" + forged);
  push.AddChatText(1, rowan->Id, "Rowan", 0, std::string(4000, 'z'));
  push.GameNoticeText(0, 0, "{player|<script>|1} {nonsense} {item|999999} {player}");

  tapPicture("hall/chat");
  waitFor("Send");
  const auto hostile = rowWith("shout");
  EXPECT_TRUE(shows(R"(<font color="#ff0000" size="120">shout</font> <i> )" + forged));
  tapIn(hostile, "{player|");
  EXPECT_FALSE(ChatListCell::openMenu());
  const std::string prefix = fmt::format("S{}.", sandbox.game->visit().serverId);
  EXPECT_TRUE(shows("[Notice] [" + prefix + "<script>]   "));
  EXPECT_LT(rowWith("zzzz")->text()->textField().textWidth(), 800);

  // The veteran's own line comes back escaped too, and a townsperson answers a private one.
  send("<b>hello</b> {player|Isolde|1}");
  waitUntil([&] { return shows("<b>hello</b> {player|Isolde|1}"); });
  push.AddChatText(1, isolde->Id, "Isolde", 1, "Anyone need a hand?");
  waitFor("Anyone need a hand?");
  wait(0.5);
  tapIn(rowWith("Anyone need a hand?"), prefix + "Isolde");
  ASSERT_TRUE(ChatListCell::openMenu());
  tap("Private");
  waitUntil([&] { return Global::dataMgr()->lastPrivataPlayerInfo() != nullptr; });
  send("Where are you?");
  waitFor("Good to hear from you");
  EXPECT_EQ(Global::dataMgr()->latelyChatPlayerList().size(), 1u);
}

// Rowan's private line greets a newcomer at its first entry, and not again when it starts the
// game again; the veteran's first entry greets it as one come back.
TEST_F(Chat, RowanGreetsANewcomerOnceAndTheVeteranAsOneComeBack) {
  const auto linesWith = [](int list, std::string_view words) {
    std::vector<Ref<ChatBase>> found;
    for (const auto& line : Global::dataMgr()->getChatMsgByChannel(list)) {
      if (line->desc().find(words) != std::string::npos) found.push_back(line);
    }
    return found;
  };
  enterAsNewcomer();
  waitUntil([&] { return !linesWith(2, "Welcome to Brightwater!").empty(); });
  const auto greeted = linesWith(2, "Welcome to Brightwater!");
  // The world's notice of the entry goes to the world tab alone, not among the private lines.
  EXPECT_EQ(linesWith(0, "has drawn a hero at the gamble!").size(), 1u);
  EXPECT_THAT(linesWith(1, "has drawn a hero"), testing::IsEmpty());
  EXPECT_THAT(linesWith(2, "has drawn a hero"), testing::IsEmpty());
  const auto chatter = linesWith(0, "Anyone up for the second chapter?");
  quit();
  reachLogin();
  tapPicture("images/enter_game");
  waitForGame();
  // The townsfolk's lines of the entry come just before where a greeting would.
  waitUntil([&] { return linesWith(0, "Anyone up for the second chapter?") != chatter; });
  wait(0.5);
  for (const auto& line : linesWith(2, "Welcome to Brightwater!"))
    EXPECT_TRUE(std::ranges::find(greeted, line) != greeted.end()) << "greeted again";
  quit();

  enterAsVeteran();
  waitFor("Back in Brightwater, I see!");
  EXPECT_FALSE(shows("Welcome to Brightwater!"));
}

TEST_F(Chat, ThePrivateChannelFindsATownspersonByTheNameTypedForIt) {
  enterAsVeteran();
  tapPicture("hall/chat");
  waitFor("Send");

  // The channel's list offers the private one, which asks whom to write to.
  tap(Lang::World());
  tap(Lang::Self_Talk());
  waitUntil([&] { return !findAll<FoundPlayerPane>(stage.get()).empty(); });
  type(0, "Nobody Atall");
  tap(Lang::Find_Player());
  waitFor(Lang::NotHavePlayer());
  EXPECT_FALSE(Global::dataMgr()->lastPrivataPlayerInfo());

  const auto isolde = townsperson("Isolde");
  type(0, "Isolde");
  tap(Lang::Find_Player());
  waitUntil([&] { return findAll<FoundPlayerPane>(stage.get()).empty(); });
  const auto partner = Global::dataMgr()->lastPrivataPlayerInfo();
  ASSERT_TRUE(partner);
  EXPECT_EQ(partner->Id, isolde->Id);
  send("Are you in town?");
  waitFor("Good to hear from you");
}

}  // namespace
}  // namespace pelor::test
