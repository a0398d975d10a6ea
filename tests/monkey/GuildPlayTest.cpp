#include <cstdint>
#include <cstdio>

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "game/data/Lang.h"
#include "tests/support/monkey/Monkey.h"
#include "tools/sandbox/game/GameServer.h"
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

/// From the hall by taps: the menu, if it is closed, and its guild slot. A step that does not come
/// leaves play to start where it is.
void walkToTheGuild(Journey& journey) {
  journey.wait(0.5);
  tapPicture(journey, "hall/menu2");
  journey.wait(0.5);
  tapPicture(journey, "hall/8");
  journey.wait(1);
}

/// From the hall to the race window: the guild, then its race button, with the sign-up open for an
/// hour on odd seeds, and the guilds on their way for an hour on even ones. A step that does not
/// come leaves play to start where it is.
void walkToTheRace(Journey& journey, std::uint64_t seed) {
  // After the player has left the game there is nobody whose race to open.
  if (!journey.sandbox.game->visits().empty())
    journey.sandbox.game->act("race.phase", {seed % 2 == 1 ? "1" : "2", "60"});
  walkToTheGuild(journey);
  for (const auto& button : findAll<GameButton>(journey.stage.get())) {
    if (button->label() != Lang::ZMBBtn()) continue;
    journey.stage.tap(button);
    journey.wait(1);
    return;
  }
}

/// From the hall to the guild's dungeons: the guild, then its dungeon button, with registration
/// open. A step that does not come leaves play to start where it is.
void walkToTheDungeons(Journey& journey, std::uint64_t /*seed*/) {
  // A player who has left the game, or has come back as a new character of no guild, has no
  // dungeons to open.
  try {
    if (!journey.sandbox.game->visits().empty())
      journey.sandbox.game->act("guilddungeon.phase", {"1"});
  } catch (const Error&) {
  }
  walkToTheGuild(journey);
  for (const auto& button : findAll<GameButton>(journey.stage.get())) {
    if (button->label() != Lang::Dungon()) continue;
    journey.stage.tap(button);
    journey.wait(1);
    return;
  }
}

void walkToTheGuildOf(Journey& journey, std::uint64_t /*seed*/) {
  walkToTheGuild(journey);
}

void playAtTheGuild(bool newcomer, bool hostile, const char* suite,
                    void (*walk)(Journey&, std::uint64_t) = walkToTheGuildOf) {
  const int actions = Monkey::actionsFromEnvironment(150);
  for (const std::uint64_t seed : Monkey::seedsFromEnvironment({1, 2})) {
    Journey journey;
    if (hostile) {
      journey.sandbox.game->hostile = sandbox::HostileMode{.seed = seed, .spareFirstEntry = true};
    }
    Monkey monkey(journey, {.seed = seed,
                            .actions = actions,
                            .newcomer = newcomer,
                            .allowsFault = hostile ? faultAServerMayCause : nullptr,
                            .wayOutEvery = 40,
                            .suite = suite,
                            .startAt = [&journey, walk, seed] { walk(journey, seed); }});
    monkey.run();
    if (hostile) std::fprintf(stderr, "%zu faults allowed\n", monkey.faults().size());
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

/// Random play that starts at the guild race of the veteran's guild, during its sign-up or its run:
/// the map, the drawer and its stakes, the muster and its inspirings, the rules; the guilds on
/// their way, their fights and falls, and the race's end.
class GuildRacePlay : public testing::Test {};
class HostileGuildRacePlay : public testing::Test {};

TEST_F(GuildRacePlay, StartsAtTheRaceAndFindsNoFaultAndAlwaysAWayBack) {
  playAtTheGuild(false, false, "GuildRacePlay", walkToTheRace);
}

TEST_F(HostileGuildRacePlay, StartsAtTheRaceAndSurvivesAndAlwaysFindsAWayBack) {
  playAtTheGuild(false, true, "HostileGuildRacePlay", walkToTheRace);
}

/// Random play that starts at the dungeons of the veteran's guild while registration is open: the
/// cells and their tooltips, registration through the formation, recall, inspiration.
class GuildDungeonPlay : public testing::Test {};
class HostileGuildDungeonPlay : public testing::Test {};

TEST_F(GuildDungeonPlay, StartsAtTheDungeonsAndFindsNoFaultAndAlwaysAWayBack) {
  playAtTheGuild(false, false, "GuildDungeonPlay", walkToTheDungeons);
}

TEST_F(HostileGuildDungeonPlay, StartsAtTheDungeonsAndSurvivesAndAlwaysFindsAWayBack) {
  playAtTheGuild(false, true, "HostileGuildDungeonPlay", walkToTheDungeons);
}

const auto nameOf = [](const testing::TestParamInfo<bool>& info) {
  return info.param ? "Newcomer" : "Veteran";
};
INSTANTIATE_TEST_SUITE_P(As, GuildPlay, testing::Bool(), nameOf);
INSTANTIATE_TEST_SUITE_P(As, HostileGuildPlay, testing::Bool(), nameOf);

}  // namespace
}  // namespace pelor::test
