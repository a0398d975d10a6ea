/*
 * Drives the chat window from both ends: pushes from the server bring lines in, while taps and
 * typed text send requests out. A test takes each request with server.take, answers it with reply,
 * and settles before looking at the window again. A reply of 0 accepts a chat line; the other
 * codes tried here refuse it. Lines that the window itself turns down leave no request behind,
 * which is how the tests tell the two kinds of refusal apart.
 */
#include <limits>

#include "engine/base/Strings.h"
#include "engine/display/text/TextField.h"
#include "game/data/Lang.h"
#include "tests/ui/chat/ChatFixture.h"
#include "ui/chat/FoundPlayerPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/chat/PopFileMenu.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ChatLayerTest : public ChatFixture {
 protected:
  // desc() puts the sender before the message, so tests match the end of a line, such as ": psst",
  // and not the whole.
  std::vector<std::string> shownLines() const {
    std::vector<std::string> lines;
    for (const auto& row : rows()) lines.push_back(row->data()->desc());
    return lines;
  }
  void worldLine(EntityId from, const std::string& name, const std::string& text) {
    server.push().AddChatText(1, from, name, 0, text);
    settle();
  }
  void privateLine(const std::string& text) {
    server.push().AddPrivateChatText(0, 0, bob, "Bob", playerId, "Ann", text);
    settle();
  }
};

TEST_F(ChatLayerTest, OpensOnTheTabOfItsArgumentAndSendsToTheWorldWithoutAPartner) {
  enterAt(10);
  worldLine(cy, "Cy", "hello all");
  privateLine("psst");
  // Tab 2 lists only private lines, so Cy's world line must be missing although it arrived first.
  openChat(2);

  EXPECT_EQ(chat()->selectedTab(), 2);
  EXPECT_THAT(shownLines(), ElementsAre(testing::EndsWith(": psst")));
  EXPECT_EQ(chat()->channels()->shownName(), "World");

  // Private lines are on view, but no partner has been chosen, so the text goes to the world as
  // channel 1.
  write("hi");
  const auto sent = server.take<request::Chat>();
  EXPECT_EQ(sent.channel, 1);
  EXPECT_EQ(sent.text, "hi");
  // Send stays disabled between the request and its reply, and the input is emptied only once the
  // line is accepted.
  EXPECT_FALSE(chat()->sendButton()->isEnabled());
  sent.reply(0);
  settle();
  EXPECT_TRUE(chat()->sendButton()->isEnabled());
  EXPECT_EQ(chat()->input()->text(), "");
}

TEST_F(ChatLayerTest, TheGuildTabIsRefusedWithoutAGuild) {
  enterAt(10);
  openChat(1);
  EXPECT_EQ(chat()->selectedTab(), 0);
  EXPECT_TRUE(shows("You are not in a guild."));
}

// The FAQ's answer on the channels says what the window does: the world opens at its level, a
// partner is there from the start, and the guild's tab only once the player is in a guild. It once
// said the guild was open from the start, where a new player is refused it.
TEST_F(ChatLayerTest, TheFaqTellsWhenEachChannelOpensAsTheWindowDoes) {
  const std::string faq = Lang::FAQDes();
  const auto asked = faq.find("Why can I not write to the world?");
  ASSERT_NE(asked, std::string::npos);
  // The answer runs to the next blank line. Were it the last in the FAQ, find would return npos,
  // and npos less asked is still long enough for substr to take the rest.
  const std::string answer = faq.substr(asked, faq.find("\n\n", asked) - asked);
  // The level is read from the window's own constant, so changing it without changing the texts
  // fails here.
  const std::string openLevel = std::to_string(ui::chat::ChatLayer::worldChatLevel);
  EXPECT_THAT(answer, testing::HasSubstr("The world channel opens at level " + openLevel + "."));
  EXPECT_THAT(Lang::ChatError(), testing::HasSubstr("level " + openLevel));
  EXPECT_THAT(answer, testing::HasSubstr("Private chat is open from the start"));
  EXPECT_THAT(answer, testing::HasSubstr("guild chat once you are in a guild"));

  // A new player of level 1 without a guild: the guild's tab is refused, a partner is not.
  enterAt(1);
  openChat(1);
  EXPECT_EQ(chat()->selectedTab(), 0);
  EXPECT_TRUE(shows(Lang::No_Guild()));
  // With Bob as partner the line goes out as private chat, which the world's level does not hold
  // back.
  data()->updateLastPrivatePlayerInfo("S2.Bob", bob);
  settle();
  write("hello");
  EXPECT_EQ(server.take<request::PrivateChat>().text, "hello");
}

