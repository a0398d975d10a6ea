#include <cstdint>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/records/Player.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/windows/WindowManager.h"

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

/// From the hall by taps: the menu, if it is closed, and its guild slot. A step that does not come
/// leaves play to start where it is.
void walkToTheGuild(Journey& journey) {
  journey.wait(0.5);
  tapPicture(journey, "hall/menu2");
  journey.wait(0.5);
  tapPicture(journey, "hall/8");
  journey.wait(1);
}

/// A newcomer of no guild joins one by taps: it applies from the guild list to the first guild
/// that takes the application, whose chairman (the sandbox) then takes it in, and the guild window
/// follows. A step that does not come leaves the player where it is.
void joinAGuild(Journey& journey) {
  if (!journey.isInGame() || !journey.player()->GuildId.isEmpty()) return;
  walkToTheGuild(journey);
  if (!Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_GUILDLIST_LAYER)) return;
  for (const auto& button : findAll<GameButton>(journey.stage.get())) {
    if (button->label() != Lang::Apply() || !button->isEnabled() || !button->isOnStage()) continue;
    journey.stage.tap(button);
    journey.wait(1);
    // A full guild refuses, and the next is asked.
    if (button->label() == Lang::Cancel_Apply()) break;
  }
  try {
    journey.sandbox.game->act("guild.accept");
  } catch (const Error&) {
    return;
  }
  journey.wait(1.5);
}

/// From the hall, or from the guild window that joining opens, to a button of the guild window.
void tapInTheGuild(Journey& journey, const std::string& label) {
  if (!Global::windowMgr()->windowIsOpen(WindowIds::WINDOW_GUILD_LAYER)) walkToTheGuild(journey);
  for (const auto& button : findAll<GameButton>(journey.stage.get())) {
    if (button->label() != label) continue;
    journey.stage.tap(button);
    journey.wait(1);
    return;
  }
}

/// From the hall to the race window: a newcomer joins a guild first; then the guild, then its race
/// button, with the sign-up open for an hour on odd seeds, and the guilds on their way for an hour
/// on even ones. A step that does not come leaves play to start where it is.
void walkToTheRace(Journey& journey, std::uint64_t seed) {
  // After the player has left the game there is nobody whose race to open.
  if (journey.sandbox.game->visits().empty()) return;
  joinAGuild(journey);
  journey.sandbox.game->act("race.phase", {seed % 2 == 1 ? "1" : "2", "60"});
  tapInTheGuild(journey, Lang::ZMBBtn());
}

/// From the hall to the guild's dungeons: a newcomer joins a guild first; then the guild, then its
/// dungeon button, with registration open. A step that does not come leaves play to start where it
/// is.
void walkToTheDungeons(Journey& journey, std::uint64_t /*seed*/) {
  if (journey.sandbox.game->visits().empty()) return;
  joinAGuild(journey);
  // A player of no guild, as one who has left it, has no dungeons to open.
  try {
    journey.sandbox.game->act("guilddungeon.phase", {"1"});
  } catch (const Error&) {
  }
  tapInTheGuild(journey, Lang::Dungon());
}

void walkToTheGuildOf(Journey& journey, std::uint64_t /*seed*/) {
  walkToTheGuild(journey);
}

/// Plays a suite over the seeds. `window`, when given, is the window that the walk must reach at
/// least once in each run against a sandbox that does not misbehave.
void playAtTheGuild(bool newcomer, bool hostile, const char* suite,
                    void (*walk)(Journey&, std::uint64_t) = walkToTheGuildOf, int window = 0) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            // The newcomers of the guild's modes start in the town, past the guide.
                            .guided = window == 0,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, walk, seed] { walk(journey, seed); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
    if (window != 0 && !hostile) {
      EXPECT_TRUE(monkey.reachedAtStart().hasWindow(window)) << "seed " << seed;
    }
  }
}

/// Random play that starts at the guild: a newcomer at the list, with its pages, search and
/// founding; the veteran in the guild window, with its members' menu, the leaders' menu, the
/// applications, the notice and the gift bags. The hostile suite plays them against a sandbox
/// that misbehaves from the first entry on.
class GuildPlay : public testing::TestWithParam<bool> {};
class HostileGuildPlay : public testing::TestWithParam<bool> {};

TEST_P(GuildPlay, StartsAtTheGuildAndFindsNoFaultAndAlwaysAWayBack) {
  playAtTheGuild(GetParam(), false, "GuildPlay");
}

TEST_P(HostileGuildPlay, StartsAtTheGuildAndSurvivesAndAlwaysFindsAWayBack) {
  playAtTheGuild(GetParam(), true, "HostileGuildPlay");
}

/// Random play that starts at the guild race, during its sign-up or its run: the map, the drawer
/// and its stakes, the muster and its inspirings, the rules; the guilds on their way, their fights
/// and falls, and the race's end. The veteran races with its own guild; a newcomer joins one first.
class GuildRacePlay : public testing::TestWithParam<bool> {};
class HostileGuildRacePlay : public testing::TestWithParam<bool> {};

TEST_P(GuildRacePlay, StartsAtTheRaceAndFindsNoFaultAndAlwaysAWayBack) {
  playAtTheGuild(GetParam(), false, "GuildRacePlay", walkToTheRace, WindowIds::WINDOW_ZMGLAYER);
}

TEST_P(HostileGuildRacePlay, StartsAtTheRaceAndSurvivesAndAlwaysFindsAWayBack) {
  playAtTheGuild(GetParam(), true, "HostileGuildRacePlay", walkToTheRace,
                 WindowIds::WINDOW_ZMGLAYER);
}

/// Random play that starts at the guild's dungeons while registration is open: the cells and their
/// tooltips, registration through the formation, recall, inspiration. The veteran plays its own
/// guild's; a newcomer joins a guild first.
class GuildDungeonPlay : public testing::TestWithParam<bool> {};
class HostileGuildDungeonPlay : public testing::TestWithParam<bool> {};

TEST_P(GuildDungeonPlay, StartsAtTheDungeonsAndFindsNoFaultAndAlwaysAWayBack) {
  playAtTheGuild(GetParam(), false, "GuildDungeonPlay", walkToTheDungeons,
                 WindowIds::WINDOW_GUILDCOMBATLAYER);
}

TEST_P(HostileGuildDungeonPlay, StartsAtTheDungeonsAndSurvivesAndAlwaysFindsAWayBack) {
  playAtTheGuild(GetParam(), true, "HostileGuildDungeonPlay", walkToTheDungeons,
                 WindowIds::WINDOW_GUILDCOMBATLAYER);
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, GuildPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileGuildPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, GuildRacePlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileGuildRacePlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, GuildDungeonPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileGuildDungeonPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
