#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <ranges>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>
#include <type_traits>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/PropConst.h"
#include "game/data/common/NumberText.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetClimbLevelData.h"
#include "game/data/sheets/SheetDailyActivityTypeData.h"
#include "game/data/sheets/SheetDailyDifficultyActivityData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetExpeditionLevelData.h"
#include "game/data/sheets/SheetGoodsData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetLevelMonsterData.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetQuestData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/data/sheets/SheetTimeRiftLevelData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/DiscountActionDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/DiscountShopInfoDB.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/FormationRoleData.h"
#include "game/records/GoldShopDB.h"
#include "game/records/GoldShopItemDB.h"
#include "game/records/GuildCombatDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/records/TradingGachaDB.h"
#include "game/records/TradingGachaItemsDB.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "game/simulator/CombatInfo.h"
#include "tests/support/base/Folders.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tests/tools/sandbox/SandboxClient.h"
#include "tools/fight/FightPlayer.h"
#include "tools/protocol/ClientSession.h"
#include "tools/sandbox/WorldFile.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildRace.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "tools/sandbox/game/features/Mines.h"
#include "tools/sandbox/game/features/TimedShops.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {

void serveKingWar(Visit& visit);

namespace {

constexpr int won = 1;
constexpr int lost = 2;

/// The sample world's campaign, played with the line-ups that the sandbox sends; the ultimates, if
/// any, are cast as soon as they are ready.
class SampleWorldTest : public testing::Test {
 protected:
  int play(int server, int levelId, int seed, bool ultimates) {
    return playAs(
        server, [](Visit& visit) { return savedLineUp(visit, Enums::CombatConfigType_Level); },
        levelId, seed, ultimates);
  }

  /// The heroes that `chosen` picks of the player's against a level, as the client sets its fight
  /// up: the waves of a campaign level, a trial or a boss of the day, or the one wave that the
  /// server carries of a guild dungeon level.
  int playAs(int server, const std::function<std::vector<int>(Visit&)>& chosen, int levelId,
             int seed, bool ultimates) {
    const auto session =
        make<server::ClientSession>(Callback<void(ByteView)>(make<Object>(), [](ByteView) {}));
    const auto visit = make<Visit>(world, passport, session);
    visit->character = world.find(server, "player");
    if (!visit->character) visit->character = world.create(server, "player", "Ann", 0);
    const auto level = SheetDungeonLevelData::findByPK(levelId);
    const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
    if (level && level->Type == Enums::DungeonLevelType_GuildDungeon) {
      info->levelType = level->Type;
      info->dungeonId = level->DungeonId;
      info->defendDyncRoles = levelEnemies(levelId);
    } else {
      info->levelId = levelId;
    }
    info->randomSeed = seed;
    info->attackRoles = combatRoles(*visit, chosen(*visit));
    fight::FightFile file{.info = info, .startDelay = 600, .waveGap = 2000};
    if (ultimates)
      file.inputs.push_back(
          {.at = 0, .request = fight::Input::Request::CombatEscrow, .argument = 1});
    const auto player = make<fight::FightPlayer>(std::move(file), nullptr);
    player->play();
    visit->dispose();
    session->dispose();
    return player->result().value_or(0);
  }

  test::TestRuntime runtime;
  test::TestContent content;
  World world;
  Passport passport;
};

struct Case {
  int server;
  int level;
  bool ultimates;
  int outcome;
};

// The same for any seed: a few stand for all.
constexpr std::array seeds{1, 2, 3, 77, 1234, 99'999};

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

// Every kind of fight is open to the veteran, and each fields its heroes with all that their
// combat scores count, so that a fight goes as the scores say.
TEST_F(SampleWorldTest, TheVeteranEntersEveryKindOfFight) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  CppServerAPI& rpc = *client.rpc;
  std::vector<std::pair<std::string, int>> codes;
  // The first heroes of each reply: the player's, where the player fights.
  std::map<std::string, RecordList<CombatRoleDB>> fielded;
  const auto note = [&](std::string kind) {
    return [&codes, &fielded, kind](int code, const auto&... rest) {
      codes.emplace_back(kind, code);
      [[maybe_unused]] const auto keep = [&](const auto& part) {
        if constexpr (std::is_same_v<std::decay_t<decltype(part)>, RecordList<CombatRoleDB>>)
          fielded.try_emplace(kind, part);
      };
      (keep(rest), ...);
    };
  };
  const EntityId none;
  rpc.RequestLocalDungeonCombat(5, none, 0).callback(client.owner, note("level"));
  rpc.RequestLocalDungeonCombat(10002, none, 0).callback(client.owner, note("elite level"));
  // Of the bosses only the one of the day is open.
  for (const int type : {1, 2, 3, 4, 5, 6, bossOfDay(playDay(client.world))}) {
    rpc.RequestDailyDifficultyActivityCombat(type, 1, none, 0)
        .callback(client.owner, note("challenge " + std::to_string(type)));
  }
  rpc.RequestExpeditionCombat(none, 0).callback(client.owner, note("expedition"));
  rpc.RequestArenaCombat(1).callback(client.owner, note("arena"));
  const ArenaLog& logs = client.visit->character->arena;
  ASSERT_FALSE(logs.messages.empty());
  ASSERT_FALSE(logs.ladderMessages.empty());
  rpc.RequestArenaCombatVideo(logs.messages.front()->VideoId)
      .callback(client.owner, note("arena recording"));
  // The veteran's team, of heroes of the ladder's level as every team is.
  const auto& teams = client.visit->player().LadderTeamList;
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams.front()->Roles.size(), 5u);
  for (const auto& id : teams.front()->Roles) {
    const auto& roles = client.visit->character->roles;
    const auto hero = std::ranges::find(roles, id, [](const auto& role) { return role->RoleId; });
    ASSERT_NE(hero, roles.end());
    EXPECT_GE((*hero)->Level, 50) << id.value();
  }
  rpc.RequestLadderCombat(0).callback(client.owner, note("ladder"));
  rpc.RequestLadderCombatVideo(logs.ladderMessages.front()->VideoId)
      .callback(client.owner, note("ladder recording"));
  // The veteran holds 102 with its first five heroes, and a townsperson robs it; Isolde holds 103.
  const std::vector<int> guards{101, 102, 103, 104, 105};
  const std::vector<int> others{106, 107, 108, 109, 110};
  rpc.RequestOccupyMineralCombat(1, 103, others).callback(client.owner, note("mine"));
  rpc.RequestBlockMineralCombat(1, 102, guards).callback(client.owner, note("mine block"));
  rpc.CreateMinarelTeam(103, others).callback(client.owner, note("mine steal"));
  client.flush();
  townsfolkCatchThief(*client.visit);
  rpc.RequestRevoltMineralCombat(103).callback(client.owner, note("mine revolt"));
  rpc.RequestClimbCombat(none, 0).callback(client.owner, note("tower"));
  // The canyon fights only the fight that its last landing left open.
  client.visit->character->player->CanyonLevelId = 45001;
  rpc.RequestCanyonCombat().callback(client.owner, note("canyon"));
  rpc.RequestTimeRiftCombat(1).callback(client.owner, note("time rift"));
  rpc.RequestLocalOpeningDramaCombat().callback(client.owner, note("opening"));
  // The guild's dungeon is watched while it is fought, the veteran's own team registered.
  setGuildDungeonPhase(*client.visit, *guildOf(*client.visit), 1);
  rpc.ApplyGuildCombat(1, guards).callback(client.owner, note("guild dungeon team"));
  client.flush();
  setGuildDungeonPhase(*client.visit, *guildOf(*client.visit), 2);
  rpc.RegisterGuildLevel(1).callback(client.owner, note("guild dungeon"));
  client.flush();
  for (const auto& [kind, code] : codes) EXPECT_EQ(code, 0) << kind;
  EXPECT_EQ(codes.size(), 24u);
  EXPECT_TRUE(client.unanswered.empty());
  const auto& roles = client.visit->character->roles;
  for (const char* kind : {"level", "elite level", "expedition", "arena", "ladder", "mine",
                           "mine block", "tower", "canyon", "time rift"}) {
    ASSERT_TRUE(fielded.contains(kind)) << kind;
    ASSERT_FALSE(fielded.at(kind).empty()) << kind;
    for (const auto& fighter : fielded.at(kind)) {
      const auto hero =
          std::ranges::find(roles, fighter->roleId, [](const auto& role) { return role->RoleId; });
      ASSERT_NE(hero, roles.end()) << kind;
      EXPECT_EQ(combatScore(*fighter), combatScore(*hero, *client.visit->character))
          << kind << ", hero " << fighter->roleId.value();
    }
  }

  // The guild dungeon's fight comes when its cover has counted down, settled by the server.
  int outcome = 0;
  std::size_t heroes = 0;
  rpc.handle_GuildCombat(client.owner,
                         [&](int result, int, const RecordList<CombatRoleDB>& roles,
                             const RecordList<RoleDyncDB>&, const RecordList<ResourceDB>&, int) {
                           outcome = result;
                           heroes = roles.size();
                         });
  runtime.advance(3000);
  EXPECT_EQ(outcome, won) << "the veteran's band beats the vault's keeper";
  EXPECT_EQ(heroes, 5u);

