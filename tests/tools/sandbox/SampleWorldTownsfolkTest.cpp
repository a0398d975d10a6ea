#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <ranges>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/data/CombinedName.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetMineralInfoData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/MineralMessageDB.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "tests/tools/sandbox/SampleWorldTest.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/Mines.h"
#include "tools/sandbox/game/features/MinesField.h"

namespace pelor::sandbox {
namespace {

// A name is taken whatever its capitals: a newcomer called "rowan" would be read as the townsperson
// Rowan who chairs the guild, in chat and in the guild's lists.
TEST_F(SampleWorldTest, ANewcomerCannotTakeANameThatDiffersFromAnotherOnlyInCapitals) {
  SandboxClient client;
  client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::newServer;
  client.visit->account = "newcomer";
  serveSession(*client.visit);
  constexpr int taken = 1;
  for (const auto& [name, code] : {std::pair{"rowan", taken},  // a townsperson
                                   {"ROWAN", taken},
                                   {"aldric", taken},  // the veteran, of another realm
                                   {"hale", taken},    // Recruiter Hale, a figure of the town
                                   {"Rowanna", 0}}) {
    int result = -100;
    client.rpc->CreatPlayer(name, 0).callback(client.owner, [&](int got) { result = got; });
    client.flush();
    EXPECT_EQ(result, code) << name;
  }
  EXPECT_EQ(client.player().Name, "Rowanna");
}

// The players whom the town shows go by names of their own: none is named as a townsperson is, and
// the arena's best ranks are held by twenty players of twenty names.
TEST_F(SampleWorldTest, ThePlayersOfTheTownGoByNamesOfTheirOwn) {
  std::set<std::string> townspeople;
  for (const auto& npc : SheetNPCData::getDatas()) {
    std::istringstream words(npc->Name);
    for (std::string word; words >> word;) townspeople.insert(word);
  }
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  serveTurntable(*client.visit);
  std::vector<std::string> players;
  for (const auto& folk : cityPlayers(World::veteranServer)) players.push_back(folk->Name);
  client.rpc->RequestTurntableRanks().callback(
      client.owner, [&](int, const RecordList<TurntablePlayerRankDB>& ranked) {
        for (const auto& spinner : ranked) players.push_back(spinner->Name);
      });
  client.flush();
  ASSERT_GT(players.size(), cityPlayers(World::veteranServer).size());
  for (const auto& name : players) EXPECT_EQ(townspeople.count(name), 0u) << name;

  std::set<std::string> holders;
  for (int rank = 1; rank <= 20; ++rank) {
    const auto holder = arenaHolder(*client.visit, rank);
    EXPECT_TRUE(holders.insert(holder->Name).second) << holder->Name << " at rank " << rank;
  }
  // No two ranks of the sixty are held by players of one name, and a robot's portrait shows the
  // hero its name says, the knight's or the witch's, at every rank.
  std::map<std::string, int> faces{{"Knight", 0}, {"Mage", 1}};
  std::map<std::string, int> ranks;
  for (int rank = 1; rank <= 60; ++rank) {
    const auto holder = arenaHolder(*client.visit, rank);
    const auto [held, fresh] = ranks.emplace(holder->Name, rank);
    EXPECT_TRUE(fresh) << holder->Name << " at ranks " << held->second << " and " << rank;
    if (!holder->Id.isEmpty()) continue;
    const std::string kind = holder->Name.substr(holder->Name.rfind(' ') + 1);
    const auto [face, first] = faces.emplace(kind, holder->RoleId);
    EXPECT_EQ(holder->RoleId, face->second) << holder->Name << " at rank " << rank;
  }
  EXPECT_EQ(faces.size(), 11u);
}

// The veteran's guild offers the heroes that the townsfolk have stationed in its camp, and each
// fights with the score that its card gives the line-up, and that the camp's view gave it before.
TEST_F(SampleWorldTest, TheVeteranHiresTheTownsfolksHeroesWhoFightAsTheirScoresSay) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  client.player().Money = 100'000;
  std::vector<int> campScores;
  for (const auto& mercenary : guildOf(*client.visit)->mercenaries)
    campScores.push_back(mercenary->role->CombatScore);
  RecordList<GuildMercenaryDB> offered;
  client.rpc->RequestCombatMercenaryList().callback(
      client.owner, [&](int, const RecordList<GuildMercenaryDB>& list) { offered = list; });
  client.flush();
  ASSERT_EQ(offered.size(), 3u);
  for (std::size_t i = 0; i < offered.size(); ++i) {
    EXPECT_EQ(offered[i]->role->CombatScore, campScores[i]) << "the camp's view shows it the same";
  }
  // The line-up leaves a place for the mercenary, as the client saves it.
  auto lineUp = savedLineUp(*client.visit, Enums::CombatConfigType_Level);
  ASSERT_EQ(lineUp.size(), 5u);
  lineUp.back() = 0;
  client.player().CombatConfig[Enums::CombatConfigType_Level]->EnabledRoles.assign(lineUp.begin(),
                                                                                   lineUp.end());
  for (const auto& mercenary : offered) {
    SCOPED_TRACE(mercenary->playerName);
    // A hero of the line-up is not hired beside itself.
    const bool inLineUp = std::ranges::count(lineUp, mercenary->role->RoleId.value()) > 0;
    int code = -100;
    RecordList<CombatRoleDB> roster;
    client.rpc->RequestLocalDungeonCombat(5, mercenary->playerId, mercenary->role->RoleId)
        .callback(client.owner,
                  [&](int result, const RecordList<CombatRoleDB>& roles, const auto&, const auto&) {
                    code = result;
                    roster = roles;
                  });
    client.flush();
    EXPECT_EQ(code, inLineUp ? refused : 0);
    if (inLineUp) continue;
    ASSERT_FALSE(roster.empty());
    EXPECT_EQ(roster.back()->roleId, mercenary->role->RoleId);
    EXPECT_GT(mercenary->role->CombatScore, 0);
    EXPECT_EQ(combatScore(*roster.back()), mercenary->role->CombatScore);
  }
}

// A townsperson's hero in the camp stands where its owner's level has raised it: one of a higher
// level than the veteran's own of the same kind adds more to a line-up than the veteran's does.
TEST_F(SampleWorldTest, ACampHeroOfAHigherLevelScoresAboveTheVeteransOwnOfItsKind) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  const Character& veteran = *client.visit->character;
  int compared = 0;
  for (const auto& mercenary : guildOf(*client.visit)->mercenaries) {
    const auto own = std::ranges::find(veteran.roles, mercenary->role->RoleId.value(),
                                       [](const auto& role) { return role->RoleId.value(); });
    if (own == veteran.roles.end() || (*own)->Level >= mercenary->role->Level) continue;
    SCOPED_TRACE(mercenary->playerName + "'s hero " +
                 std::to_string(mercenary->role->RoleId.value()));
    EXPECT_GT(mercenary->role->CombatScore, combatScore(*own, veteran));
    ++compared;
  }
  EXPECT_GE(compared, 2) << "Isolde's Wrenna and Oswin's Morwen";
}

