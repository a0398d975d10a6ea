/*
 * Tours the arena and the team ladder: the hall, the layers behind it, and their pop-ups. The
 * PvpTour fixture registers the three windows, enters a veteran player, and can open the arena
 * with its first request answered or fill both logs. A test then sets what is special to it, shows
 * the layer or pane, and takes a picture. Pushes come before the window that shows them, while
 * replies come after the window or pane that asks for them.
 */
#include "game/data/Enums.h"
#include "game/data/WindowIds.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/LadderMessageDB.h"
#include "game/records/LadderPlayerTeam.h"
#include "game/records/LadderTeam.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/pvp/ArenaLayer.h"
#include "ui/pvp/ArenaLogPane.h"
#include "ui/pvp/ArenaRankPane.h"
#include "ui/pvp/ArenaRulePane.h"
#include "ui/pvp/DefendDetailPane.h"
#include "ui/pvp/EnterLayer.h"
#include "ui/pvp/HistoryTopScore.h"
#include "ui/pvp/LadderRankPane.h"
#include "ui/pvp/LadderRewardPane.h"
#include "ui/pvp/LadderteamLayer.h"
#include "ui/pvp/LadderteamLevelUp.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::pvp::ArenaLayer;

// Makes an opponent whose figures follow from the rank, so that rows differ and yet repeat from
// run to run. Rank 9 gives level 40 + 9 % 7 = 42, RoleId 9 % 2 = 1 and CombatPower 24000 - 2700 =
// 21300. A better rank brings more power.
Ref<ArenaPlayerDB> rival(int rank, const std::string& name, std::uint64_t id) {
  const auto record = make<ArenaPlayerDB>();
  record->Id = EntityId(id);
  record->Name = name;
  record->Rank = rank;
  record->Level = 40 + rank % 7;
  record->RoleId = rank % 2;
  record->CombatPower = 24000 - 300 * rank;
  return record;
}

/// The arena and its pop-ups, with the sample world's rows.
class PvpTour : public Tour {
 protected:
  // The windows are opened by id, so the layers behind the ids are registered before a test body
  // runs.
  PvpTour() {
    WindowTable::provide<ui::pvp::EnterLayer>(WindowIds::WINDOW_ENTERLAYER);
    WindowTable::provide<ArenaLayer>(WindowIds::WINDOW_ARENALAYER);
    WindowTable::provide<ui::pvp::LadderteamLayer>(WindowIds::WINDOW_LADDERTEAMLAYER);
  }

  // Enters a level 65 player with three heroes. The times argument sets ArenaCombatTime, and a
  // test passes 0 for a player with no fights left. The record is filled before enter() takes it,
  // so the screens start from these values.
  void enterVeteran(int times = 4) {
    const auto record = newPlayer();
    record->Level = 65;
    record->ArenaCombatTime = times;
    record->ArenaHighestRank = 9;
    record->Gold = 900;
    // A player who has fought in the arena holds a defence.
    record->CombatConfig.resize(Enums::CombatConfigType_ArenaDefend + 1);
    // The list was sized to the defence's index plus one just above, which makes this slot the
    // last one and the write below valid.
    const auto defence = make<CombatConfigDB>();
    // A line-up has five places; the zeros leave the last two empty.
    defence->EnabledRoles = {brannoc, maelis, tavi, 0, 0};
    record->CombatConfig[Enums::CombatConfigType_ArenaDefend] = defence;
    enter(record, {sampleHero(brannoc, 60, 4, 5), sampleHero(maelis, 58, 3, 4),
                   sampleHero(tavi, 55, 2, 3)});
  }

