/*
 * Exercises two pieces of the chat UI against the scripted server of ChatFixture. ChatStrip puts a
 * SceneChatLayer on the screen, pushes chat lines, settles, and then reads the rows and the dot
 * that calls for attention. ChatMenu builds a PopFileMenu at a chosen point and checks where it
 * lands, what a tap does and when it stays off the stage.
 */
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/model/chat/DownMenuData.h"
#include "tests/ui/chat/ChatFixture.h"
#include "ui/toolkit/chat/PopFileMenu.h"
#include "ui/toolkit/chat/SceneChatLayer.h"

namespace pelor::test {
namespace {

class ChatStrip : public ChatFixture {
 protected:
  ChatStrip() {
    enterAt(10);
    strip = screen->add<SceneChatLayer>(800.0, 450.0);
  }

  // A row that has no line yet holds null data, which reads here as an empty text.
  std::string rowText(int index) const {
    const auto& line = strip->row(index)->data();
    return line ? line->desc() : "";
  }

  Ref<SceneChatLayer> strip;
};

TEST_F(ChatStrip, ShowsTheTwoNewestWorldLinesOlderAbove) {
  server.push().AddChatText(1, bob, "Bob", 0, "one");
  settle();
  // Only the ending is compared, since the row puts more in front of the message itself.
  EXPECT_THAT(rowText(0), testing::EndsWith(": one"));
  EXPECT_EQ(rowText(1), "");
  server.push().AddChatText(2, bob, "Bob", 0, "two");
  server.push().AddChatText(1, bob, "Bob", 0, "three");
  settle();
  // There are two rows for three lines, so "one" has dropped out and "two" has moved up.
  EXPECT_THAT(rowText(0), testing::EndsWith(": two"));
  EXPECT_THAT(rowText(1), testing::EndsWith(": three"));
}

TEST_F(ChatStrip, TheDotBlinksForPrivateLinesOrAnyWhileHiddenUntilTheChatOpens) {
  server.push().AddChatText(1, bob, "Bob", 0, "world");
  settle();
  EXPECT_FALSE(strip->hasDot());

  server.push().AddPrivateChatText(0, 0, bob, "Bob", playerId, "Ann", "psst");
  settle();
  ASSERT_TRUE(strip->hasDot());
  advance(0.5);
  windows()->open(WindowIds::WINDOW_CHAT);
  settle();
  EXPECT_FALSE(strip->hasDot());

  server.push().AddPrivateChatText(0, 0, bob, "Bob", playerId, "Ann", "while open");
  settle();
  EXPECT_FALSE(strip->hasDot());
  windows()->closeWindow();
  settle();

  // A world line left the dot off above. Hidden, the strip counts it as unseen, so the same kind
  // of line lights it.
  strip->visible(false);
  server.push().AddChatText(1, bob, "Bob", 0, "while hidden");
  settle();
  EXPECT_TRUE(strip->hasDot());
  EXPECT_FALSE(strip->row(0)->visible());
}

class ChatMenu : public ChatFixture {
 protected:
  ChatMenu() { enterAt(10); }

  Ref<PopFileMenu> openAt(Point point, int entries) {
    const auto menu = make<PopFileMenu>();
    menu->setTargetPoint(point);
    std::vector<Ref<DownMenuData>> list;
    for (int i = 0; i < entries; ++i)
      list.push_back(make<DownMenuData>(DownMenuData::CHATMENU_PRIVATE));
    menu->setDataList(list);
    return menu;
  }
};

TEST_F(ChatMenu, OpensAwayFromTheEdgeThatItIsNear) {
  // The cases pin both edges to the unit. A menu is 140 wide and 35 high per entry, and reaching
  // the edge already turns it: 660 + 140 = 800 moves to 520, while 659 stays. Two entries at
  // bottom - 70 move up by 70, and at bottom - 71 they stay.
  const double bottom = Enums::fullHeight;
  const struct {
    Point at;
    int entries;
    Point expected;
  } cases[] = {
      {{100, 100}, 2, {100, 100}},
      {{660, 100}, 2, {520, 100}},
      {{659, 100}, 2, {659, 100}},
      {{100, bottom - 70}, 2, {100, bottom - 140}},
      {{100, bottom - 71}, 2, {100, bottom - 71}},
      {{700, bottom - 10}, 1, {560, bottom - 45}},
  };
  for (const auto& each : cases) {
    const auto menu = openAt(each.at, each.entries);
    EXPECT_EQ(Point(menu->x(), menu->y()), each.expected) << each.at.x << "," << each.at.y;
    menu->close();
  }
}

TEST_F(ChatMenu, AGreyedEntryRunsNothingButTheTapClosesTheMenu) {
  int runs = 0;
  const auto menu = make<PopFileMenu>();
  auto greyed = make<DownMenuData>(DownMenuData::CHATMENU_MONTHCARD, false);
  // The entry has a working handler, so a count of 0 shows that the grey state held it back.
  greyed->clickFuntion = {screen, [&runs](const Ref<DownMenuData>&) { ++runs; }};
  menu->setTargetPoint({100, 100});
  menu->playerInfo("S2.Bob", bob);
  menu->setDataList({greyed});
  settle();
  tap(findText(Lang::SendMonthCard1()));
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(menu->isOnStage());

  const auto empty = make<PopFileMenu>();
  // An empty list leaves nothing to choose, so the menu does not go on the stage.
  empty->setDataList({});
  EXPECT_FALSE(empty->isOnStage());
}

}  // namespace
}  // namespace pelor::test