// The camp offers the veteran heroes that it does not field, so that its first hire is not refused
// for a hero that its line-up holds already: none of them stands in the campaign's line-up, and
// each sits out of all its other saved line-ups but one at most.
TEST_F(SampleWorldTest, TheCampOffersTheVeteranHeroesThatItDoesNotField) {
  const auto veteran = world.find(World::veteranServer, "veteran");
  ASSERT_TRUE(veteran);
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  const auto& camp = guildOf(*client.visit)->mercenaries;
  ASSERT_EQ(camp.size(), 3u);
  const auto& lineUps = veteran->player->CombatConfig;
  for (const auto& mercenary : camp) {
    const int roleId = mercenary->role->RoleId;
    SCOPED_TRACE(mercenary->playerName + "'s hero " + std::to_string(roleId));
    EXPECT_EQ(std::ranges::count(lineUps[Enums::CombatConfigType_Level]->EnabledRoles, roleId), 0);
    EXPECT_LE(std::ranges::count_if(lineUps,
                                    [&](const auto& lineUp) {
                                      return lineUp &&
                                             std::ranges::count(lineUp->EnabledRoles, roleId) > 0;
                                    }),
              1);
  }
}

// The townsfolk send heroes of a third of their level to the mines. The veteran's, of level 20,
// beat those of Thorne, of level 18, at 105, and of Jory, of level 3, who robs the veteran's mine;
// they fall to Ailsa's, of level 70, at 306.
TEST_F(SampleWorldTest, TheVeteranTakesAWeakTownspersonsMineAndCatchesItsThief) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  CppServerAPI& rpc = *client.rpc;
  std::vector<int> outcomes;
  rpc.handle_CombatEnd(client.owner, [&](int flag, const auto&, int) { outcomes.push_back(flag); });
  RecordList<MineralResDB> held;
  rpc.handle_UpdateSelfMineralInfo(client.owner,
                                   [&](const auto& mines, const auto&) { held = mines; });
  std::vector<std::string> prompts;
  rpc.handle_GamePrompt(client.owner, [&](int id, const std::vector<std::string>& words) {
    prompts.push_back(fmt::format("{} {}", id, fmt::join(words, ",")));
  });
  const std::vector<int> guards{101, 102, 103, 104, 105};
  const std::vector<int> others{106, 107, 108, 109, 110};
  for (const int mine : {306, 105}) {
    rpc.RequestOccupyMineralCombat(mine / 100, mine, others);
    rpc.LocalCombatEnd(won, 0, {}, {});
  }
  rpc.RequestBlockMineralCombat(1, 102, guards);
  rpc.LocalCombatEnd(lost, 0, {}, {});
  client.flush();
  EXPECT_EQ(outcomes, (std::vector<int>{lost, won, won}));
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0]->ID, 102);
  EXPECT_TRUE(held[0]->StealPlayer->PlayerInfo->Id.isEmpty());
  EXPECT_EQ(held[0]->SlavePlayer.size(), 2u) << "its slave, and the thief caught";
  // The holder hears of the slave it has won as it is back at the mines, not under the fight's
  // end.
  const auto& caught = *held[0]->SlavePlayer[1]->PlayerInfo;
  const std::string word =
      fmt::format("9525 {},Copper Seam", CombinedName::getPlayerName(caught.Id, caught.Name));
  EXPECT_THAT(prompts, testing::Not(testing::Contains(word)));
  rpc.GetSelfMineralInfo();
  client.flush();
  EXPECT_THAT(prompts, testing::Contains(word));
  prompts.clear();
  rpc.GetSelfMineralInfo();
  client.flush();
  EXPECT_THAT(prompts, testing::IsEmpty()) << "told once";
  EXPECT_EQ(held[1]->ID, 105);
  EXPECT_EQ(held[1]->OccupationPlayer->RoleInfo.size(), 5u);
}

