/*
 * Checks what heroes may do in the sandbox: being summoned, rising in stars, quality and spells,
 * wearing gear, awakening, and joining the arena line-ups. The fixture fills small sheets with
 * prices and limits that the checks count on and gives a newcomer one hero before it starts the
 * service. send makes one request, flushes and returns the whole reply as text, while the handlers
 * write pushes into a list of their own. Levels, silver and the clock are set directly, often one
 * short of a limit and then at it.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerEquipmentInfoData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "tests/support/data/TestSheets.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/features/Arena.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

constexpr int brannoc = 101;
constexpr int ysolt = 105;
constexpr int soulOfBrannoc = 3101;
constexpr int soulOfYsolt = 3105;
constexpr int wanderingSoul = 5;
constexpr int starCrystal = 97;
constexpr int dawnShard = 400;
constexpr int oath = 3201;
constexpr int dagger = 1005;

/// A newcomer with Brannoc, and a client that records what the sandbox tells it.
class HeroesTest : public testing::Test, public SandboxClient {
 protected:
  HeroesTest() {
    sheets.add<SheetRoleData>({{.ID = brannoc, .Spell6 = 1016}, {.ID = ysolt}});
    sheets.add<SheetPartnerInfoData>({{.RoleId = brannoc,
                                       .SoulStoneID = soulOfBrannoc,
                                       .InitStarLevel = 1,
                                       .AwakenItemId = oath},
                                      {.RoleId = ysolt,
                                       .SoulStoneID = soulOfYsolt,
                                       .InitStarLevel = 1,
                                       .SummonNeedsSoulStone = 10,
                                       .SummonNeedsMoney = 10000}});
    sheets.add<SheetItemData>({{.ID = dagger, .Level = 5}, {.ID = dagger + 1, .Level = 1}});
    // Slot 0 takes the dagger, which needs hero level 5. The other five slots take dagger + 1, for
    // which level 1 is enough.
    sheets.add(SheetPartnerEquipmentInfoData{.RoleId = brannoc,
                                             .RoleQuality = 1,
                                             .Item1 = dagger,
                                             .Item2 = dagger + 1,
                                             .Item3 = dagger + 1,
                                             .Item4 = dagger + 1,
                                             .Item5 = dagger + 1,
                                             .Item6 = dagger + 1});
    // Star level and StarExp together pick the row. At 1 and 9 a step costs four soul stones; at 1
    // and 10 it costs 3,000 silver and two crystals and makes the next star.
    sheets.add<SheetPartnerStarLevelInfoData>(
        {{.StarLevel = 1, .StarExp = 9, .NeedSoulStone = 4},
         {.StarLevel = 1, .StarExp = 10, .NeedMoney = 3000, .NeedItemCount = 2},
         {.StarLevel = 2, .StarExp = 0, .NeedSoulStone = 4}});
    // Level 0 stops at 10 spell points and may buy none; level 6 goes up to 20 and may buy six
    // times.
    sheets.add<SheetVipLevelData>({{.Level = 0, .SpellPointMax = 10, .SpellBuyTimes = 0},
                                   {.Level = 6, .SpellPointMax = 20, .SpellBuyTimes = 6}});
    visit->character = world.create(World::newServer, "ann", "Ann", 0);
    visit->character->roles = {newHero(brannoc)};
    serveHeroes(*visit);
    rpc->handle_UpdateOneBagItem(owner, [this](const Ref<ItemDB>& item, int) {
      pushes.push_back(fmt::format("bag {} {}", item->Id.value(), item->Num.value()));
    });
    rpc->handle_MoneyUpdated(
        owner, [this](int money, int) { pushes.push_back(fmt::format("silver {}", money)); });
    rpc->handle_GoldUpdated(
        owner, [this](int gold, int) { pushes.push_back(fmt::format("gold {}", gold)); });
    rpc->handle_AddPartner(owner, [this](const Ref<Role>& role) {
      pushes.push_back(fmt::format("hero {}", role->RoleId.value()));
    });
    rpc->handle_UpdateEquipedItem(owner, [this](int roleId, const RecordList<ItemDB>& worn) {
      std::string slots;
      // An empty slot comes as null and is written as a dash, so that the others keep their places
      // in the text.
      for (const auto& item : worn) slots += item ? fmt::format(" {}", item->Id.value()) : " -";
      pushes.push_back(fmt::format("worn {}{}", roleId, slots));
    });
  }

  void hold(int itemId, int count) {
    // The clearing drops the push of the stocking itself and all earlier ones, so pushes must be
    // checked before the next hold. A negative count takes items away.
    visit->addItem(itemId, count);
    flush();
    pushes.clear();
  }

  Role& hero() { return *visit->character->roles.front(); }

  template <class... Args>
  std::string send(auto request, Args... args) {
    std::string reply = "none";
    (rpc.get()->*request)(args...).callback(owner, [&](auto... values) {
      reply = fmt::format("{}", fmt::join(std::vector<int>{static_cast<int>(values)...}, " "));
    });
    flush();
    return reply;
  }

  test::TestSheets sheets;
  std::vector<std::string> pushes;
};

TEST_F(HeroesTest, ASummonTakesStonesAndSilverAndPushesTheHeroBeforeItsReply) {
  // The silver is short as well, yet the answer is -2 for the missing stones, so they are checked
  // first. With 12 stones the 9,999 silver get -3; with one coin more, 10 stones and all the
  // silver go. The refusals push nothing.
  player().Money = 9999;
  EXPECT_EQ(send(&CppServerAPI::SummonPartner, ysolt), "-2");
  hold(soulOfYsolt, 12);
  EXPECT_EQ(send(&CppServerAPI::SummonPartner, ysolt), "-3");
  player().Money = 10000;
  EXPECT_EQ(send(&CppServerAPI::SummonPartner, ysolt), "0");
  EXPECT_THAT(pushes, ElementsAre("bag 3105 2", "silver 0", "hero 105"));
  EXPECT_EQ(send(&CppServerAPI::SummonPartner, ysolt), "-1");
  EXPECT_EQ(send(&CppServerAPI::SummonPartner, brannoc), "-1");
}

// The arena window draws the defence that the client holds before it asks for a rank, and the
// line-up for a challenge starts from the saved attack: a hero who joins a player that has never
// looked at the arena joins both at once; once the player holds a rank, each is its own and stays.
TEST_F(HeroesTest, AHeroWhoJoinsBeforeTheFirstLookAtTheArenaJoinsItsDefenceAndAttack) {
  std::vector<std::string> told;
  rpc->handle_UpdateCombatConfig(owner, [&](int type, const Ref<CombatConfigDB>& lineUp) {
    if (type != Enums::CombatConfigType_ArenaDefend && type != Enums::CombatConfigType_ArenaAttack)
      return;
    std::vector<int> heroes(lineUp->EnabledRoles.begin(), lineUp->EnabledRoles.end());
    told.push_back(fmt::format("{}: {}", type, fmt::join(heroes, " ")));
  });
  const auto summon = [&](int roleId) {
    player().Money = 10000;
    hold(roleId == ysolt ? soulOfYsolt : soulOfBrannoc, 10);
    return send(&CppServerAPI::SummonPartner, roleId);
  };
  // Without heroes there is nothing to line up, and nothing is told.
  visit->character->roles.clear();
  keepArenaLineUps(*visit);
  EXPECT_TRUE(told.empty());
  visit->character->roles = {newHero(brannoc)};
  keepArenaLineUps(*visit);
  EXPECT_EQ(summon(ysolt), "0");
  keepArenaLineUps(*visit);
  EXPECT_THAT(told, ElementsAre("4: 101", "5: 101", "4: 101 105", "5: 101 105"));
  // Placed, the player chose Ysolt alone for each: neither a hero who joins nor the next entry
  // undoes that.
  visit->character->arena.rank = 60;
  player().CombatConfig[Enums::CombatConfigType_ArenaDefend]->EnabledRoles = {ysolt};
  player().CombatConfig[Enums::CombatConfigType_ArenaAttack]->EnabledRoles = {ysolt};
  // Takes Ysolt away so that the same summons can be made again, since a hero already owned is
  // refused with -1.
  visit->character->roles.pop_back();
  EXPECT_EQ(summon(ysolt), "0");
  keepArenaLineUps(*visit);
  EXPECT_EQ(told.size(), 4u);
  // A placed player who never challenged, as one of an older world is, has its first five ready.
  player().CombatConfig.resize(Enums::CombatConfigType_ArenaAttack);
  keepArenaLineUps(*visit);
  EXPECT_THAT(told, testing::Contains("5: 101 105"));
  EXPECT_EQ(told.size(), 5u);
}

TEST_F(HeroesTest, StarStepsTakeTheHerosOwnStonesFirstAndTheTenthMakesAStar) {
  // The next step needs four stones. One own stone is too few, and the refusal takes nothing. With
  // five wandering souls added, the own stone goes first and three of the others make up the rest,
  // which leaves two. The reply gives the result, the star level and the StarExp.
  hero().StarExp = 9;
  hold(soulOfBrannoc, 1);
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeStar, brannoc), "-1 1 9");
  hold(wanderingSoul, 5);
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeStar, brannoc), "0 1 10");
  EXPECT_THAT(pushes, ElementsAre("bag 3101 0", "bag 5 2"));

  pushes.clear();
  // The silver is exactly enough, so it is the single crystal that fails, with -3. The second one
  // completes the step: the star rises to 2 and StarExp starts again at 0.
  player().Money = 3000;
  hold(starCrystal, 1);
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeStar, brannoc), "-3 1 10");
  hold(starCrystal, 1);
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeStar, brannoc), "0 2 0");
  EXPECT_THAT(pushes, ElementsAre("bag 97 0", "silver 0"));
  EXPECT_EQ(hero().StarLevel, 2);
}

TEST_F(HeroesTest, SlotsAreFilledOneByOneAndAQualityStepEmptiesThem) {
  hold(dagger, 1);
  EXPECT_EQ(send(&CppServerAPI::EquipEquipment, brannoc, 0), "-4");
  hero().Level = 5;
  EXPECT_EQ(send(&CppServerAPI::EquipEquipment, brannoc, 6), "-1");
  // The hero's level would do for slot 1, but the bag holds nothing that fits it.
  EXPECT_EQ(send(&CppServerAPI::EquipEquipment, brannoc, 1), "-3");
  EXPECT_EQ(send(&CppServerAPI::EquipEquipment, brannoc, 0), "0");
  // The bag first: the client reads the slots when the reply comes.
  EXPECT_THAT(pushes, ElementsAre("bag 1005 0", "worn 101 1005 - - - - -"));
  EXPECT_EQ(send(&CppServerAPI::EquipEquipment, brannoc, 0), "-2");
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeQuality, brannoc), "-2 1");

  hold(dagger + 1, 5);
  // The replies are not compared here; the quality step below succeeds only if all five slots were
  // filled.
  for (int slot = 1; slot < 6; ++slot) send(&CppServerAPI::EquipEquipment, brannoc, slot);
  pushes.clear();
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeQuality, brannoc), "0 2");
  EXPECT_THAT(pushes, ElementsAre("worn 101 - - - - - -"));
  // The spell slot that the second quality opens stands at level 1, as the client shows it.
  EXPECT_THAT(hero().SpellLevels, ElementsAre(1, 1, 0, 0));
}

TEST_F(HeroesTest, SpellPointsComeEveryFiveMinutesUpToTheMaximumAndTenCanBeBought) {
  const int start = world.now();
  player().SpellPoint = 0;
  player().SpellPointRecoveryTime = start + 300;
  EXPECT_EQ(send(&CppServerAPI::QuerySpellPointInfo), fmt::format("0 {}", start + 300));
  // 601 seconds pass the marks at 300 and 600, so two points come. The next is due at 900, counted
  // on from the old marks; counted from the moment of asking it would be 901.
  world.clockOffsetMillis += 601'000;
  EXPECT_EQ(send(&CppServerAPI::QuerySpellPointInfo), fmt::format("2 {}", start + 900));
  world.clockOffsetMillis += 10'000'000;
  // At the maximum none is on its way; using one starts the next.
  EXPECT_EQ(send(&CppServerAPI::QuerySpellPointInfo), fmt::format("10 {}", world.now()));

  hero().Level = 3;
  player().Money = 700;
  // The last argument is the level that the client takes the spell to have: 2 is refused while it
  // stands at 1, and sending 1 raises it to 2. That step uses one of the 10 points, and only then
  // does a wait of 300 seconds begin.
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeSpell, brannoc, 1, 2),
            "-1 2 10 " + std::to_string(world.now()));
  // Only the result is compared, since the reply ends with a time that moves with the clock.
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeSpell, brannoc, 3, 1).substr(0, 2), "-1");
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeSpell, brannoc, 1, 1),
            fmt::format("0 2 9 {}", world.now() + 300));
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeSpell, brannoc, 1, 2).substr(0, 2), "-4");
  player().Money = 100'000;
  EXPECT_EQ(send(&CppServerAPI::PartnerUpgradeSpell, brannoc, 1, 3).substr(0, 2), "-1")
      << "the hero's level caps it";

  // Purchases: none at VIP 0; at VIP 6 six a day, for 20 gold each up to the fifth.
  EXPECT_EQ(send(&CppServerAPI::BuySpellPoint, 1).substr(0, 2), "-1");
  player().VipLevel = 6;
  player().Gold = 19;
  EXPECT_EQ(send(&CppServerAPI::BuySpellPoint, 1).substr(0, 2), "-2");
  // Five purchases at 20 gold and the sixth at 50 use up the 150 exactly.
  player().Gold = 150;
  for (int bought = 1; bought <= 6; ++bought)
    EXPECT_EQ(send(&CppServerAPI::BuySpellPoint, 1).substr(0, 3), fmt::format("0 {}", bought));
  EXPECT_EQ(player().Gold, 150 - 5 * 20 - 50);
  // Six purchases that began at 9 points end at 10, below the 20 that VIP 6 allows, so they do not
  // add up.
  EXPECT_EQ(player().SpellPoint, 10);
  EXPECT_EQ(send(&CppServerAPI::BuySpellPoint, 1).substr(0, 2), "-1");
}

TEST_F(HeroesTest, ALimitedVipLevelRaisesThePointsAndTheirPurchasesOnlyWhileItLasts) {
  const int start = world.now();
  player().LimtVipLevel = 6;
  player().VipLimtEndTime = start + 7200;
  player().SpellPoint = 0;
  player().SpellPointRecoveryTime = start;
  // At one point in 300 seconds, 6,000 seconds are enough for the 20 points of level 6, where
  // level 0 would stop at 10. The limited level still has 1,200 seconds to run.
  world.clockOffsetMillis += 6'000'000;
  EXPECT_EQ(send(&CppServerAPI::QuerySpellPointInfo), fmt::format("20 {}", world.now()))
      << "the maximum of VIP 6";
  player().Gold = 150;
  EXPECT_EQ(send(&CppServerAPI::BuySpellPoint, 1).substr(0, 3), "0 1");

  // 7,300 seconds after the start the 7,200 of the limited level are over, and the right to buy
  // points has gone with it.
  world.clockOffsetMillis += 1'300'000;
  EXPECT_EQ(send(&CppServerAPI::BuySpellPoint, 1).substr(0, 2), "-1") << "VIP 0 again";
}

TEST_F(HeroesTest, AnAwakeningNeedsLevelStarQualityAndBothCostsAndOpensTheFifthSpell) {
  hold(dawnShard, 20);
  hold(oath, 60);
  hero().Level = 89;
  hero().StarLevel = 5;
  hero().QualityLevel = 11;
  EXPECT_EQ(send(&CppServerAPI::PartnerAwaken, brannoc), "-1");
  hero().Level = 90;
  // Leaves 59 of the 60 oaths that an awakening takes, now that the level is high enough.
  hold(oath, -1);
  EXPECT_EQ(send(&CppServerAPI::PartnerAwaken, brannoc), "-1");
  hold(oath, 1);
  EXPECT_EQ(send(&CppServerAPI::PartnerAwaken, brannoc), "0");
  // The bag held exactly the price, so these two pushes of 0 also show that the refusals before
  // took nothing.
  EXPECT_THAT(pushes, ElementsAre("bag 400 0", "bag 3201 0"));
  EXPECT_EQ(hero().SpellLevels.at(4), 1);
  EXPECT_EQ(send(&CppServerAPI::PartnerAwaken, brannoc), "-1");
}

}  // namespace
}  // namespace pelor::sandbox
