/*
 * Pictures three guild services: the supply gift, the storehouse with its hand-out and records,
 * and the mercenary camp. Each test enters through enterGuild, opens its window, and in the
 * storehouse and camp answers the requests the window sends before taking the picture. Those
 * replies are built by small helpers from fixed data, with times set relative to now(). The order
 * matters: a request can be taken only once the window or tap that sends it has run, and each
 * later step works on the state the earlier one left.
 */
#include <algorithm>

#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/AllocationGuildItemDD.h"
#include "game/records/GuildBankItemDB.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/guild/DispatchedPane.h"
#include "ui/guild/GuildGivePane.h"
#include "ui/guild/GuildMercenaryCell.h"
#include "ui/guild/GuildMercenaryLayer.h"
#include "ui/guild/combat/GuildAllocatePane.h"
#include "ui/guild/combat/GuildBagPane.h"
#include "ui/guild/combat/GuildRecordPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::guild;

// Both ids have only bit 54 set above their low number, so a split at 54 bits gives server 1 and
// numbers 0x101 and 0x102. The storehouse's requesters and the member list share these constants,
// which ties a request to a named member.
constexpr EntityId rowan{0x0040'0000'0000'0101};
constexpr EntityId mira{0x0040'0000'0000'0102};

Ref<GuildBankItemDB> stock(int id, int count, std::vector<EntityId> requesters = {}) {
  return record<GuildBankItemDB>([&](auto& entry) {
    entry.Id = id;
    entry.Num = count;
    entry.RequirementPlayer = std::move(requesters);
  });
}

// Answers both storehouse requests, so the second reply shows the full stock again even after a
// hand-out. Ids 3102 and 21 are looked up by the storehouse test and must stay in the list.
RecordList<GuildBankItemDB> storehouse() {
  return {stock(3101, 4, {rowan}),
          stock(3102, 2),
          stock(5, 10),
          stock(21, 20, {mira}),
          stock(22, 8),
          stock(14, 6),
          stock(2, 3)};
}

Ref<GuildMemberDB> member(EntityId id, std::string name, int position) {
  return record<GuildMemberDB>([&](auto& entry) {
    entry.Id = id;
    entry.Name = std::move(name);
    entry.Position = position;
  });
}

// Must run before a window opens, since it puts the player in the world. Position 1 matches the
// player's own entry in the storehouse test's member list.
void enterGuild(Tour& tour) {
  const auto record = TestModel::newPlayer();
  record->VipLevel = 7;
  record->GuildPosition = 1;
  record->GuildId = EntityId{0x0040'0000'0000'0900};
  record->Money = 200'000;
  record->Gold = 3'000;
  record->SupplyTimes = 3;
  tour.enter(record, {sampleHero(brannoc, 30), sampleHero(maelis, 24), sampleHero(103, 12)});
}

TEST_P(Tour, GuildSupply) {
  enterGuild(*this);
  data()->GuildSupplyEndTime = now() + 5400;
  data()->GuildSupplyOpenName = "S1.Rowan";
  windows()->popUp(make<GuildGivePane>());
  picture("guild-supply");
}

TEST_P(Tour, GuildStorehouse) {
  enterGuild(*this);
  windows()->popUp(make<GuildBagPane>());
  settle();
  // The last argument names the items the player has asked for; 21 is the row looked up below.
  server.take<request::RequestGuildItems>().reply(0, storehouse(), std::vector<WireInt>{21});
  picture("guild-storehouse");
  // The row that the player asked for bears the stamp in place of its Request.
  const auto bag = findAll<GuildBagPane>(stage.get()).at(0);
  const auto asked =
      std::ranges::find_if(bag->items(), [](const auto& entry) { return entry->Id == 21; });
  // The distance from begin() is the row's index in items(), which the list scrolls to.
  bag->list()->scrollToDisplayIndex(static_cast<int>(asked - bag->items().begin()));
  settle();
  picture("guild-storehouse-requested");

  // Set before the tap that opens the allocation pane, which picks from these members.
  data()->GuildMembers = {member(TestModel::playerId, "Ann", 1), member(rowan, "Rowan", 2),
                          member(mira, "Mira", 4)};
  tap(findAll<GuildBagPane>(stage.get()).at(0)->allocateButton());
  const auto pane = findAll<GuildAllocatePane>(stage.get()).at(0);
  pane->members()->setSelectedIndex(1);
  for (int i = 0; i < 2; ++i) pane->move(1, pane->stockEntries().at(0));
  pane->move(1, pane->stockEntries().at(3));
  picture("guild-allocation");
  // One of the two Souls of Maelis goes with the rest: the pick stays for a further hand-out, cut
  // to what the storehouse still holds, and the toast says so.
  const auto stock = pane->stockEntries();
  // Searched by id, so the row's place does not matter. The entries are held in a local because
  // the iterator and end() must come from the same container.
  const auto souls = std::ranges::find(stock, 3102, &ItemDB::Id);
  ASSERT_NE(souls, stock.end());
  pane->move(1, *souls);
  tap(pane->allocateButton());
  tap("OK");
  // The request is taken only after the tap on OK confirms the hand-out; 0 lets it go through.
  server.take<request::AllocationGuildItem>().reply(0);
  settle();
  picture("guild-allocation-handed");

  tap(pane->closeButton());
  server.take<request::RequestGuildItems>().reply(0, storehouse(), std::vector<WireInt>{21});
  windows()->popUp(make<GuildRecordPane>());
  settle();
  // Builds one record line, `ago` seconds old: 1200 is twenty minutes, 18000 five hours and 2 *
  // 86400 two days.
  const auto line = [this](int item, int count, std::string to, int ago) {
    return record<AllocationGuildItemDD>([&](auto& entry) {
      entry.ItemId = item;
      entry.ItemCount = count;
      entry.PlayerName = std::move(to);
      entry.Time = now() - ago;
    });
  };
  server.take<request::RequestAllocationGuildItemList>().reply(
      0,
      RecordList<AllocationGuildItemDD>{line(22, 1, "S1.Ann", 1200), line(21, 5, "S1.Mira", 18000),
                                        line(3101, 2, "S1.Rowan", 2 * 86400)});
  picture("guild-records");
}

TEST_P(Tour, GuildCamp) {
  WindowTable::provide<GuildMercenaryLayer>(WindowIds::WINDOW_GUILD_MERCENARY);
  enterGuild(*this);
  windows()->open(WindowIds::WINDOW_GUILD_MERCENARY);
  settle();
  // Overwrites the sample hero's score with 20000, so every stationed hero shows the same one
  // whatever its role.
  const auto stationed = [this](int roleId, int ago, int earned) {
    return record<GuildMercenaryDB>([&](auto& entry) {
      entry.role = sampleHero(roleId, 30);
      entry.role->CombatScore = 20000;
      entry.time = now() - ago;
      entry.gotMoney = earned;
      entry.playerName = "Ann";
    });
  };
  server.take<request::RequestMyMercenaryList>().reply(
      0, RecordList<GuildMercenaryDB>{stationed(brannoc, 7200, 1200)});
  picture("guild-camp");
  // The rows stand in the middle of the frame, whatever the screen's shape.
  for (const auto& row : findAll<GuildMercenaryCell>(frame))
    EXPECT_NEAR(row->boundsIn(*frame).center().x, designArea().width / 2, 2);

  // The reply stationed a single hero, in the first row, so the second row's button is the one
  // that opens the picker.
  tap(findAll<GuildMercenaryCell>(frame).at(1)->button());
  picture("guild-camp-picker");
  windows()->removePopUp(findAll<DispatchedPane>(stage.get()).at(0), true);
  settle();
  // The picker is removed first; the toggle then asks for the whole guild's list, a different
  // request from the player's own.
  tap(findAll<GuildMercenaryLayer>(frame).at(0)->toggleButton());
  server.take<request::RequestGuildMercenaryList>().reply(
      0, RecordList<GuildMercenaryDB>{stationed(brannoc, 7200, 0), stationed(maelis, 600, 0),
                                      stationed(103, 60, 0)});
  picture("guild-camp-all");
}

}  // namespace
}  // namespace pelor::test
