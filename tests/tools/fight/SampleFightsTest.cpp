#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "tests/support/content/TestContent.h"
#include "tools/fight/FightPlayer.h"

// Every unit of the sample world, played on the simulator: its spells' rows must make sense to it,
// or the unit stands idle, or the fight fails.

namespace pelor::fight {
namespace {

using ::testing::IsEmpty;

struct Fight {
  std::vector<int> heroes;
  std::vector<int> monsters;
};

/// Heroes of level 30 who know all their spells and start with a full ultimate, against monsters
/// whose bosses start with theirs; the player lets them all fight by themselves.
std::string fightFile(const Fight& fight) {
  std::string heroes;
  for (const int hero : fight.heroes) {
    heroes += fmt::format(
        R"({}{{"roleId": {}, "level": 30, "StarLevel": 3, "QualityLevel": 3,
            "spellLevels": [10, 10, 10, 10], "HpRate": 10000, "Mp": 1000,
            "props": [0, 30, 30, 30, 150, 900, 10, 30, 10, 30, 20, 0, 60, 0, 0, 0, 0, 0, 0, 0,
                      1800, 0]}})",
        heroes.empty() ? "" : ",", hero);
  }
  std::string monsters;
  for (const int monster : fight.monsters) {
    monsters += fmt::format(R"({}{{"RoleId": {}, "HpRate": 10000, "Mp": 1000}})",
                            monsters.empty() ? "" : ",", monster);
  }
  return fmt::format(R"({{"CombatType": 1, "levelType": 0, "dungeonId": 0, "levelId": 0,
      "randomSeed": 20261228, "isServerCombat": false, "isSendServer": false,
      "attackRoles": [{}], "defendRoles": [], "defendDyncRoles": [{}], "expeditionMonsters": [],
      "startDelay": 0, "waveGap": 0,
      "inputs": [{{"at": 0, "request": "CombatEscrow", "args": [1]}}]}})",
                     heroes, monsters);
}

/// The ids of the roles that entered and of the spells that they began to cast.
struct Seen {
  std::set<int> roles;
  std::set<int> spells;
};

void readTrace(const std::string& trace, Seen& seen) {
  std::istringstream lines(trace);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string time;
    std::string name;
    words >> time >> name;
    if (name == "SpellCastStart" || name == "SpellCastSuccess") {
      int caster = 0;
      int spell = 0;
      words >> caster >> spell;
      seen.spells.insert(spell);
    }
    // A unit record reads {unit,summoner,role,...}, one for each unit that enters.
    for (auto at = line.find('{'); at != std::string::npos; at = line.find('{', at + 1)) {
      int unit = 0;
      int summoner = 0;
      int role = 0;
      char comma = 0;
      std::istringstream record(line.substr(at + 1));
      if (record >> unit >> comma >> summoner >> comma >> role) seen.roles.insert(role);
    }
  }
}

TEST(SampleFights, EveryUnitCastsEachOfItsSpells) {
  test::TestContent content;
  const std::vector<Fight> fights = {
      {{101, 102, 103, 104, 105}, {6301, 6302, 6303, 6304, 6305}},
      {{106, 107, 108, 109, 110}, {6306, 6307, 6308, 6351, 6352}},
      {{111, 112, 101, 105, 109}, {6353, 6354, 6302, 6303, 6304}},
  };
  Seen seen;
  for (const Fight& fight : fights) readTrace(traceOf(FightFile::parse(fightFile(fight))), seen);

  std::vector<std::string> idle;
  for (const int role : seen.roles) {
    const auto row = SheetRoleData::findByPK(role);
    if (!row) continue;
    for (const int id : {row->Spell1, row->Spell2, row->Spell3, row->Spell5}) {
      const auto spell = SheetSpellData::findByPK(id);
      if (spell && spell->UseType != 0 && !seen.spells.contains(id)) {
        idle.push_back(fmt::format("{} {}", row->Name, spell->Name));
      }
    }
  }
  EXPECT_THAT(idle, IsEmpty());
  // Both summons came: the warlock's hound and the warden's dead.
  EXPECT_TRUE(seen.roles.contains(8110));
  EXPECT_TRUE(std::ranges::any_of(seen.roles, [](int role) { return role > 6600 && role < 6700; }));
}

}  // namespace
}  // namespace pelor::fight
