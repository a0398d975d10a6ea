/*
 * Plays the moment when the player's walk to an NPC ends and checks what the director does with
 * that NPC's sheet row. The row's type and action choose between opening a window, offering a
 * closed shop, asking the server for a reward and passing to the other city. The fixture supplies
 * the rows and puts one recording window behind the window ids in use. A test must enter a player
 * before an arrival, since level, guild, VIP level and gold decide the outcome.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetOpenActionData.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using Id = WindowIds;

/// A window that remembers what it was opened with.
class Window : public GameWindows {
 public:
  Window() : GameWindows(600, 300) {}
  // Shared by all windows and not reset between tests, so it is to be read right after the window
  // in question has opened.
  static inline Value lastData;

 private:
  void initialize() override { lastData = data(); }
};

class NpcActions : public testing::Test, public TestUi {
 protected:
  NpcActions() {
    sheets.add<SheetNPCData>(
        {{.ID = 6, .Type = 4, .SceneId = 2000, .PosX = 900, .PosY = 260},
         {.ID = 16, .Type = 4, .SceneId = 2001, .PosX = 100, .PosY = 250},
         {.ID = 7, .Type = 1, .SceneId = 2000},
         {.ID = 20, .Type = 2, .SceneId = 2000, .ActionId = 171},
         {.ID = 21, .Type = 2, .SceneId = 2000, .ActionId = 801},
         {.ID = 22, .Type = 2, .SceneId = 2000, .ActionId = Id::WINDOW_PARTNER},
         {.ID = 11, .Type = 5, .SceneId = 2000, .ActionId = 2},
         {.ID = 30, .Type = 6, .SceneId = 2000},
         {.ID = 31, .Type = 3, .SceneId = 2000, .ActionId = Id::WINDOW_PARTNER}});
    // The entered player is below level 50, so NPC 22, whose action is this window, must open
    // nothing.
    sheets.add<SheetOpenActionData>({.ID = Id::WINDOW_PARTNER, .OpenLevel = 50});
    // WINDOW_PARTNER is provided although no test opens it: that it stays shut then proves a
    // refusal and not a missing window.
    for (const int id :
         {Id::WINDOW_QUESTTALK, Id::WINDOW_GUILD_LAYER, Id::WINDOW_GUILDLIST_LAYER,
          Id::WINDOW_BURNINGEXPENTERLAYER, 801, Id::WINDOW_PARTNER, Id::WINDOW_SHOPS}) {
      WindowTable::provide<Window>(id);
    }
  }

  // The record is filled before it is entered, so the game starts with these values.
  void enterAs(int vipLevel, int gold) {
    const auto record = newPlayer();
    record->VipLevel = vipLevel;
    record->Gold = gold;
    enter(record);
  }

  // Calls the end of the walk directly, so no hall or avatar is needed, then settles so that
  // windows and messages are up when checked.
  void arrive(int npcId) {
    director->playerMoveToFunctionCB(SheetNPCData::findByPK(npcId));
    settle();
  }

  Ref<SceneManager> director = make<SceneManager>();
};

TEST_F(NpcActions, QuestGiversAndFunctionNpcsOpenTheirWindows) {
  enterAs(0, 0);
  arrive(7);
  EXPECT_TRUE(windows()->windowIsOpen(Id::WINDOW_QUESTTALK));
  EXPECT_EQ(Window::lastData.as<Row<SheetNPCData>>()->ID, 7);

  arrive(20);  // no guild: the list of guilds
  EXPECT_TRUE(windows()->windowIsOpen(Id::WINDOW_GUILDLIST_LAYER));
  arrive(21);
  // The row's action is 801, but the window that must open is the one with this id.
  EXPECT_TRUE(windows()->windowIsOpen(Id::WINDOW_BURNINGEXPENTERLAYER));
  EXPECT_TRUE(isSounding());

  // Closed first, so that the last check shows that none of the three arrivals below opened a
  // window.
  windows()->closeWindow();
  arrive(22);                            // not open at this level
  arrive(31);                            // scenery
  director->playerMoveToFunctionCB({});  // the walk was replaced
  EXPECT_FALSE(frame->window());
}

TEST_F(NpcActions, AClosedShopIsOfferedForGoldOnceItsVipLevelIsReached) {
  enterAs(3, 100);
  arrive(11);
  EXPECT_TRUE(shows(Common::Substitute(Lang::OpenShopMsg(), 8, Lang::Mystical_Shop())));
  tap("OK");

  // At VIP level 8 the same tap on OK tries to buy, and 100 gold is too little, so no request may
  // go out.
  player()->VipLevel = 8;
  arrive(11);
  tap("OK");
  EXPECT_TRUE(shows(Lang::GoldNotEnough()));
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

// A shop opened for a while leads into its goods up to its close, and is a closed shop after it:
// the shop hub shows it locked then, and the shop refuses every purchase.
TEST_F(NpcActions, AShopOpenedForAWhileIsClosedOnceItsTimeHasRunOut) {
  enterAs(3, 100);
  const auto openUntil = [&](int closeTime) {
    server.push().ChangeShopState(record<MarketStateDB>([&](MarketStateDB& shop) {
      // Type 2 is the shop of NPC 11, whose action is 2.
      shop.Type = 2;
      shop.MarketState = MarketStateDB::openForATime;
      shop.MarketCloseTime = closeTime;
    }));
    settle();
  };
  openUntil(now() + 60);
  arrive(11);
  EXPECT_TRUE(windows()->windowIsOpen(Id::WINDOW_SHOPS));
  windows()->closeWindow();

  // The state still says open for a time and only the close time has passed, so the director must
  // compare it with the clock. VIP level 3 then brings back the message that names level 8.
  openUntil(now() - 1);
  arrive(11);
  EXPECT_FALSE(windows()->windowIsOpen(Id::WINDOW_SHOPS));
  EXPECT_TRUE(shows(Common::Substitute(Lang::OpenShopMsg(), 8, Lang::Mystical_Shop())));
}

TEST_F(NpcActions, OpeningAShopForGoldLeadsIntoIt) {
  enterAs(8, 600);
  arrive(11);
  tap("OK");
  auto opening = server.take<request::OpenMarket>();
  EXPECT_EQ(opening.marketType, 2);
  opening.reply(0);
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(Id::WINDOW_SHOPS));
  EXPECT_EQ(Window::lastData.as<int>(), 2);
}

TEST_F(NpcActions, ThePumpkinNpcAnswersByItsResult) {
  enterAs(0, 0);
  arrive(30);
  // The result picks the text: 2 shows Halloween_npc_2.
  server.take<request::GetPumpkinRewards>().reply(2, {});
  settle();
  EXPECT_TRUE(shows(Lang::Halloween_npc_2()));
}

TEST_F(NpcActions, APassageLeadsToTheOtherCityAndBackBelowTheMainPortal) {
  enterAs(0, 0);
  EventLog halls{director, {GameEvent::ENTER_HALL}};
  arrive(6);
  EXPECT_EQ(director->hallSceneId(), 2001);
  // No position is set on the way out; one is set only on the way back.
  EXPECT_FALSE(director->hallPlayerPos());
  arrive(16);
  EXPECT_EQ(director->hallSceneId(), 2000);
  // The place comes from NPC 6, the portal of the city entered, and not from NPC 16: x stays 900
  // and y is 260 + 30 = 290.
  EXPECT_EQ(director->hallPlayerPos(), (Point{900, 290}));
  EXPECT_THAT(halls.take(), testing::ElementsAre("enter_Hall", "enter_Hall"));
  EXPECT_EQ(director->sceneType(), 9);
}

}  // namespace
}  // namespace pelor::test
