/*
 * Checks the guild's supply pane, where food is bought for silver and a shared cake is opened with
 * gold or a key. Taps lead through a confirmation to a request, which the test takes from a
 * scripted server and answers before it reads the pane again. The daily count, the cake's end time
 * and its opener live in the shared player and guild data, so tests also change them there or by a
 * push. An empty request list proves that a purchase or an opening was held back.
 */
#include <gmock/gmock.h>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/model/DataManager.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildRechargeDB.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guild/GuildGiveItemPane.h"
#include "ui/guild/GuildGivePane.h"
#include "ui/guild/GuildLayer.h"
#include "ui/guild/OpenCakeConfirmPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::guild::GuildGiveItemPane;
using ui::guild::GuildGivePane;
using ui::guild::OpenCakeConfirmPane;

// The bag item that opens the cake in place of gold.
constexpr int cakeKey = 271;

class GuildSupply : public testing::Test, public TestUi {
 protected:
  // Two of the six purchases that VIP 6 allows are used, so the pane starts at 4 left. Silver and
  // gold cover a purchase and the opening until a test lowers them.
  GuildSupply() {
    const auto record = newPlayer();
    record->VipLevel = 6;
    record->SupplyTimes = 2;
    record->Money = 100'000;
    record->Gold = 3'000;
    enter(record);
    sheets.setText("Activity_Times", "{0} left");
    sheets.setText("Magic_Cake_Open", "Opened by {0}");
  }

  Ref<GuildGivePane> open() {
    windows()->popUp(make<GuildGivePane>());
    settle();
    return findAll<GuildGivePane>(stage.get()).at(0);
  }