  // A fight of the king's war's knockout is watched again once its stage has been fought.
  serveKingWar(*client.visit);
  const std::int64_t now = client.world.nowMillis();
  client.world.clockOffsetMillis +=
      std::int64_t{kingWarInstant(static_cast<int>(now / 1000), 25, 12)} * 1000 - now;
  RecordList<KingsWarCombatPlayerDB> bracket;
  rpc.KingWarRequestChampionCombatInfo().callback(
      client.owner, [&](int, const RecordList<KingsWarCombatPlayerDB>& all) { bracket = all; });
  client.flush();
  ASSERT_GE(bracket.size(), 2u);
  RecordList<IntInt> fights;
  rpc.KingWarRequestCombatRecords(bracket[0]->Id, bracket[1]->Id)
      .callback(client.owner, [&](int, const RecordList<IntInt>& list) { fights = list; });
  client.flush();
  ASSERT_FALSE(fights.empty());
  int watched = -100;
  rpc.KingWarRequestCombatVedio(fights.front()->iVal2, 0)
      .callback(client.owner, [&](int code, auto&&...) { watched = code; });
  client.flush();
  EXPECT_EQ(watched, 0);
  EXPECT_TRUE(client.unanswered.empty());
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

// The client shows an open spell slot of the four first at level 1 at least, and writes that into
// the hero as its spell pane shows it: the heroes that the veteran enters with say so already, or
// a hero's score would rise once the pane had been looked at, and fall back at the next entry
// (Aldous read 3955 with a talent that the next entry counted as 3931).
TEST_F(SampleWorldTest, TheVeteransHeroesEnterWithEveryOpenSpellSlotAtLevelOneAtLeast) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  client.visit->serverId = World::veteranServer;
  serveSession(*client.visit);
  RecordList<Role> entered;
  client.rpc->handle_EnterGame(
      client.owner, [&](const Ref<Player>&, const RecordList<Role>& heroes) { entered = heroes; });
  client.rpc->ReqestEnterGame(World::veteranServer, 0);
  client.flush();
  ASSERT_FALSE(entered.empty());
  constexpr std::array slotQualities{1, 2, 4, 7};
  int opened = 0;
  for (const auto& hero : entered) {
    SCOPED_TRACE("hero " + std::to_string(hero->RoleId.value()));
    for (std::size_t slot = 0; slot < slotQualities.size(); ++slot) {
      if (hero->QualityLevel < slotQualities[slot]) continue;
      ASSERT_GT(hero->SpellLevels.size(), slot);
      EXPECT_GE(hero->SpellLevels[slot], 1) << "slot " << slot + 1;
      ++opened;
    }
  }
  EXPECT_GT(opened, std::ssize(entered)) << "Aldous's, at quality 11, are all open";
}

// The player's list of timed events keeps the order in which they are told, so they are told in one
// order at every entry: at the first entry of the week, as the calendar opens the festival of
// bargains and offers the run's quests, after a reconnection and after a restart of the sandbox.
// Each entry is what the client hears that feeds the list; two pushes of one entry in a row place
// it as one does.
TEST_F(SampleWorldTest, TheTimedEventsAreToldInOneOrderAtEveryEntry) {
  struct Veteran : SandboxClient {
    Veteran() {
      world.movesByItself = true;
      visit->character = world.find(World::veteranServer, "veteran");
      visit->serverId = World::veteranServer;
      serveSession(*visit);
      serveQuests(*visit);
#define PELOR_NOTE(push, entry) rpc->handle_##push(owner, [this] { note(entry); })
      PELOR_NOTE(UpdateGamblePro, "summons promotion");
      PELOR_NOTE(UpdateLimitGambleInfo, "limited summons");
      PELOR_NOTE(UpdateTradingGachaInfo, "trading draw");
      PELOR_NOTE(UpdateTurntableInfo, "prize wheel");
      PELOR_NOTE(UpdateBoxGachaInfo, "treasure boxes");
      PELOR_NOTE(UpdateGambleActivity, "count of summons");
      PELOR_NOTE(UpdateActivityBackInfo, "homecoming");
      PELOR_NOTE(UpdateLinkUrlInfo, "link");
      PELOR_NOTE(UpdateBannerActivitysInfo, "banner");
      PELOR_NOTE(UpdateArenaActivity, "arena rank");
      PELOR_NOTE(UpdateVipRechargeInfo, "vip recharge");
      PELOR_NOTE(UpdateMultipleVipExpInfo, "vip experience");
      PELOR_NOTE(UpdateInvestInfo, "investment");
      PELOR_NOTE(UpdateDiscountActions, "discounts");
      PELOR_NOTE(UpdateDailyQuestByBackground, "daily quests");
      PELOR_NOTE(InitQuests, "quests");
      PELOR_NOTE(UpdateQuest, "quests");
      PELOR_NOTE(BackgroundQuestStatesUpdated, "quests");
      PELOR_NOTE(UpdateDiscountShopInfo, "festival");
      PELOR_NOTE(ClearDiscountShopInfo, "festival over");
#undef PELOR_NOTE
      rpc->handle_UpdateWeekMonthGiftInfo(owner,
                                          [this](int type) { note(fmt::format("gift {}", type)); });
    }
    void note(std::string entry) {
      if (told.empty() || told.back() != entry) told.push_back(std::move(entry));
    }
    std::vector<std::string> enter() {
      told.clear();
      rpc->ReqestEnterGame(World::veteranServer, 0);
      flush();
      return told;
    }
    std::vector<std::string> told;
  };
  Veteran veteran;
  const auto atFirst = veteran.enter();
  ASSERT_TRUE(veteran.world.timedEvents);
  EXPECT_THAT(atFirst, testing::IsSupersetOf({"festival", "quests", "treasure boxes", "homecoming",
                                              "banner", "prize wheel", "investment"}));
  EXPECT_EQ(veteran.enter(), atFirst) << "after a reconnection";
  Veteran restarted;
  decodeWorld(encodeWorld(veteran.world, {}), restarted.world);
  restarted.visit->character = restarted.world.find(World::veteranServer, "veteran");
  EXPECT_EQ(restarted.enter(), atFirst) << "after a restart";
}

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

// A veteran has fought every kind of fight, so every kind that keeps a line-up opens with one: five
// of its heroes, of the faction that a faction's trial takes, of blades or arrows where no spell
// works, of spells where no blade bites.
TEST_F(SampleWorldTest, TheVeteranHasSavedALineUpOfFiveForEveryKindThatKeepsOne) {
  const auto veteran = world.find(World::veteranServer, "veteran");
  ASSERT_TRUE(veteran);
  const auto& lineUps = veteran->player->CombatConfig;
  ASSERT_EQ(lineUps.size(), std::size_t{Enums::CombatConfigType_Climb + 1});
  const auto heroLevel = [&](int roleId) {
    const auto hero = std::ranges::find_if(
        veteran->roles, [&](const auto& role) { return role->RoleId == roleId; });
    return hero == veteran->roles.end() ? 0 : (*hero)->Level.value();
  };
  constexpr int spells = 2;
  for (int type = Enums::CombatConfigType_Level; type <= Enums::CombatConfigType_Climb; ++type) {
    ASSERT_TRUE(lineUps[type]) << "type " << type;
    const auto& heroes = lineUps[type]->EnabledRoles;
    EXPECT_EQ(std::set<int>(heroes.begin(), heroes.end()).size(), 5u) << "type " << type;
    for (const int roleId : heroes) {
      EXPECT_TRUE(std::ranges::any_of(veteran->roles,
                                      [&](const auto& hero) { return hero->RoleId == roleId; }))
          << "type " << type << " holds " << roleId;
      // None of them is the hero raised far above the others for its awakening.
      EXPECT_EQ(heroLevel(roleId), heroLevel(101)) << "type " << type << " holds " << roleId;
      const auto row = SheetRoleData::findByPK(roleId);
      ASSERT_TRUE(row) << roleId;
      if (type == Enums::CombatConfigType_Alliance) {
        EXPECT_EQ(row->Faction, Enums::RoleFactionType_Alliance) << roleId;
      } else if (type == Enums::CombatConfigType_Horde) {
        EXPECT_EQ(row->Faction, Enums::RoleFactionType_Horde) << roleId;
      } else if (type == Enums::CombatConfigType_MagicImmune) {
        EXPECT_NE(row->PropType, spells) << roleId;
      } else if (type == Enums::CombatConfigType_PhysicImmune) {
        EXPECT_EQ(row->PropType, spells) << roleId;
      }
    }
  }
  // The campaign's line-up is the five whom the sandbox fields without one.
  const std::vector<int> firstFive{101, 102, 103, 104, 105};
  EXPECT_EQ(std::vector<int>(lineUps[Enums::CombatConfigType_Level]->EnabledRoles.begin(),
                             lineUps[Enums::CombatConfigType_Level]->EnabledRoles.end()),
            firstFive);
}

