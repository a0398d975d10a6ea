/*
 * Checks how the drops of a dungeon level are divided among three waves and the bosses, and how
 * units take their share when they enter. unitDrops() fills the lists behind waveDrops() and
 * bossDrops(), and wave() then brings in units that draw on them, so the drops have to be dealt
 * first. The last tests cover the change from one wave to the next and the placing of the heroes.
 */
#include <gmock/gmock.h>

#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/ResourceDB.h"
#include "tests/ui/scene/director/FightFixture.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

constexpr int kHero = 1;
constexpr int kMonster = 2;
constexpr int kBoss = 3;
constexpr int kSoulStone = 500;
constexpr int kSword = 501;

// Sets up pass 1 of dungeon level 101. The level's own 500 money is added to whatever a test
// passes to unitDrops(), so even a deal without coins has money in it.
class WaveDrops : public FightFixture {
 protected:
  WaveDrops() {
    sheets.add<SheetRoleData>({{.ID = kHero, .RoleType = 2, .Spell5 = 1},
                               {.ID = kMonster, .RoleType = 3},
                               {.ID = kBoss, .RoleType = 4}});
    sheets.add<SheetSpellData>({{.ID = 1, .CastDistance = 100}});
    sheets.add<SheetItemData>({{.ID = kSoulStone, .Type = 4}, {.ID = kSword, .Type = 1}});
    sheets.add<SheetDungeonLevelData>({{.ID = 101, .DungeonId = 1, .Money = 500}});
    fight(Enums::SceneType_Dungeon);
    director->levelId_ = 101;
    director->CombatPassId_ = 1;
  }

  static Ref<ResourceDB> coins(int n) { return ResourceDB::create(1, n); }
  static Ref<ResourceDB> item(int id, int n = 1) { return ResourceDB::create(7, n, id); }

  // Flattens a list to numbers: money gives its amount, an item its negated id. A share of 201
  // reads as 201 and a sword as -501, so one expectation can cover both.
  static std::vector<int> amounts(const RecordList<ResourceDB>& list) {
    std::vector<int> out;
    for (const auto& entry : list) out.push_back(entry->Type == 1 ? entry->Num : -entry->Arg);
    return out;
  }
};

TEST_F(WaveDrops, TheMoneyGoesTwentyThirtyAndFortyPerCentToTheWavesAndTheRestToTheBosses) {
  // 5 + 500 + the level's 500 make 1005. The waves get 201, 301 (301.5 cut down) and 402, and the
  // bosses the remaining 101.
  director->unitDrops({coins(5)}, {coins(500)});
  EXPECT_THAT(amounts(director->waveDrops(1)), ElementsAre(201));
  EXPECT_THAT(amounts(director->waveDrops(2)), ElementsAre(301));
  EXPECT_THAT(amounts(director->waveDrops(3)), ElementsAre(402));
  EXPECT_THAT(amounts(director->bossDrops()), ElementsAre(101));
}

TEST_F(WaveDrops, SoulStonesGoToTheBossesAndTheOtherItemsAreDealtOneByOne) {
  // Fixes the random split of the swords, though the checks below hold for any split within the
  // limits.
  Common::seedRandom(3);
  // Item 14 is never shown; three swords become three single swords.
  director->unitDrops({item(14, 2), item(kSword, 3), item(kSoulStone)}, {item(kSword, 2)});
  const auto& boss = director->bossDrops();
  // The money, the soul stone and at least one sword.
  ASSERT_GE(boss.size(), 3u);
  EXPECT_EQ(boss[1]->Arg, kSoulStone);
  const std::size_t bossSwords = boss.size() - 2;
  EXPECT_GE(bossSwords, 1u);
  EXPECT_LE(bossSwords, 4u);
  std::size_t dealt = 0;
  for (int wave = 1; wave <= 3; ++wave) {
    const auto& list = director->waveDrops(wave);
    // The money share comes first, then the swords dealt round the waves in turn.
    const std::size_t swords = list.size() - 1;
    // Five swords are dealt in total. If the bosses took 1, the other 4 go round as 2, 1 and 1: (4
    // + 2) / 3, (4 + 1) / 3 and (4 + 0) / 3.
    EXPECT_EQ(swords, (5 - bossSwords + static_cast<std::size_t>(3 - wave)) / 3) << wave;
    dealt += swords;
  }
  EXPECT_EQ(dealt + bossSwords, 5u);
}

