/*
 * Checks the header with the player's level, experience, VIP level and portrait, and the button
 * that opens the chat. The header's tests build it after entering, then read its parts, compare
 * painted pixels or tap it. The chat tests reuse that fixture but enter in their constructor, and
 * push lines from the server to see when the button's dot lights.
 */
#include <gmock/gmock.h>

#include "assets/storage/provider/Settings.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "tests/ui/hall/overlay/TestWindow.h"
#include "ui/hall/overlay/ChatOpenButton.h"
#include "ui/hall/overlay/PlayerExp.h"
#include "ui/hall/overlay/UIHeader.h"
#include "ui/hall/overlay/VipSprite.h"
#include "ui/toolkit/chat/SceneChatLayer.h"
#include "ui/toolkit/icons/PlayerHeadIcon.h"
#include "ui/toolkit/icons/PlayerIcon.h"

namespace pelor::test {
namespace {

using ui::hall::ChatOpenButton;
using ui::hall::UIHeader;

class HeaderTest : public testing::Test, public TestUi {
 protected:
  HeaderTest() {
    // The VIP level is left out in review mode, so the tests start with it off. The setting
    // outlives a test, hence the reset in the destructor.
    Settings::setInReview(false);
    // Level 120 is the last row, which gives the test of a level beyond the table its ceiling.
    sheets.add<SheetRoleLevelData>({{.Level = 10, .NeedExp = 200}, {.Level = 120, .NeedExp = 900}});
  }
  ~HeaderTest() override { Settings::reset(); }

  Ref<UIHeader> show() {
    auto header = screen->add<UIHeader>({.x = 2, .y = 7});
    settle();
    return header;
  }
};

TEST_F(HeaderTest, ShowsLevelExperienceAndVip) {
  auto record = newPlayer();
  record->Exp = 50;
  record->VipLevel = 3;
  enter(record);
  const auto header = show();
  EXPECT_TRUE(shows("Ann"));
  EXPECT_EQ(header->exp()->valueText(), "50/200");
  EXPECT_TRUE(shows("50/200"));
  EXPECT_EQ(header->vip()->level(), 3);

  // Level 125 has no row: the header shows the last level, 120, and "0/0" in spite of the 10
  // points held. One experience event must refresh both.
  player()->Level = 125;
  player()->Exp = 10;
  data()->announce(GameEvent::DATA_EXP);
  EXPECT_TRUE(shows("120"));
  EXPECT_EQ(header->exp()->valueText(), "0/0");
}

// What each paints alone, against the picture of neither: the VIP level and the portrait, whose
// hair rises above its ring, must leave a gap between them.
TEST_F(HeaderTest, TheVipLevelStandsClearOfThePortrait) {
  enter();
  const auto header = show();
  // Hides every child of the header but the given one, and null hides them all, which gives the
  // bare background. Only direct children work here; a deeper part would be hidden with its
  // parent.
  const auto paintedBy = [&](const Ref<DisplayObject>& shown) {
    for (int i = 0; i < header->numChildren(); ++i) {
      header->childAt(i)->setVisible(header->childAt(i) == shown);
    }
    return stage.picture();
  };
  const Bitmap none = paintedBy(nullptr);
  const Bitmap vip = paintedBy(header->vip());
  const Bitmap head = paintedBy(header->head());
  const auto inked = [&](const Bitmap& picture, int x, int y) {
    return picture.pixel(x, y) != none.pixel(x, y);
  };
  // The loops start at this margin too, so that a neighbour's coordinates do not fall below zero.
  constexpr int gap = 2;
  int vipPixels = 0;
  for (int y = gap; y < 60; ++y) {
    for (int x = gap; x < 160; ++x) {
      if (!inked(vip, x, y)) continue;
      ++vipPixels;
      // Looks at the 25 pixels from two left and above to two right and below, so even a diagonal
      // touch counts.
      for (int dy = -gap; dy <= gap; ++dy) {
        for (int dx = -gap; dx <= gap; ++dx) {
          ASSERT_FALSE(inked(head, x + dx, y + dy)) << "at " << x + dx << ", " << y + dy;
        }
      }
    }
  }
  // Without this, a VIP level that painted nothing would pass.
  EXPECT_GT(vipPixels, 50);
}

TEST_F(HeaderTest, NoVipInReviewMode) {
  // Comes before the header is built, overriding what the fixture's constructor set.
  Settings::setInReview(true);
  enter();
  EXPECT_FALSE(show()->vip());
}

TEST_F(HeaderTest, ATapOnTheHeadPopsUpThePlayerCard) {
  // Static, so that the lambda can count without capturing anything.
  static int cards = 0;
  WindowManager::playerCardFactory = []() -> Ref<DisplayObject> {
    ++cards;
    return make<StandInWindow>();
  };
  enter();
  // The face; the icon itself measures nothing.
  tap(findAll<PlayerHeadIcon>(show()->head()).front());
  EXPECT_EQ(cards, 1);
  EXPECT_TRUE(shows("a window"));
  WindowManager::playerCardFactory = nullptr;
}

class ChatButtonTest : public HeaderTest {
 protected:
  // The base constructor has run by now, so the sheets and settings are in place before the player
  // enters.
  ChatButtonTest() { enter(); }
  void privateLine() {
    server.push().AddPrivateChatText(0, 0, EntityId{0x40'0000'0000'0009}, "Bo", TestModel::playerId,
                                     "Ann", "hello");
  }
  void worldLine() {
    server.push().AddChatText(1, EntityId{0x40'0000'0000'0009}, "Bo", 0, "hi all");
  }
};

TEST_F(ChatButtonTest, PrivateLinesLightTheDot) {
  const auto button = screen->add<ChatOpenButton>();
  settle();
  worldLine();
  EXPECT_FALSE(button->hasTalent());
  // With this flag off, a private line leaves the dot dark; the same line lights it once the flag
  // is on.
  data()->addReadNewPrivateChat = false;
  privateLine();
  EXPECT_FALSE(button->hasTalent());
  data()->addReadNewPrivateChat = true;
  privateLine();
  EXPECT_TRUE(button->hasTalent());
  // Zero puts the dot out at once, with no event announced by the test.
  data()->setNeedReadNerPrivateChat(0);
  EXPECT_FALSE(button->hasTalent());
}

// Both mark the same private line; placed as the hall places them, they must read as one.
TEST_F(ChatButtonTest, TheStripsBlinkingDotLiesOnTheButtonsOwn) {
  const auto strip = screen->add<SceneChatLayer>(800.0, 450.0);
  const auto button = screen->add<ChatOpenButton>({.x = 10, .y = 450 - 72});
  settle();
  // One push feeds both widgets, so both dots stand for the same line.
  privateLine();
  settle();
  ASSERT_TRUE(button->hasTalent());
  ASSERT_TRUE(strip->hasDot());
  EXPECT_EQ(strip->dot()->globalBounds(), button->talent()->globalBounds());
}

TEST_F(ChatButtonTest, ALineHeldAtBuildingLightsTheDot) {
  privateLine();
  // The value that puts out a standing button's dot is set before this one exists. The dot must
  // still light, so a new button goes by the line already held.
  data()->setNeedReadNerPrivateChat(0);
  const auto button = screen->add<ChatOpenButton>();
  settle();
  EXPECT_TRUE(button->hasTalent());
  // This fixture provides no windows by itself, and the tap needs one to open.
  provideTestWindows();
  tap(button);
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_CHAT));
}

}  // namespace
}  // namespace pelor::test
