/*
 * Follows a hired hero from the guild's camp into a fight. The test first asks for the list and
 * for fights that must be refused, then hires with enough silver, and last takes the same hero
 * into a fight of another kind. Silver, the owner's earnings and the band sent are compared after
 * each step. Those steps share one player and one guild, so their order matters: the free second
 * fight depends on the hire before it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/rules/GameEnums.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/CombatTest.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

// A member of a guild hires the heroes that the other members have stationed in its camp: the
// price goes to what the hero has earned its owner, and the hero fights beside the line-up. A hero
// hired today fights again that day for nothing.
TEST_F(CombatTest, AGuildMercenaryIsHiredForItsPriceAndFightsBesideTheLineUp) {
  test::TestRuntime runtime;
  visit->serverId = World::newServer;
  // Hero 104 isn't in the player's line-up, so these rows supply what is needed to build it as a
  // fighter.
  sheets.add(
      SheetRoleData{.ID = 104, .Level = 1, .RoleType = GameEnums::RoleType_Partner, .Spell5 = 1});
  sheets.add(SheetPartnerInfoData{.RoleId = 104, .InitStarLevel = 1});
  sheets.add(SheetPartnerQualityInfoData{.RoleID = 104, .Quality = 1, .MaxHp = 1000});
  const EntityId townsperson(4242);
  // Puts a hero in the camp at a price of 2000, with 100 already earned, so that a hire can be
  // told from the starting amount.
  const auto stationed = [&](EntityId by, int roleId) {
    const auto mercenary = make<GuildMercenaryDB>();
    mercenary->playerId = by;
    mercenary->role = newHero(roleId);
    mercenary->role->CombatScore = 99'999;  // as an older world gave the townsfolk's
    mercenary->invaiteMoney = 2000;
    mercenary->gotMoney = 100;
    return mercenary;
  };
  // The result comes first, then the role ids in the order of the list. A refusal thus gives just
  // "-1".
  const auto offered = [&] {
    std::vector<std::string> seen;
    rpc->RequestCombatMercenaryList().callback(
        owner, [&](int result, const RecordList<GuildMercenaryDB>& list) {
          seen.push_back(std::to_string(result));
          for (const auto& m : list) seen.push_back(std::to_string(m->role->RoleId.value()));
        });
    flush();
    return seen;
  };
  player().Power = 60;
  // One short of the price of 2000.
  player().Money = 1'999;
  EXPECT_THAT(offered(), ElementsAre("-1")) << "no guild, no camp";
  EXPECT_EQ(fight(1, won, 0, townsperson, 104), refused);

  GuildHall& guild = guildsOf(world, World::newServer).guilds.at(0);
  // The camp belongs to the guild, so the player has to join before the list is answered with 0.
  joinGuild(*visit, guild, *visit->character, guildMember);
  guild.mercenaries = {stationed(townsperson, 104), stationed(townsperson, 101),
                       stationed(player().entityId, 102)};
  EXPECT_THAT(offered(), ElementsAre("0", "104", "101")) << "not the player's own";

  struct Case {
    const char* what;
    EntityId by;
    int roleId;
  };
  for (const Case& c :
       {Case{"short of silver", townsperson, 104}, Case{"a hero of the line-up", townsperson, 101},
        Case{"the player's own", player().entityId, 102},
        Case{"not in the camp", townsperson, 103}}) {
    EXPECT_EQ(fight(1, won, 0, c.by, c.roleId), refused) << c.what;
  }
  // A refused hire takes no silver.
  EXPECT_EQ(player().Money, 1'999);

  player().Money = 5'000;
  ASSERT_EQ(fight(1, won, 0, townsperson, 104), 0);
  // The three heroes of the line-up and the hired one, who stands last.
  ASSERT_EQ(roster.size(), 4u);
  EXPECT_EQ(roster.back()->roleId, 104);
  EXPECT_EQ(guild.mercenaries[0]->role->CombatScore, combatScore(*roster.back()))
      << "the list gave a townsperson's hero the score that it fights with";
  // 5,000 less the price of 2,000, plus the 150 silver that the level gives.
  EXPECT_EQ(player().Money, 3'000 + 150);
  // The whole price goes to the owner's earnings: 100 + 2,000.
  EXPECT_EQ(guild.mercenaries[0]->gotMoney, 2'100);
  // A hired hero gains no experience from the fight, so no such push names it.
  EXPECT_EQ(std::ranges::count(pushes, "UpdatedPartnerExp 104"), 0) << "the heroes' experience";

  ASSERT_EQ(challenge(won, 1, townsperson, 104), 0);
  EXPECT_EQ(roster.back()->roleId, 104);
  // Only the challenge's 10 silver is added. A second price would have left 1,160.
  EXPECT_EQ(player().Money, 3'150 + 10) << "hired today already";
  EXPECT_EQ(guild.mercenaries[0]->gotMoney, 2'100);
  // Fighting again with the same hero adds no second entry to the day's hires.
  ASSERT_EQ(visit->character->runs.hiredToday.size(), 1u);
}

}  // namespace
}  // namespace pelor::sandbox