TEST_F(WaveDrops, AnyCountFromTheServerDealsAtMostAHundredOfOneItem) {
  director->unitDrops({item(kSword, INT32_MAX), coins(INT32_MAX)}, {item(kSword, -3)});
  std::size_t swords = std::ranges::count(amounts(director->bossDrops()), -kSword);
  for (int wave = 1; wave <= 3; ++wave) {
    swords += std::ranges::count(amounts(director->waveDrops(wave)), -kSword);
  }
  // The huge count is cut to 100, and the count of -3 still gives one sword.
  EXPECT_EQ(swords, 101u);
}

TEST_F(WaveDrops, AnArenaFightDealsNothing) {
  // Has to be set before unitDrops(), which deals according to the kind of scene.
  director->sceneType_ = Enums::SceneType_Arena;
  director->unitDrops({coins(5)}, {coins(500)});
  EXPECT_TRUE(director->waveDrops(1).empty());
  EXPECT_TRUE(director->bossDrops().empty());
}

TEST_F(WaveDrops, TheEnemiesShareTheirWavesMoneyTheLastTakingTheRemainder) {
  // 20 per cent of 550 is 110.
  director->unitDrops({coins(50)}, {});
  wave({role(1, kHero, 1), role(2, kMonster, 2), role(3, kMonster, 2), role(4, kMonster, 2)});
  // 110 / 3 is 36, and the last enemy takes 110 - 72 = 38. The hero is on side 1 and gets nothing.
  EXPECT_EQ(unit(2)->dropMoney, 36);
  EXPECT_EQ(unit(3)->dropMoney, 36);
  EXPECT_EQ(unit(4)->dropMoney, 38);
  EXPECT_EQ(unit(1)->dropMoney, 0);
}

TEST_F(WaveDrops, EveryBossShowsTheWholeBossList) {
  director->unitDrops({item(kSoulStone)}, {});
  wave({role(1, kBoss, 2), role(2, kBoss, 2)});
  for (const int boss : {1, 2}) {
    // Half of the first wave's 100, and the 50 left for the bosses.
    EXPECT_EQ(unit(boss)->dropMoney, 100) << boss;
    // The money entry of the boss list is missing here because it has gone into dropMoney.
    EXPECT_THAT(amounts(unit(boss)->resourcesList), ElementsAre(-kSoulStone)) << boss;
  }
}

TEST_F(WaveDrops, LaterWavesAnnounceTheirNumberAndFadeTheEnemiesOfTheLastOut) {
  EventLog scene{director, {GameEvent::COMBAT_PASS}};
  wave({role(1, kHero, 1), role(2, kMonster, 2)});
  // Made after the wave, because the units must exist before they can be listened to.
  EventLog fading{unit(2), {GameEvent::UNIT_FADEOUT}};
  EventLog staying{unit(1), {GameEvent::UNIT_FADEOUT}};
  director->passLevel();
  // Set before the pump, during which the passed level asks for its next wave.
  simulator->nextWave = {role(3, kMonster, 2)};
  bridge->pump();
  EXPECT_THAT(scene.take(), ElementsAre("combat_pass 2"));
  EXPECT_THAT(fading.take(), ElementsAre("fadeout"));
  EXPECT_TRUE(staying.take().empty());
}

TEST_F(WaveDrops, OnlyTheFirstWavesLineUpIsSpreadApart) {
  // Front first: x 500, 400, 300, 200, 100. All reach alike, so the fourth and fifth move.
  wave({role(1, kHero, 1, 100), role(2, kHero, 1, 200), role(3, kHero, 1, 300),
        role(4, kHero, 1, 400), role(5, kHero, 1, 500), role(6, kMonster, 2, 700)});
  // Units 2 and 1 are the fourth and fifth from the front. They move 30 to either side of the line
  // at 300, and the first three stay on it.
  EXPECT_EQ(unit(1)->pos.y, 270);
  EXPECT_EQ(unit(2)->pos.y, 330);
  EXPECT_EQ(unit(3)->pos.y, 300);
  EXPECT_EQ(unit(6)->pos.y, 300);

  director->passLevel();
  // The same five places as in the first wave, but now the rearmost hero stays on the line.
  simulator->nextWave = {role(7, kHero, 1, 100), role(8, kHero, 1, 200), role(9, kHero, 1, 300),
                         role(10, kHero, 1, 400), role(11, kHero, 1, 500)};
  bridge->pump();
  EXPECT_EQ(unit(7)->pos.y, 300);
}

TEST_F(WaveDrops, AThreeHeroLineUpStaysAsItIs) {
  // There is no fourth hero, so nobody has to make room.
  wave({role(1, kHero, 1, 100), role(2, kHero, 1, 200), role(3, kHero, 1, 300)});
  for (const int id : {1, 2, 3}) EXPECT_EQ(unit(id)->pos.y, 300) << id;
}

}  // namespace
}  // namespace pelor::test