  // Fills both logs whichever one is shown; type is handed to the pane alone and chooses between
  // them. The messages are pushed before the arena opens and the pane is made last, so it finds
  // them in place.
  void showLogs(int type) {
    enterVeteran();
    RecordList<ArenaMessageDB> log;
    for (int i = 0; i < 3; ++i) {
      const auto entry = log.emplace_back(make<ArenaMessageDB>());
      // The middle entry differs from its neighbours in result, name, portrait and id, so the log
      // shows both outcomes. Entries 0, 1 and 2 have ranks 12, 11 and 10 and lie one, two and
      // three hours back, newest first.
      entry->CombatResult = i == 1 ? 2 : 1;
      entry->PlayerId = EntityId(i == 1 ? 0x10001 : 0x10002);
      entry->Name = i == 1 ? "Odalys" : "Bertrand";
      entry->RoleId = i == 1 ? 1 : 0;
      entry->Level = 44;
      entry->Score = 21000;
      entry->Rank = 12 - i;
      entry->Time = now() - 3600 * (i + 1);
    }
    server.push().InitArenaMessages(log);
    const auto ladder = make<LadderMessageDB>();
    ladder->CombatResult = 1;
    ladder->PlayerId = EntityId(0x10001);
    ladder->Name = "Odalys";
    ladder->RoleId = 1;
    ladder->Level = 52;
    ladder->Score = 23400;
    ladder->TeamIndex = 1;
    ladder->LadderScore = 1215;
    ladder->Time = now() - 600;
    server.push().InitLadderMessages({ladder});
    openArena();
    windows()->popUp(make<ui::pvp::ArenaLogPane>(type));
    advance(1);
  }

  // Opens the arena with the hall's window id passed along in the third argument, then answers the
  // request for its rivals. The half second lets the layer come up before its request is taken,
  // and the longer wait lets the rows settle before a picture. One rival has id 0, unlike the two
  // others.
  void openArena() {
    windows()->open(WindowIds::WINDOW_ARENALAYER, {}, {{WindowIds::WINDOW_ENTERLAYER}});
    advance(0.5);
    server.take<request::RequestArenaInfo>().reply(
        12, RecordList<ArenaPlayerDB>{rival(9, "Odalys", 0x10001), rival(10, "Sparring Knight", 0),
                                      rival(11, "Bertrand of the Long Road", 0x10002)});
    advance(1.5);
  }
};

TEST_P(PvpTour, Hall) {
  enterVeteran();
  windows()->open(WindowIds::WINDOW_ENTERLAYER);
  advance(1);
  picture("pvp-hall");
}

TEST_P(PvpTour, ArenaWithFightsLeft) {
  enterVeteran();
  openArena();
  picture("pvp-arena");
}

TEST_P(PvpTour, ArenaWithoutFights) {
  enterVeteran(0);
  openArena();
  picture("pvp-arena-no-fights");
  // The wait line says when the fights come back as a sentence.
  const auto arena = findAll<ArenaLayer>(frame).front();
  // Only the end of the line is checked, which leaves the wording before the hour free to change.
  EXPECT_THAT(arena->waitLine()->text(), testing::EndsWith(" at 4:00: Refresh"));
}

TEST_P(PvpTour, ArenaWaiting) {
  enterVeteran();
  // The next fight lies five minutes ahead, and the push comes before the arena opens, so its
  // first picture already shows the wait.
  server.push().UpdateArenaCombatInterval(now() + 300);
  openArena();
  picture("pvp-arena-waiting");
}

TEST_P(PvpTour, Defence) {
  enterVeteran();
  openArena();
  RecordList<FormationRoleData> lineUp;
  // The 0 gets a record too, so the list keeps five entries and the heroes after the gap keep
  // their places. One hero stands twice to fill the fifth. Maelis alone is awakened.
  for (const int id : {brannoc, 0, maelis, tavi, brannoc}) {
    const auto entry = lineUp.emplace_back(make<FormationRoleData>());
    entry->RoleId = id;
    entry->Level = 50;
    entry->StarLevel = 3;
    entry->Quality = 4;
    entry->IsAwaken = id == maelis ? 1 : 0;
  }
  windows()->toopTip(make<ui::pvp::DefendDetailPane>(rival(9, "Odalys", 0x10001), lineUp));
  advance(1);
  picture("pvp-defence");
}

TEST_P(PvpTour, Ranking) {
  enterVeteran();
  openArena();
  windows()->popUp(make<ui::pvp::ArenaRankPane>());
  advance(0.5);
  RecordList<ArenaPlayerDB> ranks;
  for (int rank = 1; rank <= 6; ++rank)
    ranks.push_back(rival(rank, "Champion " + std::to_string(rank), 0x20000 + rank));
  // The loop starts at rank 1, so index 3 holds rank 4. With the player's own id, that row becomes
  // the player's among the champions.
  ranks[3]->Id = player()->entityId;
  server.take<request::RequestArenaRanks>().reply(ranks);
  advance(1);
  picture("pvp-ranking");
}