TEST_F(ChatLayerTest, WhatIsSentAndWhatIsRefused) {
  struct Case {
    int level;
    std::string text;
    /// The text sent, or else the toast.
    std::string sent;
    std::string toast;
  };
  // The limit counts characters as typed: 101 are refused and 100 pass. Thirty "<" grow to 150
  // characters once each becomes the five of "&#60;", and still go out.
  const Case cases[] = {
      {10, "", "", "Write something first."},
      {10, std::string(101, 'a'), "", "That line could not be sent: at most 100 characters."},
      {10, std::string(100, 'a'), std::string(100, 'a'), ""},
      {10, std::string(30, '<'), replaceAll(std::string(30, '<'), "<", "&#60;"), ""},
      {9, "hi", "", "The world channel opens at level 10."},
  };
  enterAt(10);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.text.substr(0, 10));
    player()->Level = each.level;
    openChat();
    write(each.text);
    if (each.sent.empty()) {
      EXPECT_THAT(server.requests(), IsEmpty());
      EXPECT_TRUE(shows(each.toast));
      EXPECT_TRUE(chat()->sendButton()->isEnabled());
    } else {
      EXPECT_EQ(server.take<request::Chat>().text, each.sent);
    }
    // A line that was sent gets no reply here, which would leave Send disabled. Closing the window
    // lets the next case start with a new one.
    windows()->closeWindow();
    settle();
  }
}

TEST_F(ChatLayerTest, AtLevelNineTheGuildAndAPartnerCanBeWrittenTo) {
  enterAt(9, true);
  openChat(1);
  write("guild");
  const auto guild = server.take<request::Chat>();
  EXPECT_EQ(guild.channel, 2);
  // Without this reply Send would still be disabled when the private line is written below.
  guild.reply(0);

  data()->updateLastPrivatePlayerInfo("S2.Bob", bob);
  settle();
  // Naming a partner moves the open window from the guild's tab to the private one by itself.
  EXPECT_EQ(chat()->selectedTab(), 2);
  EXPECT_EQ(chat()->channels()->shownName(), "S2.Bob");
  write("private");
  const auto sent = server.take<request::PrivateChat>();
  EXPECT_EQ(sent.playerId, bob);
  EXPECT_EQ(sent.text, "private");
}

TEST_F(ChatLayerTest, ARefusalNamesItsReasonAndKeepsTheLine) {
  enterAt(10);
  openChat();
  const std::pair<int, std::string> refusals[] = {
      {-2, "You are speaking too fast; wait a moment."},
      {7, "That line could not be sent: at most 100 characters."},
      // A code without a text of its own, and one whose magnitude an int cannot hold.
      {std::numeric_limits<int>::min(), Lang::ChatMegError()},
  };
  for (const auto& [rs, toast] : refusals) {
    write("again");
    server.take<request::Chat>().reply(rs);
    settle();
    EXPECT_TRUE(shows(toast)) << rs;
    // Unlike an accepted line, a refused one stays in the input so that the player can send it
    // again.
    EXPECT_EQ(chat()->input()->text(), "again");
  }

  data()->updateLastPrivatePlayerInfo("S2.Bob", bob);
  settle();
  write("there?");
  // Only an accepted private line puts the partner among the lately chatted players: the list is
  // still empty after this refusal and holds Bob after the reply of 0 below.
  server.take<request::PrivateChat>().reply(-1);
  settle();
  EXPECT_TRUE(shows("That player is not online."));
  EXPECT_THAT(data()->latelyChatPlayerList(), IsEmpty());

  write("there?");
  server.take<request::PrivateChat>().reply(0);
  settle();
  ASSERT_EQ(data()->latelyChatPlayerList().size(), 1u);
  EXPECT_EQ(data()->latelyChatPlayerList().front()->Name, "S2.Bob");
}

TEST_F(ChatLayerTest, PrivateLinesElsewhereAreCountedUntilTheirTabIsShown) {
  enterAt(10);
  openChat();
  privateLine("one");
  // The first tab shows private lines too, yet having been seen there does not count as read;
  // selecting the private tab clears the count.
  EXPECT_EQ(data()->needReadNerPrivateChat(), 1);
  EXPECT_THAT(shownLines(), ElementsAre(testing::EndsWith(": one")));

  tap("Private");
  EXPECT_EQ(chat()->selectedTab(), 2);
  EXPECT_EQ(data()->needReadNerPrivateChat(), 0);
  privateLine("two");
  EXPECT_EQ(data()->needReadNerPrivateChat(), 0);
  EXPECT_EQ(shownLines().size(), 2u);

  windows()->closeWindow();
  settle();
  EXPECT_TRUE(data()->addReadNewPrivateChat);
}

TEST_F(ChatLayerTest, AGuildLineIsShownOnceAndTheThirtyFirstPushesTheOldestOut) {
  enterAt(10, true);
  openChat();
  server.push().AddChatText(2, bob, "Bob", 0, "guild");
  settle();
  EXPECT_EQ(rows().size(), 1u);

  const Ref<ChatListCell> oldest = rows().front();
  for (int i = 1; i <= 30; ++i) worldLine(bob, "Bob", "line " + std::to_string(i));
  const auto shown = rows();
  ASSERT_EQ(shown.size(), 30u);
  EXPECT_THAT(shown.front()->data()->desc(), testing::EndsWith(": line 1"));
  // The row that held the dropped line is not thrown away: the same object moves to the end and
  // shows the newest line.
  EXPECT_EQ(shown.back(), oldest);
}

