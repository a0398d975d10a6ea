#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/pvp/LadderteamCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

/// Taps the first button that shows the picture, if one does.
bool tapPicture(Journey& journey, std::string_view path) {
  for (const auto& button : findAll<GameImageButton>(journey.stage.get())) {
    if (button->url() != path) continue;
    journey.stage.tap(button);
    journey.wait(0.3);
    return true;
  }
  return false;
}

/// From the hall by taps: the arena's strip button and, in the PvP hall, the arena or the ladder.
/// A step that does not come leaves play to start where it is.
void walkToPvp(Journey& journey, const char* picture) {
  journey.wait(0.5);
  if (!tapPicture(journey, "hall/102")) return;
  journey.wait(0.8);
  tapPicture(journey, picture);
  journey.wait(1);
}

/// On the ladder: five heroes that no ladder team holds grow to its level, and the line-up of a new
/// team opens with them in it and starts, for play to confirm or turn down. A step that does not
/// come leaves play there.
void lineUpANewLadderTeam(Journey& journey) {
  if (!journey.isInGame()) return;
  const auto teamed = Global::dataMgr()->player()->ladderTeamIdList();
  std::vector<int> five;
  try {
    for (const auto& hero : Global::roleMgr()->rolesList()) {
      if (five.size() == 5) break;
      if (std::ranges::count(teamed, hero->RoleId.value()) > 0) continue;
      five.push_back(hero->RoleId);
      journey.sandbox.game->act("heroes.set", {std::to_string(hero->RoleId.value()), "50",
                                               std::to_string(hero->StarLevel.value()), "0",
                                               std::to_string(hero->QualityLevel.value())});
    }
  } catch (const std::exception&) {
    return;
  }
  journey.wait(1);
  Ref<GameButton> newTeam;
  for (const auto& row : findAll<ui::pvp::LadderteamCell>(journey.stage.get())) {
    if (row->newTeamButton()) newTeam = row->newTeamButton();
  }
  if (!newTeam) return;
  journey.stage.tap(newTeam);
  journey.wait(1);
  for (const auto& cell : findAll<ui::formation::RoleIconCell>(journey.stage.get())) {
    if (!cell->item() || std::ranges::count(five, cell->item()->roleId()) == 0) continue;
    journey.stage.tap(cell);
    journey.wait(0.3);
  }
  tapPicture(journey, "combatui/start_combat");
  journey.wait(0.5);
}

/// The arena on odd seeds, the ladder on even ones; on every fourth seed play starts in the
/// line-up of a new ladder team.
void playOnPvp(bool newcomer, bool hostile, const char* suite) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    const char* picture = seed % 2 == 1 ? "images/arena" : "images/ladderteam";
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, picture, seed] {
                              walkToPvp(journey, picture);
                              if (seed % 4 == 0) lineUpANewLadderTeam(journey);
                            }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
  }
}

/// Random play that starts in the arena or on the ladder: the rivals and their defences, the
/// purchases and the skipped waits, the ranking, the rules, the logs and their replays, the teams
/// and their fights. The hostile suite plays them against a sandbox that misbehaves from the
/// first entry on.
class PvpPlay : public testing::TestWithParam<bool> {};
class HostilePvpPlay : public testing::TestWithParam<bool> {};

TEST_P(PvpPlay, StartsInTheArenaOrOnTheLadderAndFindsNoFaultAndAlwaysAWayBack) {
  playOnPvp(GetParam(), false, "PvpPlay");
}

TEST_P(HostilePvpPlay, StartsInTheArenaOrOnTheLadderAndSurvivesAndAlwaysFindsAWayBack) {
  playOnPvp(GetParam(), true, "HostilePvpPlay");
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, PvpPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostilePvpPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