// The harvest festival's banner, which the events list opens without a button, says what the
// festival gives and who in town hands out its basket, and where she stands, where "Come and see!"
// sent the player to nothing in sight.
TEST_F(SampleWorldTest, TheHarvestBannerNamesTheTownspersonWhoHandsOutTheBasketAndHerQuarter) {
  // The figure of the town who hands out the basket.
  constexpr int basketNpc = 6;
  SandboxClient client;
  const int now = client.world.now();
  renewTimedEvents(client.world, now - 60, now + 7 * 86400);
  ASSERT_TRUE(client.world.timedEvents && client.world.timedEvents->banner);
  const std::string content = client.world.timedEvents->banner->content;
  EXPECT_THAT(content, testing::Not(testing::HasSubstr("Come and see")));
  int figures = 0;
  for (const auto& npc : SheetNPCData::getDatas()) {
    if (npc->Type != basketNpc) continue;
    ++figures;
    EXPECT_THAT(content, testing::HasSubstr(npc->Name));
    const auto quarter = SheetSceneData::findByPK(npc->SceneId);
    ASSERT_TRUE(quarter);
    EXPECT_THAT(content, testing::HasSubstr(quarter->Name));
  }
  EXPECT_EQ(figures, 1);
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

TEST_F(SampleWorldTest, TheNewcomerBeginsTheRunsAndTheVeteranIsPartWayThroughThem) {
  EXPECT_EQ(SheetExpeditionLevelData::getDatas().size(), 15u);
  EXPECT_EQ(SheetTimeRiftLevelData::getDatas().size(), 15u);
  ASSERT_EQ(SheetClimbLevelData::getDatas().size(), 50u);
  for (const auto level : SheetClimbLevelData::getDatas()) {
    EXPECT_EQ(level->ShowRewardId > 0, level->ID % 5 == 0) << level->ID;
    EXPECT_FALSE(levelEnemies(level->LevelId).empty()) << level->ID;
  }

  struct Case {
    int server;
    /// Step, box, resets used, heroes carried and enemies, of the expedition and the rift; then
    /// the teams of the rift, and the tower's level passed and heroes carried.
    std::string expedition;
    std::string timeRift;
    std::string tower;
  };
  const Case cases[] = {
      {World::newServer, "0 0 0 0 5", "0 0 0 0 5 teams 0", "0 0"},
      {World::veteranServer, "6 1 0 3 5", "0 0 0 0 5 teams 3", "12 1"},
  };
  for (const Case& c : cases) {
    SandboxClient client;
    client.visit->character = client.world.find(c.server, "player");
    if (!client.visit->character)
      client.visit->character = client.world.create(c.server, "player", "Ann", 0);
    const auto line = [](std::initializer_list<std::size_t> values) {
      std::string text;
      for (const std::size_t value : values)
        text += (text.empty() ? "" : " ") + std::to_string(value);
      return text;
    };
    std::string expedition;
    std::string timeRift;
    std::string tower;
    client.rpc->RequestExpeditionInfo().callback(
        client.owner, [&](int step, int box, int resets, const auto& heroes, const auto& enemies,
                          const auto&, const auto&) {
          expedition = line({std::size_t(step), std::size_t(box), std::size_t(resets),
                             heroes.size(), enemies.size()});
        });
    client.rpc->RequestTimeRiftInfo().callback(
        client.owner, [&](int step, int box, int resets, const auto& teams, const auto& heroes,
                          const auto& enemies) {
          timeRift = line({std::size_t(step), std::size_t(box), std::size_t(resets), heroes.size(),
                           enemies.size()}) +
                     " teams " + std::to_string(teams.size());
        });
    client.rpc->RequestClimbInfo().callback(
        client.owner, [&](int passed, const auto& heroes, const auto&, const auto&) {
          tower = line({std::size_t(passed), heroes.size()});
        });
    client.flush();
    EXPECT_EQ(expedition, c.expedition) << c.server;
    EXPECT_EQ(timeRift, c.timeRift) << c.server;
    EXPECT_EQ(tower, c.tower) << c.server;
  }
}

/// The five heroes of a newcomer who has followed the guide.
void followTheGuide(Character& newcomer) {
  auto& heroes = newcomer.roles;
  ASSERT_EQ(heroes.size(), 3u);
  for (const auto& hero : heroes) hero->Level = 2;
  for (const int roleId : {104, 109}) {
    const auto hero = heroes.emplace_back(make<Role>());
    hero->RoleId = roleId;
    hero->Level = 1;
    hero->StarLevel = 2;
    hero->QualityLevel = 1;
    hero->SpellLevels = {1, 0, 0, 0};
  }
}

// A newcomer who has followed the guide has five heroes of levels 1 and 2, none evolved: the three
// that it began with, the hero of the opening fight and the summoned one. The defences of its first
// rivals, ranks above its own, are much weaker than that band, and it beats every one. Each rival's
// defence and score, as its card shows them, are those of the band that the fight fields.
TEST_F(SampleWorldTest, ANewcomerWhoFollowedTheGuideBeatsItsFirstArenaRivals) {
  SandboxClient client;
  client.visit->serverId = World::newServer;
  client.visit->character = client.world.create(World::newServer, "player", "Ann", 0);
  ASSERT_NO_FATAL_FAILURE(followTheGuide(*client.visit->character));
  RecordList<ArenaPlayerDB> rivals;
  client.rpc->RequestArenaInfo().callback(
      client.owner, [&](int, const std::optional<RecordList<ArenaPlayerDB>>& offered) {
        rivals = offered.value_or(RecordList<ArenaPlayerDB>());
      });
  client.flush();
  ASSERT_EQ(rivals.size(), 3u);
  // The better the rank, the stronger.
  EXPECT_GT(rivals[0]->CombatPower, rivals[1]->CombatPower);
  EXPECT_GT(rivals[1]->CombatPower, rivals[2]->CombatPower);
  for (const auto& rival : rivals) {
    const int rank = rival->Rank;
    std::vector<int> shown;
    const auto show = [&](int, const RecordList<FormationRoleData>& lineUp) {
      for (const auto& hero : lineUp)
        if (hero->RoleId > 0) shown.push_back(hero->RoleId);
    };
    if (rival->Id.isEmpty()) {
      client.rpc->RequestArenaRobotFormationRoles(rank).callback(client.owner, show);
    } else {
      client.rpc->QueryPlayerFormationRoleInfos(rival->Id, 4).callback(client.owner, show);
    }
    int drawn = 0;
    RecordList<CombatRoleDB> band;
    RecordList<CombatRoleDB> defence;
    client.rpc->RequestArenaCombat(rank).callback(
        client.owner, [&](int result, int seed, const RecordList<CombatRoleDB>& attackers,
                          const RecordList<CombatRoleDB>& defenders) {
          EXPECT_EQ(result, 0);
          drawn = seed;
          band = attackers;
          defence = defenders;
        });
    client.flush();
    client.player().ArenaCombatInterval = 0;
    ASSERT_EQ(band.size(), 5u);
    std::vector<int> fought;
    for (const auto& hero : defence) fought.push_back(hero->roleId);
    EXPECT_EQ(shown, fought) << "rank " << rank;
    // Its card's score is that band's, below the newcomer's own.
    EXPECT_EQ(rival->CombatPower.value(), combatScore(defence)) << "rank " << rank;
    EXPECT_LT(rival->CombatPower.value(), combatScore(band)) << "rank " << rank;
    for (const int seed : {drawn, 1, 2, 3, 77, 1234, 99'999}) {
      const auto info = make<sim::CombatInfo>(Enums::CombatType_Arena);
      info->isServerCombat = true;
      info->randomSeed = seed;
      info->attackRoles = band;
      info->defendRoles = defence;
      EXPECT_EQ(playOut(info), won) << "rank " << rank << ", seed " << seed;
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

/// Races won by each guild, by name, and each guild's might at the last start.
struct RaceCount {
  std::map<std::string, int> wins;
  std::map<std::string, int> might;
};

/// The guild races of that many days, as the veteran meets them: each day's sign-up until 19:00,
/// when the race starts with each guild's might, and its end at 20:00. The veteran, if
/// `inspiring`, signs in and inspires its guild with silver and gold at each sign-up.
RaceCount countRaces(int days, bool inspiring) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "player");
  serveGuildRace(*client.visit);
  World& world = client.world;
  using namespace std::chrono;
  const std::int64_t firstMorning =
      duration_cast<milliseconds>((sys_days(year(2030) / March / 5) + hours(10)).time_since_epoch())
          .count();
  const auto setClock = [&](std::int64_t at) { world.clockOffsetMillis += at - world.nowMillis(); };
  RaceCount count;
  for (int i = 0; i < days; ++i) {
    const std::int64_t morning = firstMorning + std::int64_t{i} * 24 * 3'600'000;
    setClock(morning);
    GuildRace& race = guildRaceOf(world, World::veteranServer);
    if (inspiring) {
      client.player().Money = 1'000'000;
      client.player().Gold = 1'000;
      client.rpc->ZMGSignIn().callback(client.owner, [](int) {});
      client.rpc->ZMGInspireMoney().callback(client.owner, [](int, int, int) {});
      client.rpc->ZMGInspireGold().callback(
          client.owner, [](int, int, int, const std::optional<RecordList<ResourceDB>>&) {});
      client.flush();
    }
    // Ten hours on, at a minute past eight in the evening, the day's race has ended.
    setClock(morning + 601 * 60'000);
    guildRaceOf(world, World::veteranServer);
    const EntityId winner = race.winners.rbegin()->second;
    for (const auto& guild : race.guilds) {
      count.might[guild->Name] = guild->MaxHp;
      if (guild->GuildId == winner) ++count.wins[guild->Name];
    }
  }
  EXPECT_EQ(guildRaceOf(world, World::veteranServer).winners.size(),
            static_cast<std::size_t>(days));
  return count;
}

// The guild race is a contest: of the other guilds that race with the veteran's, some are
// mightier and some weaker, and the tolls that the race draws for each decide. Over the days, no
// guild always wins, so that no stake is a sure win, and none never wins, so that every stake may
// pay; the veteran's guild wins some races and loses more, and the veteran's inspiring wins it
// more of them.
TEST_F(SampleWorldTest, TheVeteransGuildSometimesWinsTheRaceAndInspiringWinsItMore) {
  constexpr int days = 200;
  const RaceCount plain = countRaces(days, false);
  const RaceCount inspired = countRaces(days, true);
  const std::string own = "Emberwatch";
  ASSERT_EQ(plain.might.size(), 5u);
  const int might = plain.might.at(own);
  EXPECT_TRUE(std::ranges::any_of(plain.might, [&](const auto& g) { return g.second > might; }));
  EXPECT_TRUE(std::ranges::any_of(plain.might, [&](const auto& g) { return g.second < might; }));
  EXPECT_EQ(inspired.might.at(own), might + 1100) << "the silver's 300 and the gold's 800";

  for (const RaceCount* count : {&plain, &inspired}) {
    EXPECT_EQ(count->wins.size(), 5u) << "every guild that races wins some races";
    for (const auto& [name, wins] : count->wins)
      EXPECT_LT(wins, days / 2) << name << " wins most races";
  }
  EXPECT_GT(plain.wins.at(own), days / 10);
  EXPECT_GT(inspired.wins.at(own), plain.wins.at(own) + days / 100);
}

// The sample's tracks are equally long, so the guilds that stand reach the keep together: the
// message bar's word for the winner at the keep says what decides among them, which the drawer's
// scores show.
TEST_F(SampleWorldTest, TheWinnerAtTheKeepIsTheOneWithTheMostHitPointsOfThoseThatArriveTogether) {
  SandboxClient client;
  World& world = client.world;
  using namespace std::chrono;
  const auto evening = sys_days(year(2030) / March / 5) + hours(20) + minutes(1);
  world.clockOffsetMillis =
      duration_cast<milliseconds>(evening.time_since_epoch()).count() - world.nowMillis();
  int together = 0;
  for (int day = 0; day < 20; ++day) {
    if (day > 0) world.advance(24 * 3'600'000);
    const GuildRace& race = guildRaceOf(world, World::veteranServer);
    ASSERT_EQ(race.phase, 0);
    std::vector<const ZMGGuildInfo*> atTheKeep;
    for (const auto& guild : race.guilds) {
      const auto node = SheetZMGNodeData::findByPK(guild->NodeId);
      ASSERT_TRUE(node);
      if (guild->Hp > 0 && !SheetZMGNodeData::findByPK(node->NextId))
        atTheKeep.push_back(guild.get());
    }
    if (atTheKeep.empty()) continue;
    for (const auto* guild : atTheKeep) EXPECT_EQ(guild->StartTime, atTheKeep[0]->StartTime);
    const auto best = std::ranges::max_element(atTheKeep, {}, [](const auto* g) { return g->Hp; });
    EXPECT_EQ((*best)->GuildId, race.winners.rbegin()->second) << "day " << day;
    if (atTheKeep.size() > 1) ++together;
  }
  EXPECT_GT(together, 0);
  const auto told = SheetErrorCodeData::findByPK(9103);
  ASSERT_TRUE(told);
  EXPECT_THAT(told->Text, testing::HasSubstr("the most hit points left"));
  EXPECT_THAT(told->Text, testing::Not(testing::HasSubstr("first")));
}

// Between a race's end and midnight the race is closed, and the guild window's Race button answers
// with words that say when the next sign-up opens and the race runs, by the server's day.
TEST_F(SampleWorldTest, TheClosedRacesWordsSayWhenTheNextRuns) {
  SandboxClient client;
  World& world = client.world;
  using namespace std::chrono;
  const auto evening = sys_days(year(2030) / March / 5) + hours(20) + minutes(30);
  world.clockOffsetMillis =
      duration_cast<milliseconds>(evening.time_since_epoch()).count() - world.nowMillis();
  constexpr int day = 24 * 3600;
  const GuildRace& closed = guildRaceOf(world, World::veteranServer);
  ASSERT_EQ(closed.phase, 0);
  EXPECT_EQ(closed.end % day, 0) << "closed until midnight";
  world.advance(std::int64_t{closed.end - world.now()} * 1000);
  const GuildRace& signUp = guildRaceOf(world, World::veteranServer);
  ASSERT_EQ(signUp.phase, 1);
  EXPECT_EQ(signUp.end % day, 19 * 3600);
  world.advance(std::int64_t{signUp.end - world.now()} * 1000);
  EXPECT_EQ(guildRaceOf(world, World::veteranServer).end % day, 20 * 3600);
  const std::string words = Lang::ZMGOpenTime();
  for (const char* said : {"midnight (UTC)", "19:00", "20:00"})
    EXPECT_THAT(words, testing::HasSubstr(said));
}

// The gold back's pane says when the gold comes back: as the calendar day that counts the gold
// recharged turns, not the play day of the other groups.
TEST_F(SampleWorldTest, TheGoldBacksWordsNameTheHourAtWhichItsDayTurns) {
  SandboxClient client;
  const LocalTime turn = LocalTime::fromMillis(calendarDayStartMillis(client.world, 1));
  const std::string words = Lang::RechargeReturn_Desc();
  EXPECT_THAT(words, testing::HasSubstr(fmt::format("{:02}:{:02}", turn.hour, turn.minute)));
  EXPECT_THAT(words, testing::HasSubstr("gift pack"));
}

// The better a rank, the stronger the defence that holds it, as its card scores it; the veteran's
// first five heroes, which it challenges with, beat the defences of the ranks just above its own,
// 9 to 11, and rank 1's mostly beats them.
// A challenger of the player's defence fields the defence that its card in the ranking shows, and
// one who wins from a worse rank takes the player's, as the player takes the rank that it beats,
// and holds it with its own heroes, none above its level.
TEST_F(SampleWorldTest, AChallengerOfTheDefenceFieldsItsOwnRanksBandAndTakesTheRankItBeats) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "player");
  RecordList<ArenaMessageDB> added;
  client.rpc->handle_AddArenaMessage(
      client.owner, [&](const Ref<ArenaMessageDB>& line) { added.push_back(line); });
  ArenaLog& log = client.visit->character->arena;
  if (log.nextVideo % 2 == 0) ++log.nextVideo;  // not one of the weak
  const auto townsfolk = cityPlayers(client.visit->serverId);
  const auto& folk = *townsfolk[static_cast<std::size_t>(log.nextVideo) % townsfolk.size()];
  int held = 1;
  while (held < newcomerArenaRank && arenaHolder(*client.visit, held)->Id != folk.Id) ++held;
  ASSERT_GT(held, 1);
  log.rank = held - 1;
  client.visit->character->roles.resize(1);  // a defence of one hero
  const auto card = arenaHolder(*client.visit, held);
  townsfolkChallenge(*client.visit);
  client.flush();
  ASSERT_EQ(added.size(), 1U);
  const auto& line = added.back();
  EXPECT_EQ(line->PlayerId, folk.Id);
  EXPECT_EQ(line->Score, card->CombatPower) << "the score of its card";
  ASSERT_EQ(line->CombatResult, lost) << "one hero against its defence";
  EXPECT_EQ(line->Rank, held);
  EXPECT_EQ(arenaRank(*client.visit->character), held);
  const auto climbed = arenaHolder(*client.visit, held - 1);
  EXPECT_EQ(climbed->Id, folk.Id);
  EXPECT_EQ(climbed->CombatPower, card->CombatPower);
  for (const auto& hero : arenaHolderBand(*client.visit->character, held - 1))
    EXPECT_LE(hero->level.value(), folk.Level.value());
}

// A rival's card tells one story with the defence that it fields: no hero of it stands above the
// rival's level, its score is that defence's, and of two ranks the better is held at a level no
// lower, for a newcomer and for the veteran, over every rank above a newcomer's. A challenger of
// the defence, also every other one, who comes from a worse rank, is the player of its card.
TEST_F(SampleWorldTest, ARivalsCardsLevelAndScoreAreThoseOfTheDefenceItFields) {
  struct Case {
    const char* who;
    int server;
    int lastShown;
  };
  for (const Case c : {Case{"newcomer", World::newServer, newcomerArenaRank - 1},
                       Case{"veteran", World::veteranServer, newcomerArenaRank - 1}}) {
    SCOPED_TRACE(c.who);
    SandboxClient client;
    client.visit->serverId = c.server;
    if (c.server == World::newServer) {
      client.visit->character = client.world.create(World::newServer, "player", "Ann", 0);
      ASSERT_NO_FATAL_FAILURE(followTheGuide(*client.visit->character));
    } else {
      client.visit->character = client.world.find(World::veteranServer, "player");
    }
    const int own = arenaRank(*client.visit->character);
    int above = std::numeric_limits<int>::max();
    for (int rank = 1; rank <= c.lastShown; ++rank) {
      if (rank == own) continue;
      const auto card = arenaHolder(*client.visit, rank);
      const auto band = arenaHolderBand(*client.visit->character, rank);
      EXPECT_EQ(card->CombatPower.value(), combatScore(band)) << card->Name << " at " << rank;
      for (const auto& hero : band) {
        EXPECT_LE(hero->level.value(), card->Level.value()) << card->Name << " at " << rank;
      }
      EXPECT_LE(card->Level.value(), above) << card->Name << " at " << rank;
      above = card->Level;
    }

    std::map<EntityId, Ref<ArenaPlayerDB>> cards;
    for (int rank = 1; rank <= newcomerArenaRank; ++rank) {
      const auto card = arenaHolder(*client.visit, rank);
      if (!card->Id.isEmpty()) cards[card->Id] = card;
    }
    ArenaLog& log = client.visit->character->arena;
    for (int turn = 0; turn < 4; ++turn) {
      const bool weak = log.nextVideo % 2 == 0;
      townsfolkChallenge(*client.visit);
      const auto& line = log.messages.back();
      const auto& card = cards.at(line->PlayerId);
      EXPECT_EQ(line->Level, card->Level) << line->Name;
      EXPECT_EQ(line->Score, card->CombatPower) << line->Name;
      if (weak && c.server == World::veteranServer) {
        EXPECT_GT(card->Rank, own) << line->Name;
      }
      // Ranks and cards as they stood.
      log.folkRanks.clear();
      log.rank = own;
    }
  }
}

TEST_F(SampleWorldTest, TheBetterTheArenaRankTheStrongerItsDefence) {
  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "player");
  std::map<int, int> scores;
  for (int rank = 1; rank <= newcomerArenaRank; ++rank)
    if (rank != veteranArenaRank) scores[rank] = arenaHolder(*client.visit, rank)->CombatPower;
  // Down to the ranks of the defences of a twelfth of the veteran's level, each weaker than the
  // one above it.
  std::vector<int> above;
  for (int rank = 1; rank < 45; ++rank)
    if (rank != veteranArenaRank) above.push_back(scores[rank]);
  EXPECT_EQ(std::ranges::adjacent_find(above, std::less_equal{}), above.end());
  const auto all = scores | std::views::values;
  EXPECT_EQ(std::ranges::adjacent_find(all, std::less{}), all.end());

  const auto wins = [&](int rank) {
    RecordList<CombatRoleDB> band;
    RecordList<CombatRoleDB> defence;
    client.player().ArenaCombatTime = 1;
    client.player().ArenaCombatInterval = 0;
    client.rpc->RequestArenaCombat(rank).callback(
        client.owner, [&](int result, int, const RecordList<CombatRoleDB>& attackers,
                          const RecordList<CombatRoleDB>& defenders) {
          EXPECT_EQ(result, 0);
          band = attackers;
          defence = defenders;
        });
    client.flush();
    client.rpc->QuitCombat();
    client.flush();
    EXPECT_EQ(combatScore(defence), scores[rank]) << rank;
    int won = 0;
    for (const int seed : seeds) {
      const auto info = make<sim::CombatInfo>(Enums::CombatType_Arena);
      info->isServerCombat = true;
      info->randomSeed = seed;
      info->attackRoles = band;
      info->defendRoles = defence;
      if (playOut(info) == 1) ++won;
    }
    return won;
  };
  for (const int rank : {9, 10, 11}) EXPECT_EQ(wins(rank), std::ssize(seeds)) << "rank " << rank;
  EXPECT_LT(2 * wins(1), std::ssize(seeds));
}

// A newcomer's first best rank is the rank that it was placed at: its first climb, from 60 to 57,
// rises from 60, and pays for three ranks; the next counts from the best one so far.
TEST_F(SampleWorldTest, ANewcomersFirstClimbRisesFromTheRankThatItHeld) {
  SandboxClient client;
  client.visit->serverId = World::newServer;
  client.visit->character = client.world.create(World::newServer, "player", "Ann", 0);
  ASSERT_NO_FATAL_FAILURE(followTheGuide(*client.visit->character));
  std::vector<std::array<int, 3>> notices;
  client.rpc->handle_UpdateArenaHighestRank(
      client.owner, [&](int rank, int old, int gold) { notices.push_back({rank, old, gold}); });
  const auto climb = [&] {
    int target = 0;
    client.rpc->RequestArenaInfo().callback(
        client.owner, [&](int, const std::optional<RecordList<ArenaPlayerDB>>& offered) {
          if (offered && !offered->empty()) target = offered->front()->Rank;
        });
    client.flush();
    client.player().ArenaCombatInterval = 0;
    client.rpc->RequestArenaCombat(target);
    client.rpc->LocalCombatEnd(won, 0, {}, {});
    client.flush();
  };
  climb();
  EXPECT_EQ(client.player().ArenaHighestRank, newcomerArenaRank - 3);
  climb();
  using Notice = std::array<int, 3>;
  EXPECT_THAT(notices, testing::ElementsAre(Notice{57, 60, 30}, Notice{54, 57, 30}));
}

// The expedition's foes are heroes of the hero sheet, which the simulator makes from their own
// rows, scaled to their level and stars, as it makes monsters: those rows keep a foe of a stage
// about as strong as a player's hero of its level. The veteran's five best heroes beat the stage
// that it stands before, stage 7, whose foes are of level 22; the five of level 50 lose to those
// foes at the last stage's level.
TEST_F(SampleWorldTest, TheVeteransBestHeroesBeatTheExpeditionsStageAhead) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "player");
  ASSERT_TRUE(client.visit->character);
  RecordList<ExpeditionMonsterDB> enemies;
  client.rpc->RequestExpeditionInfo().callback(
      client.owner,
      [&](int step, int, int, const auto&, const auto& stage, const auto&, const auto&) {
        EXPECT_EQ(step, 6);
        enemies = stage;
      });
  client.flush();
  ASSERT_EQ(enemies.size(), 5u);
  EXPECT_EQ(enemies.front()->Level, 22);

  const auto fight = [&](const std::vector<int>& heroes, int seed) {
    const auto info = make<sim::CombatInfo>(Enums::CombatType_Expedition);
    info->randomSeed = seed;
    info->attackRoles = combatRoles(*client.visit, heroes);
    info->expeditionMonsters = {enemies.begin(), enemies.end()};
    const auto player = make<fight::FightPlayer>(fight::FightFile{.info = info}, nullptr);
    player->play();
    return player->result().value_or(0);
  };
  // Aldous, of level 90, and the four next.
  const std::vector<int> best{6, 111, 112, 114, 115};
  for (const int seed : seeds) EXPECT_EQ(fight(best, seed), won) << "seed " << seed;

  for (auto& enemy : enemies) enemy->Level = 52;
  for (const int seed : seeds)
    EXPECT_EQ(fight({111, 112, 113, 114, 115}, seed), lost) << "the last stage, seed " << seed;
}

