#include <cstddef>
#include <vector>

#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Role.h"
#include "tests/tools/sandbox/WorldFileTest.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/World.h"

namespace pelor::sandbox {
namespace {

/// The heroes of a saved line-up, in slot order; none where nothing was saved.
std::vector<int> heroesOf(const Player& player, int configType) {
  const auto& lineUps = player.CombatConfig;
  if (lineUps.size() <= static_cast<std::size_t>(configType) || !lineUps[configType]) return {};
  return {lineUps[configType]->EnabledRoles.begin(), lineUps[configType]->EnabledRoles.end()};
}

// The sample's veteran was once made without saved line-ups, but for the arena's defence, and
// with its first-purchase gift unclaimed. A veteran of such a world gains the line-ups and the
// claimed gift at the next start, but keeps the line-up that its player saved and the gift that a
// purchase opened; a file of today is taken as it stands.
TEST_F(WorldFileTest, AVeteranOfAnOlderSampleGainsItsSavedLineUpsAndClaimedGiftButKeepsItsOwn) {
  World today;
  const Player& sample = *today.find(World::veteranServer, "fr01_g:new")->player;
  const auto veteran = world.find(World::veteranServer, "fr01_g:vet");
  const auto buyer = world.find(World::veteranServer, "fr01_g:buyer");
  const std::vector<int> defence = heroesOf(*veteran->player, Enums::CombatConfigType_ArenaDefend);
  const std::vector<int> chosen = {veteran->roles[8]->RoleId, veteran->roles[9]->RoleId, 0, 0, 0};
  for (const auto& character : {veteran, buyer}) {
    auto& lineUps = character->player->CombatConfig;
    lineUps.clear();
    lineUps.resize(Enums::CombatConfigType_ArenaDefend + 1);
    lineUps[Enums::CombatConfigType_ArenaDefend] = make<CombatConfigDB>();
    lineUps[Enums::CombatConfigType_ArenaDefend]->EnabledRoles.assign(defence.begin(),
                                                                      defence.end());
  }
  veteran->player->CombatConfig[Enums::CombatConfigType_Level] = make<CombatConfigDB>();
  veteran->player->CombatConfig[Enums::CombatConfigType_Level]->EnabledRoles.assign(chosen.begin(),
                                                                                    chosen.end());
  veteran->player->FirstRecharge = 0;
  // It bought gold and has not claimed the gift yet.
  buyer->player->FirstRecharge = 1;

  // The oldest version read and the last before the veterans were made so.
  for (const int version : {13, 26}) {
    SCOPED_TRACE(version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), version), read);
    const Player& kept = *read.find(World::veteranServer, "fr01_g:vet")->player;
    EXPECT_EQ(heroesOf(kept, Enums::CombatConfigType_Level), chosen);
    for (int type = Enums::CombatConfigType_Expedition; type <= Enums::CombatConfigType_Climb;
         ++type) {
      SCOPED_TRACE(type);
      EXPECT_EQ(heroesOf(kept, type), heroesOf(sample, type));
      EXPECT_THAT(heroesOf(kept, type), testing::SizeIs(5));
    }
    EXPECT_EQ(kept.FirstRecharge, sample.FirstRecharge);
    const Player& keptBuyer = *read.find(World::veteranServer, "fr01_g:buyer")->player;
    EXPECT_EQ(heroesOf(keptBuyer, Enums::CombatConfigType_Level),
              heroesOf(sample, Enums::CombatConfigType_Level));
    EXPECT_EQ(keptBuyer.FirstRecharge, 1);
    // The newcomer is no veteran.
    EXPECT_TRUE(heroesOf(*read.find(World::newServer, "fr01_g:ann")->player,
                         Enums::CombatConfigType_Expedition)
                    .empty());
  }
  World read;
  decodeWorld(encodeWorld(world, someAccounts()), read);
  EXPECT_TRUE(heroesOf(*read.find(World::veteranServer, "fr01_g:vet")->player,
                       Enums::CombatConfigType_Expedition)
                  .empty());
  EXPECT_EQ(read.find(World::veteranServer, "fr01_g:vet")->player->FirstRecharge, 0);
}

// The sample's veteran has since gathered 80 of Hesk's soul stones, which pay its black market's
// cheaper offers. A veteran of an older file gains them at the next start, counting those that it
// gathered since (one that holds more keeps them); a file of today is taken as it stands.
TEST_F(WorldFileTest, AVeteranOfAnOlderSampleGainsHesksGatheredSoulStones) {
  constexpr int hesksStones = 3107;
  const auto countOf = [](const Character& character) {
    for (const auto& item : character.player->ItemList) {
      if (item && item->Id == hesksStones) return item->Num.value();
    }
    return -1;
  };
  const auto setCount = [](Character& character, int count) {
    for (const auto& item : character.player->ItemList) {
      if (item && item->Id == hesksStones) item->Num = count;
    }
  };
  ASSERT_EQ(countOf(*World().find(World::veteranServer, "fr01_g:new")), 80);
  setCount(*world.find(World::veteranServer, "fr01_g:vet"), 5);
  setCount(*world.find(World::veteranServer, "fr01_g:buyer"), 95);
  struct Case {
    int version;
    int veterans;
  };
  for (const Case& c : {Case{13, 80}, Case{26, 80}, Case{28, 80}, Case{worldFileVersion, 5}}) {
    SCOPED_TRACE(c.version);
    World read;
    decodeWorld(encodeWorld(world, someAccounts(), c.version), read);
    EXPECT_EQ(countOf(*read.find(World::veteranServer, "fr01_g:vet")), c.veterans);
    EXPECT_EQ(countOf(*read.find(World::veteranServer, "fr01_g:buyer")), 95);
    // The newcomer is no veteran.
    EXPECT_EQ(countOf(*read.find(World::newServer, "fr01_g:ann")), -1);
  }
}

}  // namespace
}  // namespace pelor::sandbox