// The mines' rules say what level each mine asks of its heroes. The townsfolk's bands that hold or
// rob a mine, whose heroes its holder's head shows, are of that level at least: a Goldfall mine
// held by heroes of level 2 gave the rules the lie. Nor do they stand above what their
// townsperson's level lets heroes rise to, which the mine shows beside them.
TEST_F(SampleWorldTest, TheTownsfolksBandsAtTheMinesAreOfTheLevelThatEachMineAsks) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "player");
  int bands = 0;
  int asking = 0;
  const auto check = [&](const MineralResDB& mine, const auto& band) {
    const auto row = SheetMineralInfoData::findByPK(mine.ID);
    const auto levels = SheetRoleLevelData::findByPK(band.PlayerInfo->Level);
    ASSERT_TRUE(row && levels);
    ++bands;
    if (row->LimitRoleLevel > 1) ++asking;
    for (const auto& hero : band.RoleInfo) {
      EXPECT_GE(hero->Level.value(), row->LimitRoleLevel) << "mine " << mine.ID.value();
      EXPECT_LE(hero->Level.value(), levels->PartnerLevel) << "mine " << mine.ID.value();
    }
  };
  for (int area = 1; area <= 3; ++area) {
    for (int page = 0; page < 3; ++page) {
      client.rpc->GetMineralInfoByIndex(area, page)
          .callback(client.owner, [&](int, const RecordList<MineralResDB>& mines) {
            for (const auto& mine : mines) {
              if (mine->State == 0) continue;
              check(*mine, *mine->OccupationPlayer);
              if (mine->StealPlayer && mine->StealPlayer->PlayerInfo &&
                  !mine->StealPlayer->PlayerInfo->Id.isEmpty())
                check(*mine, *mine->StealPlayer);
            }
          });
      client.flush();
    }
  }
  EXPECT_GT(bands, 10);
  EXPECT_GT(asking, 3) << "mines that ask more than any hero has";
}

