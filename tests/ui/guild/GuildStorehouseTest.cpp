/*
 * Checks the guild storehouse, the pane that hands its items out and the pane of hand-out records
 * against a scripted server. A helper fills the shared player or guild data, pops a pane up and
 * settles; the test then takes the request the pane sent, replies to it and settles again before
 * it reads the pane. Taking a request also removes it, so an empty request list afterwards proves
 * that a blocked tap sent nothing. The requests a player has made live in the player record, while
 * the members who want a kind are listed on its stock entry.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/records/AllocationGuildItemDD.h"
#include "game/records/GuildBankItemDB.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/guild/combat/GuildAllocatePane.h"
#include "ui/guild/combat/GuildBagPane.h"
#include "ui/guild/combat/GuildItemNeedCell.h"
#include "ui/guild/combat/GuildRecordPane.h"
#include "ui/guild/combat/IconCell.h"
#include "ui/guild/combat/PlayerNameCell.h"
#include "ui/guild/combat/RecordLogCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/items/ItemCell.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace ui::guild;

// Item ids of the fixture: two soul stones, two consumables and two others.
constexpr int stoneLow = 9001;
constexpr int stoneHigh = 9002;
constexpr int potion = 9003;
constexpr int elixir = 9004;
constexpr int cloth = 9005;
constexpr int ore = 9006;
// The fixture adds no sheet row for this id, so it stands for an item the client does not know.
// One less, 9998, becomes a seventh real kind in the test of the six-kind limit.
constexpr int unknown = 9999;
constexpr EntityId rowan{0x0040'0000'0000'0101};
constexpr EntityId mira{0x0040'0000'0000'0102};

// The sheet row is looked up when the entry is made, so a new item must be added to the sheet
// before its stock is built.
Ref<GuildBankItemDB> stock(int id, int count, std::vector<EntityId> requesters = {}) {
  return record<GuildBankItemDB>([&](auto& entry) {
    entry.Id = id;
    entry.Num = count;
    entry.RequirementPlayer = std::move(requesters);
    entry.Model = SheetItemData::findByPK(id);
  });
}

// Members differ only in id and name here; their shared position plays no part in who may receive
// an item.
Ref<GuildMemberDB> member(EntityId id, std::string name) {
  return record<GuildMemberDB>([&](auto& entry) {
    entry.Id = id;
    entry.Name = std::move(name);
    entry.Position = 4;
  });
}

// Keeps the order of the entries, so a comparison with ElementsAre checks the sorting as well as
// the content.
std::vector<int> idsOf(const RecordList<GuildBankItemDB>& entries) {
  std::vector<int> ids;
  for (const auto& entry : entries) ids.push_back(entry->Id);
  return ids;
}

std::vector<int> countsOf(const RecordList<GuildBankItemDB>& entries) {
  std::vector<int> counts;
  for (const auto& entry : entries) counts.push_back(entry->Num);
  return counts;
}

class GuildStorehouse : public testing::Test, public TestUi {
 protected:
  // Type 4 marks the soul stones and type 6 the consumables. Cloth has the highest quality, 6, but
  // neither of those types, so a sort that looked at quality first would put it on top and fail.
  // The texts are reduced to short patterns that the tests can match in full. Position 1 makes the
  // player the chairman, who may hand out.
  GuildStorehouse() {
    sheets.add<SheetItemData>(
        {{.ID = stoneLow, .Name = "Low stone", .Type = 4, .Quality = 2, .Icon = 1},
         {.ID = stoneHigh, .Name = "High stone", .Type = 4, .Quality = 5, .Icon = 1},
         {.ID = potion, .Name = "Potion", .Type = 6, .Quality = 1, .Icon = 1},
         {.ID = elixir, .Name = "Elixir", .Type = 6, .Quality = 4, .Icon = 1},
         {.ID = cloth, .Name = "Cloth", .Type = 3, .Quality = 6, .Icon = 1},
         {.ID = ore, .Name = "Ore", .Type = 9, .Quality = 1, .Icon = 1}});
    sheets.setText("Piece", "{0} pcs");
    sheets.setText("SureAllocate", "Give to {0}?");
    sheets.setText("Guild_Tip", "{0} {1} to {2}");
    const auto record = newPlayer();
    record->GuildPosition = 1;
    enter(record);
  }

  // The pane asks for its items when it pops up, so the reply can only follow the first settle.
  // The ids in asked become the player's own requests and count against the two allowed.
  Ref<GuildBagPane> openStorehouse(const RecordList<GuildBankItemDB>& items,
                                   std::vector<WireInt> asked = {}) {
    windows()->popUp(make<GuildBagPane>());
    settle();
    server.take<request::RequestGuildItems>().reply(0, items, asked);
    settle();
    return findAll<GuildBagPane>(stage.get()).at(0);
  }

  // Looks the rows up afresh at each call, because a reply can change which rows the list holds.
  std::vector<Ref<IconCell>> rows(const Ref<GuildBagPane>& pane) {
    return findAll<IconCell>(pane->list());
  }

  // The members must be in the shared data before the pane is made, since they are not passed to
  // it.
  Ref<GuildAllocatePane> openAllocation(const RecordList<GuildBankItemDB>& items,
                                        RecordList<GuildMemberDB> members) {
    data()->GuildMembers = std::move(members);
    windows()->popUp(make<GuildAllocatePane>(items, Callback<void()>()));
    settle();
    return findAll<GuildAllocatePane>(stage.get()).at(0);
  }
};

TEST_F(GuildStorehouse, SoulStonesComeFirstThenConsumablesAndUnknownItemsAreLeftOut) {
  const auto ordered = GuildBagPane::storehouseOrder(
      {stock(ore, 1), stock(potion, 1), stock(unknown, 3), stock(cloth, 1), stock(stoneLow, 1),
       stock(elixir, 1), stock(stoneHigh, 1)});
  // Within the stones quality 5 stands before 2, and within the consumables 4 before 1. Potion
  // with quality 1 still precedes cloth with quality 6, so the group decides before the quality.
  EXPECT_THAT(idsOf(ordered), ElementsAre(stoneHigh, stoneLow, elixir, potion, cloth, ore));
}

TEST_F(GuildStorehouse, RequestsStampTheRowAndTheSecondTakesEveryOtherButtonAway) {
  const auto pane = openStorehouse({stock(stoneLow, 3, {rowan}), stock(potion, 2), stock(ore, 1)});
  EXPECT_EQ(pane->counter()->text(), Lang::RemainNeedTimes() + "2 pcs");
  EXPECT_TRUE(pane->allocateButton());
  tap(rows(pane).at(0)->needButton());
  auto asked = server.take<request::RequirementGuildItem>();
  EXPECT_EQ(asked.itemId, stoneLow);
  asked.reply(0);
  settle();
  EXPECT_TRUE(rows(pane).at(0)->showsStamp());
  // Rowan had already asked for this kind; the player is the second name on it.
  EXPECT_EQ(pane->items().at(0)->RequirementPlayer.size(), 2u);
  EXPECT_EQ(pane->counter()->text(), Lang::RemainNeedTimes() + "1 pcs");

  // With one request left, a second row tapped before the first reply sends nothing.
  tap(rows(pane).at(1)->needButton());
  // The first request is used up and the second is still waiting for its reply, so the waiting one
  // has to count as well. Otherwise this tap would send a third.
  tap(rows(pane).at(2)->needButton());
  auto last = server.take<request::RequirementGuildItem>();
  EXPECT_EQ(last.itemId, potion);
  EXPECT_THAT(server.requests(), IsEmpty());
  last.reply(0);
  settle();
  EXPECT_EQ(pane->counter()->text(), Lang::HaveNoNeedTimes());
  EXPECT_EQ(pane->counter()->color(), 0xFF0000u);
  EXPECT_FALSE(rows(pane).at(2)->needButton()->visible());
  EXPECT_THAT(player()->RequirementItems, ElementsAre(stoneLow, potion));
}

TEST_F(GuildStorehouse, AKindThatIsGoneLeavesTheListAndOtherRefusalsChangeNothing) {
  const auto pane = openStorehouse({stock(stoneLow, 3), stock(potion, 2)});
  tap(rows(pane).at(0)->needButton());
  // Code 1 is a plain refusal: the row stays, nothing is recorded, and the same row can be asked
  // for again. Code 2 below means the kind is gone and removes its entry.
  server.take<request::RequirementGuildItem>().reply(1);
  settle();
  EXPECT_EQ(rows(pane).size(), 2u);
  EXPECT_THAT(player()->RequirementItems, IsEmpty());
  tap(rows(pane).at(0)->needButton());
  server.take<request::RequirementGuildItem>().reply(2);
  settle();
  EXPECT_THAT(idsOf(pane->items()), ElementsAre(potion));
  EXPECT_EQ(rows(pane).size(), 1u);
}

TEST_F(GuildStorehouse, AReplyAfterAReloadEditsTheEntryItWasAskedForAndTheServerListWins) {
  const auto pane = openStorehouse({stock(stoneLow, 3), stock(potion, 2)});
  // Holds on to the entry itself, because the reload replaces the list while the request for this
  // entry is still open.
  const auto asked = pane->items().at(0);
  tap(rows(pane).at(0)->needButton());
  // A second tap while the first waits sends nothing.
  tap(rows(pane).at(0)->needButton());
  auto request = server.take<request::RequirementGuildItem>();
  EXPECT_THAT(server.requests(), IsEmpty());
  pane->reload();
  server.take<request::RequestGuildItems>().reply(0, RecordList<GuildBankItemDB>{stock(potion, 2)},
                                                  std::vector<WireInt>{ore});
  settle();
  EXPECT_THAT(player()->RequirementItems, ElementsAre(ore));
  // The late reply belongs to the low stone, which was row 0 when it was tapped. Row 0 is now the
  // potion, so a reply applied by position would mark the wrong kind. The player's requests also
  // stay as the reloaded list gave them.
  request.reply(0);
  settle();
  EXPECT_EQ(asked->RequirementPlayer.size(), 1u);
  EXPECT_TRUE(pane->items().at(0)->RequirementPlayer.empty());
  EXPECT_THAT(idsOf(pane->items()), ElementsAre(potion));
}

TEST_F(GuildStorehouse, AnEmptyStorehouseShowsItsTextAndOnlyTheChairmanMayHandOut) {
  auto pane = openStorehouse({});
  EXPECT_FALSE(pane->list());
  EXPECT_TRUE(shows(Lang::HaveNoItem_InBag()));
  EXPECT_THAT(player()->RequirementItems, IsEmpty());
  // The first pane has to go, because openStorehouse returns the first one it finds on the stage.
  windows()->removePopUp(pane, true);
  player()->GuildPosition = 3;
  // Two earlier requests use up the allowance. The ore row is stamped although its entry names no
  // requester, so the stamp also follows the player's own list.
  pane = openStorehouse({stock(ore, 1)}, {ore, potion});
  EXPECT_FALSE(pane->allocateButton());
  EXPECT_TRUE(pane->recordsButton());
  EXPECT_EQ(pane->counter()->text(), Lang::HaveNoNeedTimes());
  EXPECT_TRUE(rows(pane).at(0)->showsStamp());
}

// Three whole rows over an empty strip gave no hint of the kinds below them.
TEST_F(GuildStorehouse, AFourthRowShowsItsTopBeneathThreeWholeOnesAndTheListEndsAboveTheBand) {
  const auto pane = openStorehouse({stock(stoneHigh, 1), stock(stoneLow, 1), stock(elixir, 1),
                                    stock(potion, 1), stock(cloth, 1), stock(ore, 1)});
  const auto& list = pane->list();
  ASSERT_TRUE(list);
  // Rows are 5 apart, so the fourth begins after three heights and three gaps. What the list shows
  // below that point must be between a quarter and a half of a row.
  const double fourthTop = 3 * (IconCell::Height + 5);
  const double shown = list->height() - fourthTop;
  EXPECT_GE(shown, IconCell::Height / 4) << "a fourth row shows enough to be seen";
  EXPECT_LE(shown, IconCell::Height / 2) << "it reads as cut, not as a whole row";
  const auto cells = rows(pane);
  // The row is found by its item and not by its index. In storehouse order the potion is fourth,
  // after two stones and the elixir.
  const auto fourth = std::ranges::find_if(
      cells, [](const Ref<IconCell>& row) { return row->item()->Id == potion; });
  ASSERT_NE(fourth, cells.end());
  EXPECT_DOUBLE_EQ((*fourth)->y(), fourthTop);
  EXPECT_LT(list->y() + list->height(), pane->recordsButton()->y() - 5) << "over the band";
}

TEST_F(GuildStorehouse, HandOutTilesMoveOneUnitAndMarkTheChosenMembersRequests) {
  const auto pane = openAllocation({stock(stoneLow, 2, {mira}), stock(potion, 1)},
                                   {member(rowan, "Rowan"), member(mira, "Mira")});
  auto tiles = findAll<GuildItemNeedCell>(pane->stockGrid());
  ASSERT_EQ(tiles.size(), 2u);
  // Rowan, the first member, asked for nothing.
  EXPECT_FALSE(tiles.at(0)->showsNeedMark());
  // Choosing Mira must redraw the marks, since she is the one who asked for the low stone.
  pane->members()->setSelectedIndex(1);
  settle();
  EXPECT_TRUE(findAll<GuildItemNeedCell>(pane->stockGrid()).at(0)->showsNeedMark());

  tap(findAll<GuildItemNeedCell>(pane->stockGrid()).at(0));
  // One low stone of two remains after the first tap, so the potion is still the second tile. Its
  // single unit then leaves the stock, which is why only the count 1 is left there.
  tap(findAll<GuildItemNeedCell>(pane->stockGrid()).at(1));
  EXPECT_THAT(countsOf(pane->stockEntries()), ElementsAre(1));
  EXPECT_THAT(idsOf(pane->pickedEntries()), ElementsAre(stoneLow, potion));
  const auto picked = findAll<GuildItemNeedCell>(pane->pickedGrid());
  EXPECT_TRUE(picked.at(0)->showsNeedMark());
  // The decrease button moves a unit back; a kind that left the stock wholly returns at its end.
  tap(picked.at(1)->decreaseButton());
  EXPECT_THAT(idsOf(pane->stockEntries()), ElementsAre(stoneLow, potion));
  EXPECT_THAT(idsOf(pane->pickedEntries()), ElementsAre(stoneLow));
}

TEST_F(GuildStorehouse, SixKindsAtMostAndAKindAlreadyPickedStillTakesUnits) {
  sheets.add<SheetItemData>({.ID = unknown - 1, .Name = "Bead", .Type = 9, .Icon = 1});
  RecordList<GuildBankItemDB> items;
  // Seven kinds, one more than the limit, with two units each. Moving one unit leaves the entry in
  // the stock, so the loop below does not lose entries from the list it walks.
  for (const int id : {stoneLow, stoneHigh, potion, elixir, cloth, ore, unknown - 1}) {
    items.push_back(stock(id, 2));
  }
  const auto pane = openAllocation(items, {member(rowan, "Rowan")});
  for (const auto& entry : pane->stockEntries()) pane->move(1, entry);
  settle();
  EXPECT_EQ(pane->pickedEntries().size(), 6u);
  EXPECT_TRUE(shows(Lang::GuildMaxAllocte()));
  // The limit counts kinds, not units: the first kind is already picked, so its second unit is
  // accepted and its count becomes 2.
  pane->move(1, pane->stockEntries().at(0));
  EXPECT_THAT(countsOf(pane->pickedEntries()), ElementsAre(2, 1, 1, 1, 1, 1));
}

TEST_F(GuildStorehouse, AHandOutKeepsThePickCutToTheStockLeftAndDropsTheReceiversMarks) {
  const auto pane =
      openAllocation({stock(stoneLow, 5, {rowan, mira})},
                     {member(rowan, "<i>Rowan</i>{SheetItemData|1|Name}"), member(mira, "Mira")});
  // Nothing is picked yet, so the button answers with a message and asks no question.
  tap(pane->allocateButton());
  EXPECT_TRUE(shows(Lang::GuildhaveNoItem()));
  pane->move(1, pane->stockEntries().at(0));
  pane->move(1, pane->stockEntries().at(0));
  tap(pane->allocateButton());
  // The name holds markup and a placeholder of its own. Both must appear as typed, so the name may
  // not be expanded again once it is inside the question.
  EXPECT_TRUE(shows("Give to S1.<i>Rowan</i>{SheetItemData|1|Name}?"));
  tap("OK");
  auto handed = server.take<request::AllocationGuildItem>();
  // The request carries a flat list in which an id is followed by its count.
  EXPECT_THAT(handed.items, ElementsAre(stoneLow, 2));
  EXPECT_EQ(handed.playerId, rowan);
  // While it is asked for, nothing moves and no other member is chosen, by code or by taps.
  pane->move(-1, pane->pickedEntries().at(0));
  tap(findAll<GuildItemNeedCell>(pane->stockGrid()).at(0));
  tap(findAll<GuildItemNeedCell>(pane->pickedGrid()).at(0));
  tap(findAll<PlayerNameCell>(pane->members()).at(1));
  tap(pane->allocateButton());
  EXPECT_EQ(pane->members()->selectedIndex(), 0);
  EXPECT_THAT(countsOf(pane->stockEntries()), ElementsAre(3));
  EXPECT_THAT(countsOf(pane->pickedEntries()), ElementsAre(2));
  EXPECT_THAT(server.requests(), IsEmpty());
  handed.reply(0);
  settle();
  EXPECT_TRUE(shows(Lang::AllocateSuccess()));
  // Two of five were handed out, so three are left. The pick keeps its 2 for another round and the
  // stock shows the remaining 1. Rowan has been served and loses his mark on both sides, while
  // Mira keeps hers.
  EXPECT_THAT(countsOf(pane->stockEntries()), ElementsAre(1));
  EXPECT_THAT(countsOf(pane->pickedEntries()), ElementsAre(2));
  EXPECT_THAT(pane->stockEntries().at(0)->RequirementPlayer, ElementsAre(mira));
  EXPECT_THAT(pane->pickedEntries().at(0)->RequirementPlayer, ElementsAre(mira));

  const auto again = [&] {
    tap(pane->allocateButton());
    tap("OK");
    auto next = server.take<request::AllocationGuildItem>();
    EXPECT_EQ(next.playerId, rowan);
    next.reply(0);
    settle();
  };
  // Two more go out and one unit is left in all, so the pick of 2 is cut to 1 and the stock is
  // empty. The next round hands out that last unit and empties the pick too.
  again();
  EXPECT_TRUE(pane->stockEntries().empty());
  EXPECT_THAT(countsOf(pane->pickedEntries()), ElementsAre(1));
  again();
  EXPECT_TRUE(pane->pickedEntries().empty());
}

TEST_F(GuildStorehouse, AnEmptyStockShowsItsTextAndClosingReloadsTheStorehouse) {
  const auto storehouse = openStorehouse({});
  tap(storehouse->allocateButton());
  const auto pane = findAll<GuildAllocatePane>(stage.get()).at(0);
  EXPECT_FALSE(pane->stockGrid());
  EXPECT_TRUE(shows(Lang::GuildBagHaveNoItem()));
  tap(pane->allocateButton());
  EXPECT_TRUE(shows(Lang::GuildhaveNoItem()));
  tap(pane->closeButton());
  // Closing the hand-out pane makes the storehouse below ask for its items again. It began empty,
  // so the ore can only come from this second reply.
  server.take<request::RequestGuildItems>().reply(0, RecordList<GuildBankItemDB>{stock(ore, 4)},
                                                  std::vector<WireInt>{});
  settle();
  EXPECT_THAT(idsOf(storehouse->items()), ElementsAre(ore));
}

TEST_F(GuildStorehouse, RecordsNameTheReceiverGreenWhenItIsThePlayer) {
  windows()->popUp(make<GuildRecordPane>());
  settle();
  const auto line = [](std::string name) {
    return record<AllocationGuildItemDD>([&](auto& entry) {
      entry.ItemId = potion;
      entry.ItemCount = 3;
      entry.PlayerName = std::move(name);
    });
  };
  server.take<request::RequestAllocationGuildItemList>().reply(
      0, RecordList<AllocationGuildItemDD>{line("S1.Ann"), line("S1.Rowan"), line("S1.Ann")});
  settle();
  // The pattern takes the count, the item's name from the sheet and then the receiver.
  EXPECT_TRUE(shows("3 Potion to S1.Rowan"));
  // The player's own name in green, another's in light blue.
  EXPECT_NE(
      RecordLogCell::lineOf(*line("S1.Ann")).find(Common::setColorToString("S1.Ann", 0x00FF00, 16)),
      std::string::npos);
  EXPECT_NE(RecordLogCell::lineOf(*line("S1.Rowan"))
                .find(Common::setColorToString("S1.Rowan", 0x00F6FF, 16)),
            std::string::npos);

  // A second pane sends its own request, and its empty reply brings up the text for no records.
  windows()->popUp(make<GuildRecordPane>());
  settle();
  server.take<request::RequestAllocationGuildItemList>().reply(0,
                                                               RecordList<AllocationGuildItemDD>{});
  settle();
  EXPECT_TRUE(shows(Lang::HaveNo_Distribution_Records()));
}

}  // namespace
}  // namespace pelor::test
