/*
 * Sends client requests for the guild's supply, storehouse and camp through rpc to the sandbox and
 * checks what comes back. Pushes and replies are both written to said, so one list proves values
 * and order together: silver that moves before a reply stands before it. The answers are there
 * once flush has run, so the tests flush before they look at said or at the guild. States that
 * would take time or play to reach, such as an ended cake or a used-up allowance, are set directly
 * between requests.
 */
#include <limits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/AllocationGuildItemDD.h"
#include "game/records/GuildBankItemDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

constexpr int cakeKey = 271;

/// The veteran, chairman of the first guild, with what its supply, storehouse and camp answer.
class GuildServicesTest : public testing::Test, public SandboxClient {
 protected:
  GuildServicesTest() {
    // Level 6 has one mercenary slot and level 7 two. Level 0 has no supply at all, so a supply
    // granted to a player at level 0 must come from the limited level.
    sheets.add<SheetVipLevelData>({{.Level = 0, .MercenaryNum = 1, .SupplyTimes = 0},
                                   {.Level = 6, .MercenaryNum = 1, .SupplyTimes = 6},
                                   {.Level = 7, .MercenaryNum = 2, .SupplyTimes = 7}});
    serveGuildServices(*visit);
    visit->serverId = World::veteranServer;
    visit->character = world.find(World::veteranServer, "vet");
    player().VipLevel = 6;
    player().SupplyTimes = 0;
    player().Money = 100'000;
    player().Gold = 3'000;
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { said.push_back(fmt::format("silver {}", money)); });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { said.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_PowerUpdated(
        owner, [this](int power, int) { said.push_back(fmt::format("power {}", power)); });
  }

  GuildHall& guild() { return *guildOf(*visit); }

  auto noted(const std::string& what) {
    // Copies what, because the callback runs later, when the string passed in may be gone.
    return [this, what](int result) { said.push_back(fmt::format("{} {}", what, result)); };
  }

  test::TestSheets sheets;
  std::vector<std::string> said;
};

TEST_F(GuildServicesTest, SupplyTakesTheDaysAllowanceAndPaysBeforeTheReply) {
  player().Power = 10;
  // The crystal costs 10,000 silver and gives 15 power: 100,000 becomes 90,000 and 10 becomes 25.
  // The cake is refused with 2 because nobody has opened it, and that refusal uses up no supply,
  // so SupplyTimes is 1 afterwards.
  rpc->getGuildSupply(0).callback(owner, noted("crystal"));
  rpc->getGuildSupply(2).callback(owner, noted("cake"));
  flush();
  EXPECT_THAT(said, ElementsAre("silver 90000", "power 25", "crystal 0", "cake 2"));
  EXPECT_EQ(player().SupplyTimes, 1);
  said.clear();
  player().Money = 29'999;
  rpc->getGuildSupply(1).callback(owner, noted("snacks"));
  flush();
  // Six used supplies are the whole allowance of VIP 6, so the next request gets 1. The flush
  // above comes first so that the snacks are refused for the silver alone.
  player().SupplyTimes = 6;
  rpc->getGuildSupply(0).callback(owner, noted("crystal"));
  flush();
  EXPECT_THAT(said, ElementsAre("snacks 3", "crystal 1"));
  // A limited level, while it lasts, gives its allowance to a player without a level.
  said.clear();
  player().LimtVipLevel = player().VipLevel;
  player().VipLevel = 0;
  player().VipLimtEndTime = std::numeric_limits<int>::max();
  player().SupplyTimes = 5;
  player().Money = 100'000;
  rpc->getGuildSupply(0).callback(owner, noted("crystal"));
  flush();
  EXPECT_THAT(said, ElementsAre("silver 90000", "power 40", "crystal 0"));
}

TEST_F(GuildServicesTest, TheCakeOpensOnceForTwoHoursForItsGoldOrAKeyWhenTheGoldIsShort) {
  visit->addItem(cakeKey, 1);
  player().Power = 0;
  said.clear();
  int closes = 0;
  RecordList<ResourceDB> rewards;
  const auto open = [&] {
    rpc->openGuildSupply(2).callback(owner,
                                     [&](int result, int end, const RecordList<ResourceDB>& r) {
                                       said.push_back(fmt::format("open {}", result));
                                       closes = end;
                                       rewards = r;
                                     });
    flush();
  };
  // The gold that the confirmation names is what goes, though the bag holds a key.
  open();
  EXPECT_EQ(visit->countOf(cakeKey), 1);
  EXPECT_EQ(closes, world.now() + 7200);
  EXPECT_EQ(rewards.size(), 2u);
  open();
  // The opening costs 2,500 of the 3,000 gold and pays 400 power and 400,000 silver. The second
  // call gets 1 because the cake is still open.
  EXPECT_THAT(said, ElementsAre("gold 500", "power 400", "silver 500000", "open 0", "open 1"));
  // The cake is now for sale.
  rpc->getGuildSupply(2).callback(owner, noted("cake"));
  flush();
  EXPECT_EQ(said.back(), "cake 0");
  EXPECT_EQ(player().Gold, 450);

  // Its two hours pass; short of gold, the key opens it.
  guild().cakeEnd = world.now();
  open();
  EXPECT_EQ(visit->countOf(cakeKey), 0);
  EXPECT_EQ(player().Gold, 450);
  said.clear();
  guild().cakeEnd = world.now();
  open();
  EXPECT_THAT(said, ElementsAre("open 2"));
}