// The guild lists a townsperson away as long as the town says, Bryn for three days. So none who
// is away holds or robs a mine claimed within the hours past, nor takes the player's mine, robs it,
// challenges the player's defence or opens a guild's cake meanwhile: Bryn took the veteran's mine
// minutes after the guild had shown him last seen three days ago.
TEST_F(SampleWorldTest, TheTownsfolkWhomTheGuildListsAsAwayTakeNoPartInTheWorldMeanwhile) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  std::set<std::string> actors;
  const auto acting = [&](const EntityId& id, const std::string& name) {
    if (!townsfolkAway(id)) return;  // the veteran, or no one
    actors.insert(name);
    EXPECT_EQ(townsfolkAway(id), 0) << name;
  };
  const auto lookAtTheMines = [&] {
    for (int area = 1; area <= 3; ++area) {
      for (int page = 0; page < 3; ++page) {
        client.rpc->GetMineralInfoByIndex(area, page)
            .callback(client.owner, [&](int, const RecordList<MineralResDB>& mines) {
              for (const auto& mine : mines) {
                if (mine->State == 0) continue;
                const auto& holder = *mine->OccupationPlayer->PlayerInfo;
                acting(holder.Id, holder.Name);
                const auto& thief = *mine->StealPlayer->PlayerInfo;
                acting(thief.Id, thief.Name);
              }
            });
        client.flush();
      }
    }
  };
  lookAtTheMines();
  // The veteran's mine, robbed already: its slave rises, a townsperson takes it, then robs the
  // next that the veteran claims.
  ASSERT_TRUE(townsfolkRevolt(*client.visit));
  ASSERT_TRUE(townsfolkTakeMine(*client.visit));
  RecordList<MineralMessageDB> log;
  client.rpc->RequestMineralMessage().callback(
      client.owner, [&](int, const RecordList<MineralMessageDB>& lines) { log = lines; });
  client.flush();
  ASSERT_FALSE(log.empty());
  for (const auto& line : log) acting(line->AtkId, line->AtkName);
  lookAtTheMines();
  for (int turn = 0; turn < 8; ++turn) townsfolkChallenge(*client.visit);
  for (const auto& line : client.visit->character->arena.messages)
    acting(line->PlayerId, line->Name);
  // Nor opens a guild's cake: the Fen Wolves' falls to one of theirs in the game, not S2.Corwen.
  for (const GuildHall& guild : guildsOf(client.world, World::veteranServer).guilds) {
    const auto opener = townspersonInTheGame(client.world, guild);
    ASSERT_TRUE(opener) << guild.name;
    acting(opener->Id, opener->Name);
  }
  EXPECT_GT(actors.size(), 5u);
}