TEST_F(ChatLayerTest, ANameLinkOpensTheChatMenuAndItsEntryMakesThePartner) {
  enterAt(10);
  worldLine(bob, "Bob", "hi Ann");
  worldLine(playerId, "Ann", "hi Bob");
  openChat();
  const auto shown = rows();

  // The player's own name opens no menu.
  tap(pointAt(shown[1], "S1.Ann"));
  EXPECT_FALSE(ChatListCell::openMenu());

  const Point onBob = pointAt(shown[0], "S2.Bob");
  tap(onBob);
  const auto menu = ChatListCell::openMenu();
  ASSERT_TRUE(menu);
  EXPECT_NEAR(menu->targetPoint().x, onBob.x, 0.01);
  EXPECT_NEAR(menu->targetPoint().y, onBob.y, 0.01);
  // A tap on the message beside the name closes the menu and opens no other.
  tap(pointAt(shown[0], "hi Ann"));
  EXPECT_FALSE(ChatListCell::openMenu());

  tap(onBob);
  // The window's tab bears the same word, but selecting that tab names no partner. Bob's name
  // below shows that the menu's entry took the tap.
  tap("Private");
  EXPECT_FALSE(ChatListCell::openMenu());
  EXPECT_EQ(chat()->selectedTab(), 2);
  EXPECT_EQ(chat()->channels()->shownName(), "S2.Bob");
  EXPECT_EQ(data()->lastPrivataPlayerInfo()->Id, bob);
}

TEST_F(ChatLayerTest, HostileLinesStayInert) {
  enterAt(10);
  openChat();
  // Markup in a name or message must appear as the characters it is made of. "&#60;" is the
  // escaped form in which "<" is sent, so it is turned back once and shows as "<i>" without
  // becoming a tag.
  worldLine(bob, "<b>Bob</b>",
            R"(<font size="90">big</font> {player|S1.Ann|400000000000007} &#60;i>)");
  // An unclosed brace in the name and link tokens lacking their parts, followed by 3000 letters
  // with no space to break at.
  worldLine(bob, "B{ob", "{player|Cy}|{item|x}" + std::string(3000, 'w'));
  const auto shown = rows();
  ASSERT_EQ(shown.size(), 2u);

  EXPECT_TRUE(shows(R"(<font size="90">big</font> {player|S1.Ann|400000000000007} <i>)"))
      << testing::PrintToString(visibleTexts());
  EXPECT_TRUE(shows("S2.<b>Bob</b>"));
  // The token looks like a player link, but it came in as message text, so tapping it must neither
  // count as a link click nor open the menu.
  tap(pointAt(shown[0], "{player|S1.Ann"));
  EXPECT_FALSE(shown[0]->clickTrue());
  EXPECT_FALSE(ChatListCell::openMenu());

  // The long line wraps inside its cell rather than running off.
  EXPECT_GT(shown[1]->height(), 200);
  EXPECT_LE(shown[1]->text()->textField().textWidth(), shown[1]->width());
}

TEST_F(ChatLayerTest, ThePartnerChooserFindsAPlayerByName) {
  enterAt(10);
  openChat();
  // The point is in the chooser's own coordinates and is converted because tap works on the stage.
  tap(chat()->channels()->localToGlobal({60, 20}));
  ASSERT_TRUE(chat()->channels()->isListOpen());
  tap("Private");
  ASSERT_TRUE(shows("Find"));

  // The pane lies in the pop-up layer, outside the chat window, so it is looked for there.
  const auto pane = findAll<ui::chat::FoundPlayerPane>(Global::propUpSp());
  ASSERT_EQ(pane.size(), 1u);
  // The name is still empty, so Find sends nothing.
  tap("Find");
  EXPECT_THAT(server.requests(), IsEmpty());

  pane[0]->nameInput()->setText("Cy");
  tap("Find");
  auto search = server.take<request::FindPlayerIdByName>();
  EXPECT_EQ(search.playerName, "Cy");
  // An empty id means that nobody was found; the pane stays open with its text, and the next Find
  // searches for "Cy" again.
  search.reply(EntityId());
  settle();
  EXPECT_TRUE(shows("There is no player of that name."));
  EXPECT_TRUE(pane[0]->isOnStage());

  tap("Find");
  server.take<request::FindPlayerIdByName>().reply(cy);
  settle();
  EXPECT_FALSE(pane[0]->isOnStage());
  EXPECT_EQ(chat()->selectedTab(), 2);
  // Only "Cy" was typed and the reply holds nothing but an id, so the server prefix comes from the
  // id.
  EXPECT_EQ(chat()->channels()->shownName(), "S2.Cy");
}

}  // namespace
}  // namespace pelor::test