  template <class T>
  Ref<T> popped() {
    // Gives the last match on the stage or null, so tests use it both to reach a pane and to show
    // that none is open.
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  // Writes the data directly and pushes nothing, as if the cake had been opened while a
  // confirmation was already on screen.
  void openCakeNow(int seconds, std::string opener) {
    data()->GuildSupplyEndTime = now() + seconds;
    data()->GuildSupplyOpenName = std::move(opener);
  }
};

TEST_F(GuildSupply, OneCountServesEveryFoodAndTheDayResetGivesItBack) {
  const auto pane = open();
  // VIP 6 allows six a day; two are used.
  EXPECT_EQ(pane->count()->value(), "4 left");
  tap(pane->foods()[1]->picture());
  tap("OK");
  auto bought = server.take<request::getGuildSupply>();
  EXPECT_EQ(bought.type, 1);
  // A second purchase while the first waits sends nothing.
  tap(pane->foods()[1]->picture());
  tap("OK");
  EXPECT_THAT(server.requests(), IsEmpty());
  // The count moves on this reply and not on the tap: 2 used become 3, and 6 - 3 leaves 3.
  bought.reply(0);
  settle();
  EXPECT_EQ(player()->SupplyTimes, 3);
  EXPECT_EQ(pane->count()->value(), "3 left");
  // A refusal says nothing and counts nothing.
  tap(pane->foods()[0]->picture());
  tap("OK");
  server.take<request::getGuildSupply>().reply(5);
  settle();
  EXPECT_EQ(pane->count()->value(), "3 left");

  // With all six used, the tap brings a message in place of the question, so there is no OK to
  // press.
  data()->setGuildSupplyTimes(6);
  tap(pane->foods()[0]->picture());
  EXPECT_TRUE(shows(Lang::Supply_Count_Over()));
  EXPECT_FALSE(shows("OK"));
  // A day's count past the allowance (a VIP level that ended) shows none left.
  data()->setGuildSupplyTimes(8);
  EXPECT_EQ(pane->count()->value(), "0 left");
  // The push for the new day sets the used count back to 0. The pane shows 6 left without asking
  // the server.
  server.push().UpdateGetSupplyTimes();
  settle();
  EXPECT_EQ(pane->count()->value(), "6 left");
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The price on its strip reads as a button: a tap on it asks for the food as one on its picture
// does. The cake's, hidden while the cake is closed, takes no tap.
TEST_F(GuildSupply, ATapOnAPriceBuysItsFood) {
  // The sheet spells the currency with a capital, but the question is expected to show it in lower
  // case.
  sheets.add<SheetResourceTypeData>({{.ID = 1, .Name = "Silver"}});
  sheets.setText("Guild_Give_Tip", "{0} for {1}?");
  const auto pane = open();
  tap(pane->foods()[1]->priceButton());
  // The price within the question, its currency a word of the sentence.
  EXPECT_TRUE(shows("for 30000 silver?"));
  tap("OK");
  EXPECT_EQ(server.take<request::getGuildSupply>().type, 1);
  const auto cake = pane->foods()[GuildGiveItemPane::CakeType];
  EXPECT_FALSE(cake->priceButton()->visible());
  EXPECT_TRUE(cake->openButton()->visible());
}

TEST_F(GuildSupply, AClosedCakeIsNotSoldAndShortSilverSendsNothing) {
  const auto pane = open();
  const auto cake = pane->foods()[GuildGiveItemPane::CakeType];
  EXPECT_TRUE(cake->openButton()->visible());
  tap(cake->picture());
  EXPECT_TRUE(shows(Lang::Not_Open()));
  // One silver short of 10,000 is not enough for the first food. The question still appears, and
  // the purchase stops after OK.
  player()->Money = 9'999;
  tap(pane->foods()[0]->picture());
  tap("OK");
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GuildSupply, OpeningTheCakeIsAskedOnceAndShowsTheOpener) {
  const auto pane = open();
  tap(pane->foods()[GuildGiveItemPane::CakeType]->openButton());
  auto confirm = popped<OpenCakeConfirmPane>();
  ASSERT_TRUE(confirm);
  // Short of gold and without the key: nothing is sent, and the pane stays.
  player()->Gold = 2'499;
  tap(confirm->confirmButton());
  EXPECT_TRUE(shows(Lang::GoldNotEnough()));
  EXPECT_THAT(server.requests(), IsEmpty());
  // The key alone is enough.
  server.push().UpdateOneBagItem(ItemDB::Item(cakeKey, 1), 0);
  player()->Gold = 0;
  // Both taps come before a reply, so the second must find the first one pending. One request is
  // taken below and none may remain.
  tap(confirm->confirmButton());
  tap(confirm->confirmButton());
  auto opened = server.take<request::openGuildSupply>();
  EXPECT_EQ(opened.type, GuildGiveItemPane::CakeType);
  EXPECT_THAT(server.requests(), IsEmpty());
  // Closed while the opening waits, the confirmation cannot be opened again to send another.
  tap(findAll<GameImageButton>(confirm.get()).at(0));
  EXPECT_FALSE(popped<OpenCakeConfirmPane>());
  tap(pane->foods()[GuildGiveItemPane::CakeType]->openButton());
  EXPECT_FALSE(popped<OpenCakeConfirmPane>());
  // The reply carries the end time but no name, so the opener shown below is filled in from the
  // player.
  opened.reply(0, now() + 60, RecordList<ResourceDB>{ResourceDB::create(4, 400, 0)});
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(popped<OpenCakeConfirmPane>());
  EXPECT_EQ(data()->GuildSupplyEndTime, now() + 60);
  EXPECT_TRUE(shows("Opened by S1.Ann"));
  EXPECT_TRUE(pane->countdown());
  EXPECT_FALSE(pane->foods()[GuildGiveItemPane::CakeType]->openButton()->visible());

  // At its end the cake closes again.
  advance(61);
  EXPECT_FALSE(pane->countdown());
  EXPECT_TRUE(pane->foods()[GuildGiveItemPane::CakeType]->openButton()->visible());
  EXPECT_EQ(pane->description()->text(), Lang::Magic_Cake());
}

TEST_F(GuildSupply, ACakeThatAnotherMemberOpenedShowsOnTheOpenButtonWithItsNameEscaped) {
  const auto pane = open();
  // The push alone does not redraw the pane: the open button is still visible. Tapping it finds
  // the cake already open, so the pane updates and no confirmation comes up.
  server.push().OpenSupplyCake(2, now() + 3600, "<b>Rowan</b>");
  settle();
  const auto cake = pane->foods()[GuildGiveItemPane::CakeType];
  EXPECT_TRUE(cake->openButton()->visible());
  tap(cake->openButton());
  EXPECT_FALSE(popped<OpenCakeConfirmPane>());
  EXPECT_FALSE(cake->openButton()->visible());
  EXPECT_TRUE(shows("Opened by <b>Rowan</b>"));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GuildSupply, ARefusedOpeningOrOneThatCameMeanwhileClosesTheConfirmation) {
  open();
  tap(findAll<GuildGivePane>(stage.get()).at(0)->foods()[2]->openButton());
  tap(popped<OpenCakeConfirmPane>()->confirmButton());
  // A refusal closes the confirmation and leaves the end time at 0, so the cake can be tried again
  // below.
  server.take<request::openGuildSupply>().reply(3, 0, RecordList<ResourceDB>{});
  settle();
  EXPECT_TRUE(shows(Lang::Magic_Cake_Open1()));
  EXPECT_FALSE(popped<OpenCakeConfirmPane>());
  EXPECT_EQ(data()->GuildSupplyEndTime, 0);

  tap(findAll<GuildGivePane>(stage.get()).at(0)->foods()[2]->openButton());
  // The cake opens between the question and its answer. Confirming must look at the end time
  // again, or gold would be asked for a cake that is already open.
  openCakeNow(600, "Rowan");
  tap(popped<OpenCakeConfirmPane>()->confirmButton());
  settle();
  EXPECT_TRUE(shows(Lang::Magic_Cake_Open1()));
  EXPECT_FALSE(popped<OpenCakeConfirmPane>());
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(shows("Opened by Rowan"));
}

TEST_F(GuildSupply, AQuestThatLeadsToTheGuildOpensTheSupplyOnceTheGuildIsKnown) {
  WindowTable::provide<ui::guild::GuildLayer>(WindowIds::WINDOW_GUILD_LAYER);
  player()->GuildId = EntityId(900);
  player()->GuildPosition = 4;
  // The argument makes the guild window lead on to the supply pane. That pane must wait for the
  // guild's data, so answering the recharge request alone does not open it.
  windows()->open(WindowIds::WINDOW_GUILD_LAYER, std::string("quest"));
  settle();
  server.take<request::GuildRequestRechargeInfo>().reply(0, RecordList<GuildRechargeDB>{});
  EXPECT_TRUE(findAll<GuildGivePane>(stage.get()).empty());
  const auto answer = [this] {
    server.take<request::RequestGuildInfo>().reply(0, 1, 0, "", RecordList<GuildMemberDB>{});
    settle();
  };
  answer();
  EXPECT_EQ(findAll<GuildGivePane>(stage.get()).size(), 1u);
  // A later reload of the guild opens nothing more.
  server.push().UpdateGuildPosition(3);
  data()->announce(GameEvent::GuildPlayerUpdate);
  settle();
  // The reload may or may not send a request, so it is answered only if one is there. Either way
  // the count must stay at one pane.
  if (!server.requests().empty()) answer();
  EXPECT_EQ(findAll<GuildGivePane>(stage.get()).size(), 1u);
}

}  // namespace
}  // namespace pelor::test