TEST_F(GuildServicesTest, AMemberAsksForTwoKindsOnceEachAndAKindThatIsGoneSaysSo) {
  RecordList<GuildBankItemDB> stock;
  rpc->RequestGuildItems().callback(
      owner, [&](int, const RecordList<GuildBankItemDB>& items,
                 const std::optional<std::vector<WireInt>>&) { stock = items; });
  flush();
  ASSERT_GE(stock.size(), 7u);
  const int first = stock[0]->Id;
  const int second = stock[1]->Id;
  const int third = stock[2]->Id;
  // Two requests may stand at once: a repeat gets 3, a third kind 1 and an id that the storehouse
  // lacks 2. The refusals leave RequirementItems as it was.
  rpc->RequirementGuildItem(first).callback(owner, noted("ask"));
  rpc->RequirementGuildItem(first).callback(owner, noted("again"));
  rpc->RequirementGuildItem(second).callback(owner, noted("ask"));
  rpc->RequirementGuildItem(third).callback(owner, noted("third"));
  rpc->RequirementGuildItem(99999).callback(owner, noted("gone"));
  flush();
  EXPECT_THAT(said, ElementsAre("ask 0", "again 3", "ask 0", "third 1", "gone 2"));
  EXPECT_THAT(player().RequirementItems, ElementsAre(first, second));
}

TEST_F(GuildServicesTest, AHandOutLowersTheStockLogsAPairEachAndDropsTheReceiversRequests) {
  GuildHall& hall = guild();
  const auto entry = hall.storehouse[0];
  ASSERT_FALSE(entry->RequirementPlayer.empty());
  const EntityId receiver = entry->RequirementPlayer[0];
  // Copied now, because the hand-out lowers the entry itself and the checks compare with the count
  // before it.
  const int itemId = entry->Id;
  const int count = entry->Num;
  const auto other = hall.storehouse[1];
  const std::size_t logged = hall.handOuts.size();
  // The list holds an item id and a count in turn.
  rpc->AllocationGuildItem({itemId, count + 1}, receiver).callback(owner, noted("too many"));
  rpc->AllocationGuildItem({itemId, 1}, EntityId(12345)).callback(owner, noted("stranger"));
  // One kind named twice, together its whole stock: refused, nothing given.
  rpc->AllocationGuildItem({other->Id, 1, other->Id, other->Num - 1}, receiver)
      .callback(owner, noted("twice"));
  rpc->AllocationGuildItem({itemId, 1, other->Id, other->Num}, receiver)
      .callback(owner, noted("give"));
  flush();
  EXPECT_THAT(said, ElementsAre("too many 2", "stranger 3", "twice -1", "give 0"));
  EXPECT_EQ(hall.storehouse[0]->Num, count - 1);
  EXPECT_EQ(std::ranges::count(hall.storehouse[0]->RequirementPlayer, receiver), 0);
  EXPECT_TRUE(
      std::ranges::none_of(hall.storehouse, [&](const auto& e) { return e->Id == other->Id; }));
  ASSERT_EQ(hall.handOuts.size(), logged + 2);
  // The newest log entry stands at the front, so the second pair handed out is at 0 and the first
  // pair at 1.
  EXPECT_EQ(hall.handOuts[0]->ItemId, other->Id);
  EXPECT_EQ(hall.handOuts[1]->ItemCount, 1);

  player().GuildPosition = guildMember;
  rpc->AllocationGuildItem({itemId, 1}, receiver).callback(owner, noted("member"));
  flush();
  EXPECT_EQ(said.back(), "member 1");
}

TEST_F(GuildServicesTest, TheCampTakesHeroesUpToTheVipSlotsAndPaysTheirIncomeAfterHalfAnHour) {
  auto& roles = visit->character->roles;
  for (const int id : {101, 102}) {
    const auto hero = make<Role>();
    hero->RoleId = id;
    hero->CombatScore = 20000;
    roles.push_back(hero);
  }
  const int a = 101;
  const int b = 102;
  const auto station = [&](int roleId) {
    rpc->DispatchGuildMercenary(roleId).callback(
        owner, [&, roleId](int result, const Ref<GuildMercenaryDB>& record) {
          said.push_back(fmt::format("station {} {}", roleId == a ? "a" : "b", result));
          if (record) {
            EXPECT_EQ(record->role->RoleId, roleId);
          }
        });
    flush();
  };
  // VIP 6 has one slot: a takes it, asking again for a gets 2, and b finds no room and gets 3.
  // With the two slots of VIP 7 b is accepted.
  station(a);
  station(a);
  station(b);
  player().VipLevel = 7;
  station(b);
  EXPECT_THAT(said, ElementsAre("station a 0", "station a 2", "station b 3", "station b 0"));

  said.clear();
  // The reply is the silver paid. Too early it is 0 and the hero stays in the camp, since the
  // later recall still pays.
  rpc->RecallGuildMercenary(a).callback(owner, noted("early"));
  flush();
  // Two hours later.
  for (const auto& mercenary : guild().mercenaries) {
    if (mercenary->playerId == player().entityId) mercenary->time = mercenary->time - 7200;
  }
  const int score = 20000;
  // The division comes before the multiplication: 110,000 / 288 is 381 in whole numbers, times 24
  // is 9,144. Multiplying first would give 9,166.
  const int expected = (score * 5 + 10000) / 288 * 24;
  rpc->RecallGuildMercenary(a).callback(owner, noted("recall"));
  rpc->RecallGuildMercenary(a).callback(owner, noted("again"));
  flush();
  EXPECT_THAT(said, ElementsAre("early 0", fmt::format("silver {}", 100'000 + expected),
                                fmt::format("recall {}", expected), "again 0"));
  int listed = 0;
  rpc->RequestMyMercenaryList().callback(owner, [&](int, const RecordList<GuildMercenaryDB>& mine) {
    listed = static_cast<int>(mine.size());
  });
  flush();
  EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace pelor::sandbox
