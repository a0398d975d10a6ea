#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "game/data/PropConst.h"
#include "game/records/CombatRoleDB.h"
#include "tests/tools/sandbox/GuildDungeonTest.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"

namespace pelor::sandbox {
namespace {

using testing::ElementsAre;

TEST_F(GuildDungeonTest,
       InspirationCostsGoldAndIsRefusedOutOfRegistrationAtTheMostAndWhileItCools) {
  // What the window cannot tell is said by the server's prompt: gold short, the fights begun, whose
  // relay keeps the inspiration that it began with, and what another member's inspiration did.
  std::vector<std::string> prompts;
  rpc->handle_GamePrompt(owner, [&](int id, const std::vector<std::string>& arguments) {
    prompts.push_back(fmt::format("{} {}", id, fmt::join(arguments, ",")));
  });
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 2);
  phase(1);
  int count = 0;
  int cooldown = 0;
  rpc->GuildDungeonInspire().callback(owner, [&](int result, int c, int end) {
    EXPECT_EQ(result, 0);
    count = c;
    cooldown = end;
  });
  flush();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(cooldown, world.now() + 60);
  EXPECT_EQ(player().Gold, 80);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 4);
  for (int i = 2; i <= 5; ++i) {
    world.advance(60'000);
    EXPECT_EQ(result(rpc->GuildDungeonInspire()), 0) << i;
  }
  world.advance(60'000);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 3);
  EXPECT_EQ(player().Gold, 0);
  EXPECT_THAT(dungeons().front(), "0 inspired 5 until " + std::to_string(cooldown + 240));

  phase(0);
  phase(1);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 5);
  player().Gold = 20;
  phase(2);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 6);
  EXPECT_EQ(player().Gold, 20);
  EXPECT_THAT(prompts, ElementsAre("9404 ", "9403 ", "9402 20,0", "9401 "));
}

// With the fights begun no inspiration is taken, so its cooldown no longer runs: the window's
// button stops counting down where it was counting an inspiration of the registration down.
TEST_F(GuildDungeonTest, TheInspirationsCooldownEndsAsTheFightsBegin) {
  phase(1);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 0);
  EXPECT_EQ(dungeons().front(), "0 inspired 1 until " + std::to_string(world.now() + 60));
  phase(2);
  EXPECT_EQ(dungeons().front(), "0 inspired 1 until 0");
}

// The guild's inspirations add up, five at the most, and every team of the relay fights with its
// heroes' hit points, attacks and defences raised by as many percent.
TEST_F(GuildDungeonTest, TheGuildsInspirationsMakeEveryTeamOfTheRelayTheStronger) {
  dungeons();
  phase(1);
  EXPECT_EQ(result(rpc->ApplyGuildCombat(vault, {101, 102, 103, 0, 0})), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(result(rpc->GuildDungeonInspire()), 0) << i;
    world.advance(60'000);
  }
  GuildHall& hall = guild();
  const auto townsperson = townspersonOfTheGuild();
  ASSERT_TRUE(townsperson);
  dungeonsOf(world, hall).inspirations.push_back({.member = townsperson->Id, .count = 1});
  EXPECT_EQ(dungeons().front(), "0 inspired 4 until " + std::to_string(world.now()));
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 0);
  EXPECT_EQ(result(rpc->GuildDungeonInspire()), 3) << "the guild is inspired five times";
  phase(2);

  RecordList<CombatRoleDB> fought;
  rpc->handle_GuildCombat(owner, [&](int, int, const RecordList<CombatRoleDB>& roles, auto&&...) {
    if (fought.empty()) fought = roles;
  });
  EXPECT_EQ(result(rpc->RegisterGuildLevel(vault)), 0);
  runtime.advance(3000);
  flush();
  const std::vector<int> lineUp = {101, 102, 103};
  const auto asTheyStand = combatRoles(*visit->character, lineUp);
  ASSERT_EQ(fought.size(), asTheyStand.size());
  for (std::size_t hero = 0; hero < fought.size(); ++hero) {
    for (std::size_t id = 0; id < fought[hero]->props.size(); ++id) {
      const int own = asTheyStand[hero]->props[id].value();
      using namespace PropConst;
      const bool raised = id == UNIT_PROP_MaxHp || id == UNIT_PROP_PhysicalAttack ||
                          id == UNIT_PROP_PhysicalDefense || id == UNIT_PROP_MagicAttack ||
                          id == UNIT_PROP_MagicDefense;
      EXPECT_EQ(fought[hero]->props[id].value(), raised ? own * 105 / 100 : own)
          << "hero " << hero << " property " << id;
    }
  }
}

}  // namespace
}  // namespace pelor::sandbox
