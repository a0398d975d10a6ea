#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetDailyActivityTypeData.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/LadderTeam.h"
#include "game/records/Role.h"
#include "game/simulator/CombatInfo.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tools/fight/FightPlayer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

struct Case {
  int server;
  int level;
  bool ultimates;
  int outcome;
};

TEST_F(SampleWorldTest, ANewcomerWinsTheFirstLevelsAndTheVeteranLosesOnlyTheLast) {
  const Case cases[] = {
      {World::newServer, 1, false, won},      {World::newServer, 2, false, won},
      {World::newServer, 5, true, won},       {World::newServer, 5, false, lost},
      {World::newServer, 7, true, lost},      {World::veteranServer, 5, false, won},
      {World::veteranServer, 8, false, won},  {World::veteranServer, 10002, false, won},
      {World::veteranServer, 10, true, lost}, {World::veteranServer, 10005, true, lost},
  };
  for (const Case& c : cases) {
    for (const int seed : seeds) {
      EXPECT_EQ(play(c.server, c.level, seed, c.ultimates), c.outcome)
          << "server " << c.server << ", level " << c.level << ", seed " << seed
          << (c.ultimates ? ", with ultimates" : "");
    }
  }
}

// Its last dialogue comes 31 s in, and the guide has the ultimates cast as they fill. The raiders
// hold out until the fight's time runs out; won or lost, it ends the same way.
TEST_F(SampleWorldTest, TheOpeningFightLastsPastItsLastDialogue) {
  for (const bool ultimates : {false, true}) {
    for (const int seed : seeds) {
      const auto info = make<sim::CombatInfo>(Enums::CombatType_OpeningDrama);
      info->levelId = 20000;
      info->randomSeed = seed;
      fight::FightFile file{.info = info, .startDelay = 600};
      if (ultimates)
        file.inputs.push_back(
            {.at = 0, .request = fight::Input::Request::CombatEscrow, .argument = 1});
      const auto player = make<fight::FightPlayer>(std::move(file), nullptr);
      EXPECT_GT(player->play(), 31'000) << "seed " << seed << (ultimates ? ", with ultimates" : "");
    }
  }
}

// The band stands together to the end: Ilvane's closing lines speak to all of it.
TEST_F(SampleWorldTest, NoHeroOfTheOpeningBandFallsBeforeItsLastDialogue) {
  constexpr int lastDialogue = 31'000;
  constexpr int ilvane = 100;
  for (const bool ultimates : {false, true}) {
    for (const int seed : seeds) {
      const auto info = make<sim::CombatInfo>(Enums::CombatType_OpeningDrama);
      info->levelId = 20000;
      info->randomSeed = seed;
      fight::FightFile file{.info = info, .startDelay = 600};
      if (ultimates)
        file.inputs.push_back(
            {.at = 0, .request = fight::Input::Request::CombatEscrow, .argument = 1});
      std::istringstream trace(fight::traceOf(std::move(file)));
      // The band: those who stand on Ilvane's side, not summoned. A unit's record holds the unit,
      // its summoner, its row and, ninth, its side.
      std::vector<std::array<int, 9>> units;
      std::map<int, int> bandRows;
      std::string line;
      while (std::getline(trace, line)) {
        std::istringstream words(line);
        int at = 0;
        std::string event;
        words >> at >> event;
        if (event == "EntityDead" && at < lastDialogue) {
          int entity = 0;
          words >> entity;
          if (const auto hero = bandRows.find(entity); hero != bandRows.end()) {
            ADD_FAILURE() << "row " << hero->second << " falls at " << at << " ms, seed " << seed
                          << (ultimates ? ", with ultimates" : "");
          }
          continue;
        }
        if (event != "EntityEnter" && line.find("RequireCombatRoles") == std::string::npos)
          continue;
        for (auto open = line.find('{'); open != std::string::npos;
             open = line.find('{', open + 1)) {
          std::istringstream record(line.substr(open + 1));
          std::array<int, 9> fields{};
          char comma = 0;
          for (int& field : fields) record >> field >> comma;
          units.push_back(fields);
        }
        const auto ilvaneUnit = std::ranges::find_if(
            units, [](const auto& unit) { return unit[1] == 0 && unit[2] == ilvane; });
        if (ilvaneUnit == units.end()) continue;
        for (const auto& unit : units) {
          if (unit[1] == 0 && unit[8] == (*ilvaneUnit)[8]) bandRows[unit[0]] = unit[2];
        }
      }
      EXPECT_EQ(bandRows.size(), 5u) << "seed " << seed;
    }
  }
}

// Chapter 2 rises a step at a time: the guided newcomer's five, of level 1, win its second level,
// whose strong foes wait in its last wave, and once they are of level 3 its third and fourth; its
// first two elite levels fall to them at levels 10 and 15. The foes that the level's card shows,
// those of its last wave, are of a level close to the band's.
TEST_F(SampleWorldTest, ANewcomersFiveGoOnIntoTheSecondChapterAsTheyGrow) {
  const Ref<Character> newcomer = world.create(World::newServer, "player", "Ann", 0);
  ASSERT_NO_FATAL_FAILURE(followTheGuide(*newcomer));
  std::vector<int> five;
  for (const auto& hero : newcomer->roles) five.push_back(hero->RoleId);
  const auto chosen = [&](Visit&) { return five; };
  const struct {
    int heroLevel;
    int level;
  } cases[] = {{1, 6}, {1, 7}, {3, 8}, {3, 9}, {10, 10003}, {15, 10004}};
  for (const auto& c : cases) {
    for (const auto& hero : newcomer->roles) hero->Level = c.heroLevel;
    for (const int seed : seeds) {
      EXPECT_EQ(playAs(World::newServer, chosen, c.level, seed, true), won)
          << "heroes of level " << c.heroLevel << ", level " << c.level << ", seed " << seed;
    }
    constexpr int shownWave = 3;
    constexpr int aFewLevels = 4;
    const auto wave = SheetLevelCombatData::findByLevelId_SerialId(c.level, shownWave);
    ASSERT_TRUE(wave) << "level " << c.level;
    for (const auto row : SheetLevelMonsterData::findByCombatId(wave->CombatId)) {
      const auto foe = SheetRoleData::findByPK(row->MonsterId);
      ASSERT_TRUE(foe) << row->MonsterId;
      EXPECT_LE(foe->Level, c.heroLevel + aFewLevels)
          << foe->Name << " in level " << c.level << ", won by heroes of level " << c.heroLevel;
    }
  }
}

// A level's last purse and its soul stone fall from a boss, and every boss of the fight carries
// them: every level of the campaign has one boss, in its last wave, so that the fight's purse comes
// to its result and no more. So with the daily trials, which have three waves as a level has.
TEST_F(SampleWorldTest, EveryCampaignLevelAndTrialEndsWithOneBoss) {
  std::set<int> trials;
  for (const auto row : SheetDailyDifficultyActivityData::getDatas()) {
    const auto type = SheetDailyActivityTypeData::findByPK(row->Type);
    if (type && type->CombatType == 1) trials.insert(row->LevelId);
  }
  int levels = 0;
  for (const auto level : SheetDungeonLevelData::getDatas()) {
    if (level->Type != Enums::DungeonLevelType_Normal &&
        level->Type != Enums::DungeonLevelType_Elite && !trials.contains(level->ID))
      continue;
    ++levels;
    std::array<int, 3> bosses{};
    for (int wave = 1; wave <= 3; ++wave) {
      const auto row = SheetLevelCombatData::findByLevelId_SerialId(level->ID, wave);
      if (!row) continue;
      for (const auto monster : SheetLevelMonsterData::findByCombatId(row->CombatId)) {
        const auto role = SheetRoleData::findByPK(monster->MonsterId);
        if (role && role->RoleType == Enums::RoleType_Boss) ++bosses[wave - 1];
      }
    }
    EXPECT_EQ(bosses, (std::array<int, 3>{0, 0, 1})) << level->Name;
  }
  EXPECT_EQ(levels, 26);
}

// An elite level is a road of the campaign held by a band of its own: The Warden Wakes fought the
// Warden's Barrow's first two waves again, and its last but for one hexer. The veteran's first five
// lose it, as the last elite level (above), and its strongest five win it.
TEST_F(SampleWorldTest, EveryEliteLevelFieldsWavesOfItsOwnThatTheStrongestFiveWin) {
  // The monsters of a wave, in order.
  const auto waveOf = [](int levelId, int wave) {
    std::multiset<int> monsters;
    if (const auto row = SheetLevelCombatData::findByLevelId_SerialId(levelId, wave)) {
      for (const auto monster : SheetLevelMonsterData::findByCombatId(row->CombatId))
        monsters.insert(monster->MonsterId);
    }
    return monsters;
  };
  std::set<std::multiset<int>> normalWaves;
  for (const auto level : SheetDungeonLevelData::findByType(Enums::DungeonLevelType_Normal)) {
    for (int wave = 1; wave <= 3; ++wave) normalWaves.insert(waveOf(level->ID, wave));
  }
  for (const auto level : SheetDungeonLevelData::findByType(Enums::DungeonLevelType_Elite)) {
    for (int wave = 1; wave <= 3; ++wave) {
      EXPECT_FALSE(normalWaves.contains(waveOf(level->ID, wave)))
          << level->Name << ", wave " << wave;
    }
  }
  const auto strongestFive = [](Visit& visit) {
    std::vector<int> heroes;
    for (const auto& id : visit.player().LadderTeamList.front()->Roles)
      heroes.push_back(id.value());
    return heroes;
  };
  constexpr int theWardenWakes = 10005;
  for (const int seed : seeds) {
    EXPECT_EQ(playAs(World::veteranServer, strongestFive, theWardenWakes, seed, true), won)
        << "seed " << seed;
  }
}

// The boss of the day is the one that its window shows and names, and the one whose name and
// portrait its fight's banner shows, which looks for it in the first wave, at every difficulty,
// where it comes stronger; two more waves follow, so that the purse, which the waves fill with a
// fifth, three tenths and two fifths of the fight's silver and its boss with the last tenth, comes
// to what the fight gives. It comes in the four strengths of its kind, one a difficulty, opening
// at rising levels: with two difficulties, its choice stood mostly empty.
TEST_F(SampleWorldTest, EachBossOfTheDayLeadsTheFirstOfThreeWavesOfItsFightUnderItsOwnName) {
  const auto bosses = SheetDailyActivityTypeData::findByCombatType(2);
  ASSERT_EQ(bosses.size(), 3u);
  for (const auto boss : bosses) {
    const auto role = SheetRoleData::findByPK(boss->RoleId);
    ASSERT_TRUE(role) << boss->Name;
    EXPECT_EQ(role->Name, boss->Name);
    EXPECT_EQ(role->RoleType, Enums::RoleType_Boss) << boss->Name;
    const auto difficulties = SheetDailyDifficultyActivityData::findByType(boss->ID);
    EXPECT_EQ(difficulties.size(), 4u) << boss->Name;
    std::vector<int> opening;
    std::vector<int> strength;
    for (const auto difficulty : difficulties) {
      opening.push_back(difficulty->OpenLevel);
      std::vector<std::vector<std::string>> waves;
      for (int wave = 1; wave <= 3; ++wave) {
        const auto row = SheetLevelCombatData::findByLevelId_SerialId(difficulty->LevelId, wave);
        if (!row) continue;
        auto& shown = waves.emplace_back();
        for (const auto monster : SheetLevelMonsterData::findByCombatId(row->CombatId)) {
          const auto foe = SheetRoleData::findByPK(monster->MonsterId);
          if (!foe || foe->RoleType != Enums::RoleType_Boss) continue;
          shown.push_back(fmt::format("{} {}", foe->Name, foe->Shape));
          strength.push_back(foe->Level);
        }
      }
      const std::string shown = fmt::format("{} {}", role->Name, role->Shape);
      EXPECT_EQ(waves, (std::vector<std::vector<std::string>>{{shown}, {}, {}}))
          << boss->Name << ", difficulty " << difficulty->Difficulty;
    }
    EXPECT_EQ(std::ranges::adjacent_find(opening, std::greater_equal<>()), opening.end())
        << boss->Name << ": each difficulty opens at a higher level than the one before";
    EXPECT_EQ(std::ranges::adjacent_find(strength, std::greater_equal<>()), strength.end())
        << boss->Name << ": each difficulty's boss stronger than the one before";
  }
}

// Claiming a task of the main line hands out the one with the next id: the line goes on to the
// campaign's last level, so the task window never stands empty while there is campaign to play.
TEST_F(SampleWorldTest, TheMainLineOfTasksGoesOnToTheCampaignsLastLevel) {
  int lastLevel = 0;
  for (const auto level : SheetDungeonLevelData::getDatas()) {
    if (level->Type == Enums::DungeonLevelType_Normal) lastLevel = std::max(lastLevel, level->ID);
  }
  const auto first = SheetQuestData::getDatas().front();
  ASSERT_TRUE(first);
  auto quest = first;
  while (const auto next = SheetQuestData::findByPK(quest->ID + 1)) {
    if (next->GroupId != first->GroupId) break;
    if (next->TargetType == 1) {
      const auto level = SheetDungeonLevelData::findByPK(next->TargetId);
      EXPECT_TRUE(level && level->Type == Enums::DungeonLevelType_Normal) << next->Title;
    }
    quest = next;
  }
  EXPECT_EQ(quest->TargetType, 1) << quest->Title;
  EXPECT_EQ(quest->TargetId, lastLevel) << quest->Title;
}

// The hardest of the daily trials, the bosses of the day and the guild dungeons above the vault
// test a veteran: its first five heroes, of level 20, win the easier difficulties and the vault
// without their ultimates, and fall to the rest with them, which its strongest five, of the
// ladder's level, win. The Ice Dragon's second difficulty they win only now and then, with their
// ultimates. The tower's climb stands with the other runs.
TEST_F(SampleWorldTest, TheVeteransFirstFiveLoseTheHardestChallengesWhichItsStrongestFiveWin) {
  // The line-up that the veteran has saved for the level's kind of fight; a guild dungeon's
  // registration keeps none, and the relay fields the campaign's.
  const auto firstFive = [](int levelId) {
    int config = Enums::CombatConfigType_Level;
    for (const auto row : SheetDailyDifficultyActivityData::getDatas()) {
      if (row->LevelId != levelId) continue;
      if (const Challenge* challenge = challengeOfType(row->Type)) config = challenge->configType;
    }
    return [config](Visit& visit) { return savedLineUp(visit, config); };
  };
  const auto strongestFive = [](Visit& visit) {
    std::vector<int> heroes;
    for (const auto& id : visit.player().LadderTeamList.front()->Roles)
      heroes.push_back(id.value());
    return heroes;
  };
  struct Expected {
    const char* what;
    int level;
    bool strongest;
    int outcome;
  };
  const Expected cases[] = {
      {"Trial of Wisdom III", 31102, false, won},  {"Trial of Wisdom IV", 31103, false, lost},
      {"Trial of Wisdom IV", 31103, true, won},    {"Treasure Ruins", 31002, false, won},
      {"Treasure Ruins II", 31104, false, lost},   {"Treasure Ruins II", 31104, true, won},
      {"For the Horde", 31006, false, won},        {"The Death Lord", 31009, false, won},
      {"The Death Lord IV", 31109, false, lost},   {"The Death Lord IV", 31109, true, won},
      {"The Deep Boar", 31010, false, won},        {"The Deep Boar IV", 31110, false, lost},
      {"The Deep Boar IV", 31110, true, won},      {"The Ice Dragon", 31011, false, won},
      {"The Ice Dragon IV", 31111, false, lost},   {"the vault's keeper", 32002, false, won},
      {"the Drowned Archive", 32003, false, lost}, {"the Drowned Archive", 32003, true, won},
      {"the Cinder Spire", 32004, false, lost},    {"the Cinder Spire", 32004, true, won},
  };
  for (const Expected& c : cases) {
    const auto heroes = c.strongest ? std::function(strongestFive) : firstFive(c.level);
    for (const int seed : seeds) {
      EXPECT_EQ(playAs(World::veteranServer, heroes, c.level, seed, c.outcome == lost), c.outcome)
          << c.what << (c.strongest ? ", strongest five" : ", first five") << ", seed " << seed;
    }
  }
  int iceDragon = 0;
  for (const int seed : seeds)
    iceDragon += playAs(World::veteranServer, strongestFive, 31111, seed, true) == won;
  EXPECT_GT(iceDragon, 0);
  EXPECT_LT(iceDragon, std::ssize(seeds));
}

}  // namespace
}  // namespace pelor::sandbox