TEST_P(PvpTour, Rules) {
  enterVeteran();
  openArena();
  windows()->popUp(make<ui::pvp::ArenaRulePane>(12));
  advance(1);
  picture("pvp-rules");
}

TEST_P(PvpTour, ArenaLog) {
  showLogs(ui::pvp::ArenaLogPane::ArenaLog);
  picture("pvp-arena-log");
}

TEST_P(PvpTour, LadderLog) {
  showLogs(ui::pvp::ArenaLogPane::LadderLog);
  picture("pvp-ladder-log");
}

TEST_P(PvpTour, BestRank) {
  enterVeteran();
  windows()->popUp(make<ui::pvp::HistoryTopScore>(40, 57, 300));
  advance(2);
  picture("pvp-best-rank");
}

TEST_P(PvpTour, Ladder) {
  enterVeteran();
  RecordList<LadderTeam> teams;
  for (int i = 0; i < 2; ++i) {
    // The two teams differ in each figure. The first has 1215 points, a streak of 2 and no next
    // fight time; the second has 1530 points, a streak of 1 and a fight 45 seconds ahead.
    const auto team = teams.emplace_back(make<LadderTeam>());
    team->TeamIndex = i;
    team->LadderScore = i == 0 ? 1215 : 1530;
    team->winningStreak = 2 - i;
    team->Times = 4 - i;
    team->NetxCombatTime = i == 1 ? now() + 45 : 0;
    team->Roles = {brannoc, maelis, tavi};
  }
  // This is written straight to the player's record, after enter() has made it and before the
  // layer reads it.
  player()->LadderTeamList = teams;
  // Thirty hours ahead, so the time left runs to more than a day.
  server.push().GrantLadderRewardTime(now() + 30 * 3600);
  windows()->open(WindowIds::WINDOW_LADDERTEAMLAYER);
  advance(1.5);
  picture("pvp-ladder");
}

TEST_P(PvpTour, LadderTiers) {
  enterVeteran();
  windows()->popUp(make<ui::pvp::LadderRewardPane>());
  advance(1);
  picture("pvp-ladder-tiers");
}

TEST_P(PvpTour, LadderRanking) {
  enterVeteran();
  windows()->popUp(make<ui::pvp::LadderRankPane>());
  advance(0.5);
  RecordList<LadderPlayerTeam> lines;
  for (int i = 0; i < 5; ++i) {
    const auto line = lines.emplace_back(make<LadderPlayerTeam>());
    // The line's player and Team are made here before their fields are written. For i = 4 the row
    // is "Climber 5" at level 56, with TeamIndex 1, LadderScore 2100 - 880 = 1220, a streak of 2
    // and CombatScore 32000, so scores fall down the list.
    line->player = make<PlayerIdDB>();
    line->player->Id = EntityId(0x30000 + i);
    line->player->Name = "Climber " + std::to_string(i + 1);
    line->player->Level = 60 - i;
    line->player->RoleId = i % 2;
    line->Team = make<LadderTeam>();
    line->Team->TeamIndex = i % 3;
    line->Team->LadderScore = 2100 - 220 * i;
    line->Team->winningStreak = 3 - i % 3;
    line->CombatScore = 40000 - 2000 * i;
  }
  server.take<request::RequestLadderRanks>().reply(0, lines);
  advance(1);
  picture("pvp-ladder-ranking");
}

TEST_P(PvpTour, TierUp) {
  enterVeteran();
  // This pop-up is raised by its own static call rather than through windows().
  ui::pvp::LadderteamLevelUp::show(2);
  advance(0.6);
  picture("pvp-tier-up");
}

}  // namespace

// Each test runs twice, once with each value, and gets a fresh fixture for each run.
INSTANTIATE_TEST_SUITE_P(Screens, PvpTour, testing::Values(450, 600));

}  // namespace pelor::test