// The heroes whose rows play the band of the opening fight carry there a strength far above a
// foe's of their level, so no stage of the expedition sends them.
TEST_F(SampleWorldTest, NoStageOfTheExpeditionSendsAHeroOfTheOpeningBand) {
  SandboxClient client;
  client.visit->character = client.world.find(World::veteranServer, "player");
  ASSERT_TRUE(client.visit->character);
  auto& run = client.visit->character->runs.expedition;
  for (int step = 0; step < 15; ++step) {
    run.step = step;
    run.boxTaken = true;
    run.enemies.clear();
    RecordList<ExpeditionMonsterDB> enemies;
    client.rpc->RequestExpeditionInfo().callback(
        client.owner, [&](int, int, int, const auto&, const auto& stage, const auto&, const auto&) {
          enemies = stage;
        });
    client.flush();
    ASSERT_EQ(enemies.size(), 5u) << "stage " << step + 1;
    for (const auto& enemy : enemies)
      EXPECT_FALSE(enemy->RoleId >= 101 && enemy->RoleId <= 104)
          << "stage " << step + 1 << " sends hero " << enemy->RoleId.value();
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

// No hero stands above the level that its player's level lets a hero reach: the veteran's Aldous,
// of level 90 as the awakening asks, stood under a cap of 60. A newcomer's heroes rise as far as
// their player.
TEST_F(SampleWorldTest, NoHeroStandsAboveTheHeroLevelCapOfItsPlayer) {
  for (const int server : {World::newServer, World::veteranServer}) {
    auto character = world.find(server, "player");
    if (!character) character = world.create(server, "player", "Ann", 0);
    ASSERT_FALSE(character->roles.empty());
    const auto row = SheetRoleLevelData::findByPK(character->player->Level);
    ASSERT_TRUE(row);
    int highest = 0;
    for (const auto& hero : character->roles) highest = std::max(highest, hero->Level.value());
    EXPECT_LE(highest, row->PartnerLevel) << "server " << server;
  }
  for (int level = 1; level <= 30; ++level) {
    const auto row = SheetRoleLevelData::findByPK(level);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->PartnerLevel, level);
  }
}

// A hero's spell rises with the hero, to the last hero level, and a foe of the expedition stands
// two above a player's hero: Morwen's hound comes at her spell's level, so it has a row for each
// of those levels, where the fight of a hero above level 100 stopped at its first summons.
TEST_F(SampleWorldTest, MorwensHoundComesAtEveryLevelThatHerSpellReaches) {
  const int highest = static_cast<int>(SheetPartnerLevelUpData::getDatas().size()) + 2;
  const auto morwen = [highest](Visit& visit) {
    constexpr int morwenId = 108;
    if (std::ranges::none_of(visit.character->roles,
                             [](const auto& hero) { return hero->RoleId == morwenId; }))
      visit.addHero(morwenId);
    for (const auto& hero : visit.character->roles) {
      if (hero->RoleId != morwenId) continue;
      hero->Level = highest;
      hero->SpellLevels = {highest, 1, 0, 0};
    }
    return std::vector<int>{morwenId};
  };
  EXPECT_EQ(playAs(World::newServer, morwen, 1, seeds.front(), true), won);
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
// to what the fight gives.
TEST_F(SampleWorldTest, EachBossOfTheDayLeadsTheFirstOfThreeWavesOfItsFightUnderItsOwnName) {
  const auto bosses = SheetDailyActivityTypeData::findByCombatType(2);
  ASSERT_EQ(bosses.size(), 3u);
  for (const auto boss : bosses) {
    const auto role = SheetRoleData::findByPK(boss->RoleId);
    ASSERT_TRUE(role) << boss->Name;
    EXPECT_EQ(role->Name, boss->Name);
    EXPECT_EQ(role->RoleType, Enums::RoleType_Boss) << boss->Name;
    const auto difficulties = SheetDailyDifficultyActivityData::findByType(boss->ID);
    EXPECT_EQ(difficulties.size(), 2u) << boss->Name;
    for (const auto difficulty : difficulties) {
      std::vector<std::vector<std::string>> waves;
      for (int wave = 1; wave <= 3; ++wave) {
        const auto row = SheetLevelCombatData::findByLevelId_SerialId(difficulty->LevelId, wave);
        if (!row) continue;
        auto& shown = waves.emplace_back();
        for (const auto monster : SheetLevelMonsterData::findByCombatId(row->CombatId)) {
          const auto foe = SheetRoleData::findByPK(monster->MonsterId);
          if (foe && foe->RoleType == Enums::RoleType_Boss)
            shown.push_back(fmt::format("{} {}", foe->Name, foe->Shape));
        }
      }
      const std::string shown = fmt::format("{} {}", role->Name, role->Shape);
      EXPECT_EQ(waves, (std::vector<std::vector<std::string>>{{shown}, {}, {}}))
          << boss->Name << ", difficulty " << difficulty->Difficulty;
    }
  }
}

// A hero's attributes name its class: every hero that a player may own is of a class that has a
// name (Corra and Pellam were of classes that the class names leave empty, and read "Class:").
TEST_F(SampleWorldTest, EveryHeroAPlayerMayOwnIsOfANamedClass) {
  int heroes = 0;
  for (const auto role : SheetRoleData::getDatas()) {
    if (role->RoleType != Enums::RoleType_Partner) continue;
    EXPECT_FALSE(Enums::CLASS_NAME(role->Class).empty()) << role->Name << ", class " << role->Class;
    ++heroes;
  }
  EXPECT_GE(heroes, 15);
}

// Every English text reads as written words: a caption joined to its value in one text ends in
// one blank, never two; no blank stands before a mark or doubles another; a placeholder is a
// number in braces, and no escape is left for the player to see. No word holds a letter three
// times in a row, as a name joined to "less" did.
TEST_F(SampleWorldTest, TheTextsHaveNoStrayBlanksPlaceholdersOrEscapes) {
  // Texts that speak another language, or name the signs themselves.
  const std::set<std::string_view> asWritten{"switch_Language8", "ContainsIllegalCharacters"};
  const std::regex strayBlank{R"(  | [,.;:!?)]|\( )"};
  const std::regex oddBraces{R"(\{(?!\d+\})|(^|[^{\d])\d*\})"};
  const std::regex tripled{R"(([A-Za-z])\1\1)"};
  int texts = 0;
  for (const Lang::Key& key : Lang::keys()) {
    const std::string text = Lang::textOf(key);
    if (text == key.accessor || asWritten.contains(key.accessor)) continue;
    ++texts;
    SCOPED_TRACE(fmt::format("{} = \"{}\"", key.accessor, text));
    for (const auto& line : std::views::split(text, '\n')) {
      const std::string part(line.begin(), line.end());
      EXPECT_FALSE(std::regex_search(part, strayBlank));
      EXPECT_FALSE(std::regex_search(part, oddBraces));
      EXPECT_FALSE(std::regex_search(part, tripled));
    }
    EXPECT_EQ(text.find('\\'), std::string::npos);
  }
  EXPECT_GT(texts, 1000);
}

// A mount's level-up lists what the old and the new level give of Strength, Intellect, Agility and
// Vigour, and its window every property that the level gives: each level above the first gives
// only those four, and more of them than the level below.
TEST_F(SampleWorldTest, TheMountsLevelUpShowsAllThatItsWindowListsAndEachLevelRaisesIt) {
  int below = 0;
  for (const auto mount : SheetMountData::getDatas()) {
    int given = 0;
    for (const auto row : SheetMountPropData::findByMountId(mount->ID)) {
      EXPECT_GE(row->PropId, PropConst::UNIT_PROP_Strength) << "level " << mount->ID;
      EXPECT_LE(row->PropId, PropConst::UNIT_PROP_Stamina) << "level " << mount->ID;
      given += row->PropValue;
    }
    if (mount->ID > 1) {
      EXPECT_GT(given, below) << "level " << mount->ID;
    }
    below = given;
  }
  EXPECT_EQ(SheetMountData::getDatas().size(), 15u);
}

// The black market shows its mystery hero on every offer; nobody can hire her, so she must not wear
// the look of a hero of the list, which a player would take for that hero.
TEST_F(SampleWorldTest, TheBlackMarketsMysteryHeroLooksLikeNoHeroOfTheList) {
  constexpr int mysteryHero = 39;
  const auto broker = SheetRoleData::findByPK(mysteryHero);
  ASSERT_TRUE(broker);
  for (const auto& hero : SheetPartnerInfoData::getDatas()) {
    const auto role = SheetRoleData::findByPK(hero->RoleId);
    ASSERT_TRUE(role) << hero->RoleId;
    EXPECT_NE(role->Shape, broker->Shape) << role->Name;
  }
}

// The black market's offers cost 20, 50 and 100 soul stones of the hero whose stones the bag holds
// most of, and a bag held at most 10 of any: the market that opens by itself after the veteran's
// third won fight sells it its two cheaper offers, not the dearest; a newcomer's few stones open
// none. What an offer brings names no hero but the one it is paid in: the band's first hero came
// along, so that one offer named three.
TEST_F(SampleWorldTest, TheBlackMarketThatOpensByItselfSellsTheVeteranItsCheaperOffers) {
  for (const bool veteran : {true, false}) {
    SCOPED_TRACE(veteran ? "the veteran" : "a newcomer");
    SandboxClient client;
    client.world.movesByItself = true;
    client.visit->serverId = veteran ? World::veteranServer : World::newServer;
    client.visit->character = veteran ? client.world.find(World::veteranServer, "veteran")
                                      : client.world.create(World::newServer, "newcomer", "Ann", 0);
    ASSERT_TRUE(client.visit->character);
    serveBlackMarket(*client.visit);
    openMarketAfterWin(*client.visit, 3);
    const auto market = client.visit->character->timedShops.blackMarket;
    if (!veteran) {
      EXPECT_FALSE(market);
      continue;
    }
    ASSERT_TRUE(market);
    constexpr int hesk = 107;
    EXPECT_EQ(market->RoleId, hesk);
    std::vector<int> codes;
    std::vector<int> heroes;
    for (const int offer : {0, 1, 2}) {
      client.rpc->BlackMarketBuyRes(offer).callback(
          client.owner, [&](int code, const RecordList<ResourceDB>& rewards) {
            codes.push_back(code);
            for (const auto& reward : rewards) {
              if (reward->Type.value() == Enums::eResourceType_PARTNER)
                heroes.push_back(reward->Arg.value());
            }
          });
      client.flush();
    }
    EXPECT_EQ(heroes, (std::vector<int>{hesk, hesk}));
    EXPECT_EQ(codes, (std::vector<int>{0, 0, -1}));
  }
}

// Nothing in the black market's window says what an offer brings but its stall: the wares written
// on it, each the count and the name of a good, and the signs pictured above them, each as the
// good's own icon draws it. Both must be what its exchange gives, in order: the Pedlar's bundle
// was pictured as one green vial.
TEST_F(SampleWorldTest, EachBlackMarketStallListsAndPicturesWhatItsOfferBrings) {
  std::map<int, std::string> signs;
  {
    std::ifstream icons(test::sourcePath("sample/art/icons/items.svg"));
    bool inTable = false;
    static const std::regex cells(R"(^\s*(\d+)\s*\|\s*(\S+)\s*\|)");
    for (std::string line; std::getline(icons, line);) {
      if (line.find("<item>") != std::string::npos) inTable = true;
      if (line.find("</item>") != std::string::npos) inTable = false;
      std::smatch row;
      if (inTable && std::regex_search(line, row, cells)) signs[std::stoi(row[1])] = row[2];
    }
  }
  ASSERT_GT(signs.size(), 20u);
  std::ifstream art(test::sourcePath("sample/art/market/market.svg"));
  ASSERT_TRUE(art);
  std::vector<std::vector<std::string>> stalls;
  bool inTable = false;
  for (std::string line; std::getline(art, line);) {
    if (line.find("<stall>") != std::string::npos) inTable = true;
    if (line.find("</stall>") != std::string::npos) inTable = false;
    if (!inTable || line.find("stall") == std::string::npos) continue;
    std::vector<std::string> cells;
    std::stringstream row(line);
    for (std::string cell; std::getline(row, cell, '|');) {
      const auto first = cell.find_first_not_of(' ');
      cells.push_back(first == std::string::npos
                          ? ""
                          : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    // The name, colour and rays, then three wares and their three signs.
    if (cells.size() == 9) stalls.emplace_back(cells.begin() + 3, cells.end());
  }
  ASSERT_EQ(stalls.size(), 3u) << "the stalls, their wares and their signs";

  SandboxClient client;
  client.visit->serverId = World::veteranServer;
  client.visit->character = client.world.find(World::veteranServer, "veteran");
  ASSERT_TRUE(client.visit->character);
  serveBlackMarket(*client.visit);
  constexpr int hesk = 107;
  const auto market = make<BlackMarketDB>();
  market->RoleId = hesk;
  market->Time = client.world.now() + 7800;
  client.visit->character->timedShops.blackMarket = market;
  const auto hero = SheetPartnerInfoData::findByPK(hesk);
  ASSERT_TRUE(hero);
  client.visit->addItem(hero->SoulStoneID, 170);
  for (const int offer : {0, 1, 2}) {
    std::vector<std::string> brought;
    std::vector<std::string> pictured;
    client.rpc->BlackMarketBuyRes(offer).callback(
        client.owner, [&](int code, const RecordList<ResourceDB>& rewards) {
          EXPECT_EQ(code, 0);
          for (const auto& reward : rewards) {
            if (reward->Type.value() != Enums::eResourceType_Item) continue;
            const auto item = SheetItemData::findByPK(reward->Arg.value());
            brought.push_back(fmt::format("{} {}", reward->Num.value(), item ? item->Name : "?"));
            pictured.push_back(signs[reward->Arg.value()]);
          }
        });
    client.flush();
    const auto& stall = stalls[static_cast<std::size_t>(offer)];
    const std::vector<std::string> wares(stall.begin(), stall.begin() + 3);
    const std::vector<std::string> drawn(stall.begin() + 3, stall.end());
    ASSERT_EQ(brought.size(), wares.size()) << "offer " << offer;
    for (std::size_t i = 0; i < wares.size(); ++i)
      EXPECT_TRUE(wares[i].starts_with(brought[i])) << wares[i] << " for " << brought[i];
    EXPECT_EQ(drawn, pictured) << "offer " << offer;
  }
}

// The fair's picture on its hub shows goods changing hands: the signs on its left stall must be
// those of the items that its offers take, and on its right stall those of the goods they give, in
// the order of the offers, as the items' own icons draw them.
TEST_F(SampleWorldTest, TheTradingFairsPictureShowsTheGoodsThatItTrades) {
  const auto lines = [](const char* path) {
    std::ifstream file(test::sourcePath(path));
    std::vector<std::string> read;
    for (std::string line; std::getline(file, line);) read.push_back(line);
    return read;
  };
  std::map<int, std::string> signs;
  bool inTable = false;
  for (const auto& line : lines("sample/art/icons/items.svg")) {
    if (line.find("<item>") != std::string::npos) inTable = true;
    if (line.find("</item>") != std::string::npos) inTable = false;
    std::smatch row;
    static const std::regex cells(R"(^\s*(\d+)\s*\|\s*(\S+)\s*\|)");
    if (inTable && std::regex_search(line, row, cells)) signs[std::stoi(row[1])] = row[2];
  }
  ASSERT_GT(signs.size(), 20u);
  std::vector<std::string> drawn;
  static const std::regex emoji(R"(<emoji[^>]*>([^<]+)</emoji>)");
  for (const auto& line : lines("sample/art/tradinggacha/tradinggacha.svg")) {
    std::smatch found;
    if (std::regex_search(line, found, emoji)) drawn.push_back(found[1]);
  }

  SandboxClient client;
  const auto character = client.world.create(World::newServer, "trader", "Trader", 0);
  client.visit->character = character;
  enterTradingGacha(*client.visit);
  ASSERT_TRUE(character->tradingGacha);
  std::vector<std::string> taken;
  std::vector<std::string> given;
  const auto add = [&](std::vector<std::string>& to, int id) {
    if (std::ranges::find(taken, signs[id]) == taken.end() &&
        std::ranges::find(given, signs[id]) == given.end())
      to.push_back(signs[id]);
  };
  for (const auto& offer : character->tradingGacha->Items) {
    for (const auto& need : offer->NeedItems) add(taken, need->Id.value());
  }
  for (const auto& offer : character->tradingGacha->Items) add(given, offer->Item->Arg.value());
  auto traded = taken;
  traded.insert(traded.end(), given.begin(), given.end());
  EXPECT_EQ(drawn, traded);
}

// A shop's price label shortens an amount from 100,000 on to thousands or millions, so that a price
// of 9,999,999 read "9M": every price of the shops' goods reads back as the amount that it takes.
TEST_F(SampleWorldTest, EveryPriceOfTheShopsGoodsReadsAsWhatItTakes) {
  const auto readBack = [](const std::string& label) {
    const auto endsWith = [&](const std::string& unit) {
      return !unit.empty() && label.ends_with(unit);
    };
    const std::int64_t unit = endsWith(Lang::HundredMillion()) ? 1'000'000
                              : endsWith(Lang::TenThousand())  ? 1'000
                                                               : 1;
    return std::stoll(label) * unit;
  };
  const auto goods = SheetGoodsData::getDatas();
  ASSERT_GT(goods.size(), 50u);
  for (const auto& row : goods) {
    for (const int price :
         {row->Num, row->ExpeditionCurrency, row->ArenaCurrency, row->GuildCurrency}) {
      EXPECT_EQ(readBack(Common::getCurrencyNumber(price)), price) << row->GoodsId;
    }
  }
}

// A good sold for silver in two shops costs about as much a piece in each: the market sold five
// raid banners for 15 silver, where the mystic shop asks 8000 for ten.
TEST_F(SampleWorldTest, AGoodSoldForSilverInTwoShopsCostsAboutAsMuchAPieceInEach) {
  std::map<int, std::pair<double, double>> pieceRange;
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->Type != 1 || row->Num <= 0 || row->ItemNum <= 0) continue;
    const double piece = static_cast<double>(row->Num) / row->ItemNum;
    auto [it, fresh] = pieceRange.try_emplace(row->ItemId, piece, piece);
    it->second.first = std::min(it->second.first, piece);
    it->second.second = std::max(it->second.second, piece);
  }
  for (const auto& [item, range] : pieceRange) {
    EXPECT_LE(range.second, 2 * range.first) << "item " << item;
  }
}

// A good costs about as much a piece wherever one currency buys it: the gem shop sold a Dawn Shard
// for 300 gold and the mystic shop two for 200, the caravan three raid banners for 250 tokens where
// the arena sells five for 150 medals, and the caravan's Talent Stone cost three of its Elixirs,
// the arena's one. A shop that opens only for a while (the mystic shop, the gem shop) asks no more
// than the market, which is always open, and about as much as the other such shop; the fights'
// three currencies buy at prices of one scale. A bargain is one: the festival sold an Elixir pair
// for 160 gold at its first rate, where the market asks 40, and the gold shop's weekend sale asked
// more than the market for half of its goods. The king's war shop, open some days of the month, is
// one more such shop: it sold one Sweet Carrot for 20 gold where the market sells five for 20.
TEST_F(SampleWorldTest, AGoodCostsAboutAsMuchAPieceInEveryShopAndNoMoreWhereTheShopOpensForAWhile) {
  enum class Kind { always, forAWhile, fights, bargain, weekendBargain };
  constexpr int fights = 0;
  constexpr int silver = 1;
  constexpr int gold = 2;
  /// What a shop asks for a piece of a good, and the price struck through beside it, if any.
  struct Price {
    std::string shop;
    Kind kind;
    int item;
    int currency;
    double piece;
    double listed;
  };
  std::vector<Price> prices;
  const std::map<int, std::pair<const char*, Kind>> shops = {
      {1, {"market", Kind::always}},      {2, {"mystic shop", Kind::forAWhile}},
      {5, {"gem shop", Kind::forAWhile}}, {3, {"caravan", Kind::fights}},
      {4, {"arena shop", Kind::fights}},  {8, {"guild shop", Kind::fights}}};
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->ItemNum <= 0) continue;
    const auto& [shop, kind] = shops.at(row->GoodsId / 100);
    const auto add = [&](int currency, int price) {
      const double piece = 1.0 * price / row->ItemNum;
      prices.push_back({shop, kind, row->ItemId, currency, piece, piece});
    };
    if (row->Num > 0) add(row->Type == 2 ? gold : silver, row->Num);
    for (const int price : {row->ExpeditionCurrency, row->ArenaCurrency, row->GuildCurrency}) {
      if (price > 0) add(fights, price);
    }
  }
  // The calendar's festival of bargains at each of its rates, then its weekend sale.
  SandboxClient client;
  client.world.movesByItself = true;
  client.visit->serverId = World::newServer;
  client.visit->character = client.world.create(World::newServer, "ann", "Ann", 0);
  // The king's war shop, which sells for some days of the month, its goods for gold among them.
  client.rpc->handle_UpdateKingsWarShopInfo(
      client.owner, [&](int, int, const RecordList<KingsWarShopItemDB>& shelf) {
        for (const auto& offer : shelf) {
          if (!offer || offer->Type != 0) continue;
          const double piece = offer->ItemPrice.value();
          prices.push_back({"war shop", Kind::forAWhile, offer->ItemId, gold, piece, piece});
        }
      });
  enterKingWar(*client.visit);
  client.flush();
  ASSERT_TRUE(std::ranges::any_of(prices, [](const Price& p) { return p.shop == "war shop"; }));
  enterCalendar(*client.visit);
  const auto festival = client.visit->character->timedShops.discountShop;
  ASSERT_TRUE(festival && !festival->ShopInfo.empty());
  for (const auto& tier : festival->ShopInfo) {
    for (const auto& offer : tier->Items) {
      const double price = std::ceil(offer->ItemPrice.value() * tier->Discount.value() / 100.0);
      prices.push_back({fmt::format("festival at {}%", tier->Discount.value()), Kind::bargain,
                        offer->ItemId, gold, price / offer->ItemNum,
                        1.0 * offer->ItemPrice.value() / offer->ItemNum});
    }
  }
  client.world.advance(std::chrono::milliseconds(std::chrono::days(4)).count());
  const auto sale = client.visit->character->timedShops.goldShop;
  ASSERT_TRUE(sale && !sale->Items.empty());
  for (const auto& slot : sale->Items) {
    const double piece = slot->ItemPrice.value();
    prices.push_back({"gold shop's sale", Kind::weekendBargain, slot->ItemId, gold, piece, piece});
  }
  // The market's own sale at the weekend, which the gold shop's runs beside.
  ASSERT_TRUE(client.world.timedEvents);
  int marketSale = 100;
  for (const auto& discount : client.world.timedEvents->discounts)
    marketSale = std::min(marketSale, discount->Discount.value());
  ASSERT_LT(marketSale, 100);

  // The cheapest and the dearest piece of a good in a currency among the shops that `among` takes.
  const auto range = [&](int item, int currency, const auto& among) {
    std::optional<std::pair<double, double>> whole;
    for (const Price& price : prices) {
      if (price.item != item || price.currency != currency || !among(price)) continue;
      if (!whole) whole.emplace(price.piece, price.piece);
      whole->first = std::min(whole->first, price.piece);
      whole->second = std::max(whole->second, price.piece);
    }
    return whole;
  };
  const auto of = [](std::vector<Kind> kinds) {
    return [kinds = std::move(kinds)](const Price& price) {
      return std::ranges::find(kinds, price.kind) != kinds.end();
    };
  };
  for (const Price& price : prices) {
    const auto item = SheetItemData::findByPK(price.item);
    SCOPED_TRACE(fmt::format("{} in the {}, currency {}", item ? item->Name : "?", price.shop,
                             price.currency));
    switch (price.kind) {
      case Kind::always:
        break;
      case Kind::forAWhile: {
        // The shop's cheapest pack against the market's.
        const auto here = range(price.item, price.currency,
                                [&](const Price& other) { return other.shop == price.shop; });
        if (const auto always = range(price.item, price.currency, of({Kind::always}))) {
          EXPECT_LE(here->first, always->first);
        }
        const auto forAWhile = range(price.item, price.currency, of({Kind::forAWhile}));
        EXPECT_LE(forAWhile->second, 1.5 * forAWhile->first);
        break;
      }
      case Kind::fights: {
        // A token, a medal and a seal are worth as much: a good costs about as many of each.
        const auto all = range(price.item, fights, of({Kind::fights}));
        EXPECT_LE(all->second, 1.25 * all->first);
        break;
      }
      case Kind::bargain:
      case Kind::weekendBargain: {
        const auto elsewhere = range(price.item, gold, of({Kind::always, Kind::forAWhile}));
        ASSERT_TRUE(elsewhere) << "a bargain that no shop's price shows to be one";
        // The price struck through is no more than a shop asks.
        EXPECT_LE(price.listed, elsewhere->first);
        if (price.kind == Kind::bargain) {
          EXPECT_LT(price.piece, elsewhere->first);
        } else {
          EXPECT_LE(price.piece, marketSale / 100.0 * elsewhere->first);
          // And takes off about as much from every good: the weekend sale sold a Dawn Shard for
          // 45 where the shops ask 100, and its other goods at a third off or less.
          EXPECT_GE(3 * price.piece, 2 * elsewhere->first);
        }
        break;
      }
    }
  }
  // And the fights' currencies stand at one rate to gold: the guild shop asked 600 seals for a
  // Star Crystal and 300 for a Golden Corn, twice as many a gold piece as for its Elixirs.
  const auto perGoldPiece = [&](const Price& price) -> std::optional<double> {
    if (price.kind != Kind::fights) return std::nullopt;
    const auto inGold = range(price.item, gold, of({Kind::always, Kind::forAWhile}));
    if (!inGold) return std::nullopt;
    return price.piece / inGold->first;
  };
  double cheapest = std::numeric_limits<double>::max();
  for (const Price& price : prices) {
    if (const auto rate = perGoldPiece(price)) cheapest = std::min(cheapest, *rate);
  }
  for (const Price& price : prices) {
    const auto rate = perGoldPiece(price);
    if (!rate) continue;
    const auto item = SheetItemData::findByPK(price.item);
    EXPECT_LE(*rate, 1.5 * cheapest)
        << fmt::format("{} in the {}: {:.2f} a gold piece, against {:.2f} at the cheapest",
                       item ? item->Name : "?", price.shop, *rate, cheapest);
  }
}