// A world kept from before may still hold claims of those whom the guild lists as away, which
// renewed themselves as every townsperson's claim does: Bryn, last seen three days ago, would
// hold such a mine for good. As the claim runs out, one in the game takes the mine up.
TEST_F(SampleWorldTest, AClaimThatAKeptWorldHoldsForOneAwayPassesAtItsEndToOneInTheGame) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  const auto folk = cityPlayers(World::veteranServer);
  const auto bryn = std::ranges::find_if(folk, [](const auto& f) { return f->Name == "Bryn"; });
  ASSERT_NE(bryn, folk.end());
  ASSERT_GT(townsfolkAway((*bryn)->Id).value_or(0), 0);
  std::set<int> kept;
  for (const auto& mine : mineField(*client.visit).mines) {
    if (mine->State == 0 || !townsfolkAway(mine->OccupationPlayer->PlayerInfo->Id)) continue;
    mine->OccupationPlayer->PlayerInfo = mines::idOf(**bryn);
    kept.insert(mine->ID.value());
  }
  ASSERT_GT(kept.size(), 2u);
  client.world.advance(std::int64_t{4 * 3600 + 1} * 1000);
  std::set<int> seen;
  for (int area = 1; area <= 3; ++area) {
    for (int page = 0; page < 3; ++page) {
      client.rpc->GetMineralInfoByIndex(area, page)
          .callback(client.owner, [&](int, const RecordList<MineralResDB>& mines) {
            for (const auto& mine : mines) {
              const int id = mine->ID;
              if (!kept.contains(id)) continue;
              seen.insert(id);
              EXPECT_EQ(mine->State, 1) << id;
              const auto& holder = *mine->OccupationPlayer->PlayerInfo;
              EXPECT_EQ(townsfolkAway(holder.Id), 0) << id << " " << holder.Name;
              EXPECT_GT(mine->OccupationPlayer->EndTime, client.world.now()) << id;
            }
          });
      client.flush();
    }
  }
  EXPECT_EQ(seen, kept);
}

// A band of the player's that such a holder caught goes free as the claim ends, and the mine passes
// then, though not to the townsperson who robs it just then.
TEST_F(SampleWorldTest, AKeptClaimOfOneAwayFreesThePlayersBandAsItEndsAndPassesToNoneWhoRobsIt) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  const auto folk = cityPlayers(World::veteranServer);
  const auto bryn = std::ranges::find_if(folk, [](const auto& f) { return f->Name == "Bryn"; });
  ASSERT_NE(bryn, folk.end());
  const auto& held = mineField(*client.visit).mines;
  const auto mine = std::ranges::find_if(held, [](const auto& m) {
    return m->State != 0 && townsfolkAway(m->OccupationPlayer->PlayerInfo->Id).has_value();
  });
  ASSERT_NE(mine, held.end());
  const int now = client.world.now();
  (*mine)->OccupationPlayer->PlayerInfo = mines::idOf(**bryn);
  (*mine)->OccupationPlayer->EndTime = now + 600;
  const auto band = mines::raidBy(mines::idOf(client.visit->player()), {}, now + 1800);
  band->Symbol = true;
  (*mine)->SlavePlayer.push_back(band);
  const auto raider = mines::townspersonFor(townsfolkOnline(World::veteranServer),
                                            static_cast<std::size_t>((*mine)->ID.value()), **mine);
  ASSERT_TRUE(raider);
  (*mine)->StealPlayer = mines::raidBy(mines::idOf(*raider), {}, now + 1200);
  client.world.advance(std::int64_t{900} * 1000);
  mineField(*client.visit);
  EXPECT_FALSE(mines::slaveOf(**mine, client.visit->player().entityId));
  const auto& holder = *(*mine)->OccupationPlayer->PlayerInfo;
  EXPECT_EQ(townsfolkAway(holder.Id), 0) << "as the claim ends";
  EXPECT_NE(holder.Name, raider->Name) << "robs its own mine";
}

}  // namespace
}  // namespace pelor::sandbox