// Nothing sold for silver opens into silver: the silver purse holds 1500, and the market sold it
// for 3000, the mystic shop two for 4000.
TEST_F(SampleWorldTest, NoGoodSoldForSilverOpensIntoSilver) {
  for (const auto& row : SheetGoodsData::getDatas()) {
    if (row->Type != 1) continue;
    const auto item = SheetItemData::findByPK(row->ItemId);
    // Hero experience and a VIP level are the two uses that open no bundle.
    if (!item || item->UseEffect <= 0 || item->UseEffect == 1 || item->UseEffect == 4) continue;
    for (const auto& reward : SheetRewardData::findByID(item->UseArg1)) {
      EXPECT_NE(reward->rewardType, Enums::eResourceType_Money) << "goods " << row->GoodsId;
    }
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

// A box is drawn 20 right of its sheet place and 40 above; the maps draw the road between two
// markers sagging 24 below the line that joins them at halfway. Each box stands on that road
// halfway to the next marker, not in the air beside it.
TEST_F(SampleWorldTest, EveryRunsBoxStandsOnTheRoadHalfwayToTheNextMarker) {
  const auto check = [](const auto& stages, const char* run) {
    ASSERT_EQ(stages.size(), 15u) << run;
    for (std::size_t i = 0; i + 1 < stages.size(); ++i) {
      const auto& stage = *stages[i];
      const auto& next = *stages[i + 1];
      const int boxX = stage.BoxPosX + 20;
      const int boxY = stage.BoxPosY - 40;
      EXPECT_NEAR(boxX, (stage.LevelPosX + next.LevelPosX) / 2, 10) << run << " " << stage.ID;
      EXPECT_NEAR(boxY, (stage.LevelPosY + next.LevelPosY) / 2 + 24, 10) << run << " " << stage.ID;
    }
  };
  check(SheetExpeditionLevelData::getDatas(), "expedition");
  check(SheetTimeRiftLevelData::getDatas(), "time rift");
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
  EXPECT_EQ(held[1]->ID, 105);
  EXPECT_EQ(held[1]->OccupationPlayer->RoleInfo.size(), 5u);
}

// Every VIP level of the sample's VIP sheet, up to its last, has a daily purse in the Patronage
// group, each more than the one below: a VIP of any level can claim.
TEST_F(SampleWorldTest, EveryVipLevelClaimsItsDailyPurse) {
  constexpr int patronage = 11;
  SandboxClient client;
  serveActivities(*client.visit);
  int last = 0;
  for (const auto& row : SheetVipLevelData::getDatas()) last = std::max(last, row->Level);
  EXPECT_EQ(last, 15);
  int before = 0;
  for (int level = 1; level <= last; ++level) {
    client.visit->character =
        client.world.create(World::newServer, fmt::format("vip{}", level), "Vip", 0);
    client.player().VipLevel = level;
    const int silver = client.player().Money.value();
    int answer = 99;
    client.rpc->GetActivityExpireGroupReward(patronage).callback(
        client.owner, [&](int result) { answer = result; });
    client.flush();
    EXPECT_EQ(answer, 0) << "VIP " << level;
    const int purse = client.player().Money.value() - silver;
    EXPECT_GT(purse, before) << "VIP " << level;
    before = purse;
  }
}

// The VIP window fills its bar with the experience against the next level's need, and names the
// rest as what is missing: the two agree only if the veteran's experience lies within its level.
TEST_F(SampleWorldTest, TheVeteransVipExperienceLiesBetweenItsLevelAndTheNext) {
  const auto& veteran = *world.find(World::veteranServer, "veteran")->player;
  const auto level = SheetVipLevelData::findByPK(veteran.VipLevel);
  const auto next = SheetVipLevelData::findByPK(veteran.VipLevel + 1);
  ASSERT_TRUE(level && next);
  EXPECT_GE(veteran.VipExp, level->RechargeAmount);
  EXPECT_LT(veteran.VipExp, next->RechargeAmount);
}

// The veteran, of Emberwatch, has cleared four floors of the tower at best, and Tower Climber
// wants two above the third; Sworn Companion wants a day in a guild.
TEST_F(SampleWorldTest, TheTowersFloorsAndTheDaysInAGuildMoveTheirAchievements) {
  constexpr int towerClimber = 401;
  constexpr int swornCompanion = 501;
  SandboxClient client;
  Visit& visit = *client.visit;
  visit.serverId = World::veteranServer;
  visit.character = client.world.find(World::veteranServer, "veteran");
  serveTower(visit);
  std::map<int, int> told;
  client.rpc->handle_UpdateAchievements(client.owner, [&](const RecordList<IntInt>& pairs) {
    for (const auto& pair : pairs) told[pair->iVal1] = pair->iVal2;
  });
  client.rpc->handle_UpdateSingleAchievements(client.owner,
                                              [&](int id, int progress) { told[id] = progress; });
  enterAchievements(visit);
  enterGuild(visit);
  client.flush();
  EXPECT_EQ(told[towerClimber], 1);
  EXPECT_EQ(told[swornCompanion], 1);

  // The fifth floor's last level, won in today's climb.
  visit.character->runs.tower.passed = 24;
  visit.player().ClimbLevelTotalSerial = 24;
  client.rpc->RequestClimbCombat(EntityId(), 0);
  client.rpc->LocalCombatEnd(won, 0, {}, {});
  client.flush();
  EXPECT_EQ(visit.player().ClimbLevelTotalSerial, 25);
  EXPECT_EQ(told[towerClimber], 2);

  // A day counts once, however often the player enters; each play day begun in the guild is one
  // more.
  enterGuild(visit);
  client.flush();
  EXPECT_EQ(told[swornCompanion], 1);
  client.world.advance(24LL * 3600 * 1000);
  client.flush();
  EXPECT_EQ(told[swornCompanion], 2);
}

// The achievements that count heroes of a level or a quality count every one of the veteran's
// that stands there: A Company of Ten, of heroes of level 20, all of its heroes.
TEST_F(SampleWorldTest, TheVeteransHeroesCountTowardsTheAchievementsOfTheirLevelAndQuality) {
  SandboxClient client;
  Visit& visit = *client.visit;
  visit.serverId = World::veteranServer;
  visit.character = client.world.find(World::veteranServer, "veteran");
  std::map<int, int> told;
  client.rpc->handle_UpdateAchievements(client.owner, [&](const RecordList<IntInt>& pairs) {
    for (const auto& pair : pairs) told[pair->iVal1] = pair->iVal2;
  });
  enterAchievements(visit);
  client.flush();
  const auto& heroes = visit.character->roles;
  ASSERT_GE(heroes.size(), 10u);
  for (const int id : {101, 102, 201}) {
    const auto row = SheetAchievementData::findByPK(id);
    ASSERT_TRUE(row) << id;
    const bool ofQuality = row->TriggerType == feats::heroesOfQuality;
    const auto reached = std::ranges::count_if(heroes, [&](const Ref<Role>& hero) {
      return (ofQuality ? hero->QualityLevel : hero->Level) >= row->Arg1;
    });
    EXPECT_EQ(told[id], static_cast<int>(reached)) << row->Title;
  }
  EXPECT_EQ(told[102], static_cast<int>(heroes.size())) << "every hero stands at level 20";
}

// The hardest of the daily trials, the bosses of the day and the guild dungeons above the vault
// test a veteran: its first five heroes, of level 20, win the easier difficulties and the vault
// without their ultimates, and fall to the rest with them, which its strongest five, of the
// ladder's level, win. The Ice Dragon's second difficulty they win only now and then, with their
// ultimates. The tower's climb is below.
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
      {"The Death Lord II", 31109, false, lost},   {"The Death Lord II", 31109, true, won},
      {"The Abyssal Beast", 31010, false, won},    {"The Abyssal Beast II", 31110, false, lost},
      {"The Abyssal Beast II", 31110, true, won},  {"The Ice Dragon", 31011, false, won},
      {"The Ice Dragon II", 31111, false, lost},   {"the vault's keeper", 32002, false, won},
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

// A climb carries the heroes' wounds from one level to the next, as the client reports them after
// each fight, and a fight lost leaves its fallen down: the veteran's first five, with their
// ultimates, climb most of the tower but never past the boss of its ninth floor, where its
// strongest five go on, mostly to the top, but not always past its last boss.
TEST_F(SampleWorldTest,
       TheVeteransFirstFiveClimbTheTowerToItsNinthFloorsBossAndItsStrongestBeyond) {
  const auto climb = [&](bool strongest, int seed) {
    SandboxClient client;
    client.visit->character = client.world.find(World::veteranServer, "veteran");
    client.visit->serverId = World::veteranServer;
    Tower& tower = client.visit->character->runs.tower = Tower{};
    if (strongest) {
      auto& lineUp = client.player().CombatConfig[Enums::CombatConfigType_Climb]->EnabledRoles;
      lineUp.clear();
      for (const auto& id : client.player().LadderTeamList.front()->Roles)
        lineUp.push_back(id.value());
    }
    // Until no hero is left standing, or the tower's top.
    for (int code = 0; code == 0; ++seed) {
      RecordList<CombatRoleDB> heroes;
      RecordList<RoleDyncDB> foes;
      code = -100;
      client.rpc->RequestClimbCombat(EntityId(), 0)
          .callback(client.owner,
                    [&](int result, const RecordList<CombatRoleDB>& roles,
                        const RecordList<RoleDyncDB>& enemies, const RecordList<ResourceDB>&) {
                      code = result;
                      heroes = roles;
                      foes = enemies;
                    });
      client.flush();
      if (code != 0) break;
      const auto info = make<sim::CombatInfo>(Enums::CombatType_Dungeon);
      info->levelType = Enums::DungeonLevelType_Climb;
      info->isSendServer = true;
      info->randomSeed = seed;
      info->attackRoles = heroes;
      for (const auto& foe : foes)
        if (foe->HpRate > 0) info->defendDyncRoles.push_back(foe);
      fight::FightFile file{.info = info, .startDelay = 600};
      file.inputs.push_back(
          {.at = 0, .request = fight::Input::Request::CombatEscrow, .argument = 1});
      const auto player = make<fight::FightPlayer>(std::move(file), nullptr);
      player->play();
      const auto& report = player->report();
      if (!report) break;
      client.rpc->LocalCombatEnd(report->result, report->deadCount, report->ownList,
                                 report->enemyList);
      client.flush();
    }
    return tower.passed;
  };
  int tops = 0;
  for (const int seed : seeds) {
    const int first = climb(false, seed);
    EXPECT_GE(first, 35) << "seed " << seed;
    EXPECT_LT(first, 45) << "seed " << seed;
    const int strongest = climb(true, seed);
    EXPECT_GE(strongest, 45) << "seed " << seed;
    tops += strongest == 50;
  }
  EXPECT_GT(tops, 0);
  EXPECT_LT(tops, std::ssize(seeds));
}

}  // namespace
}  // namespace pelor::sandbox
