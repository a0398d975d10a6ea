#include "tests/support/journey/LongRun.h"

#include <optional>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/IntInt.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/LadderMessageDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/popups/SendMail.h"
#include "ui/toolkit/popups/ServerReconnection.h"

namespace pelor::test {
namespace {

using namespace Enums;

constexpr double fightSeconds = 3;
/// The first dungeon of the guild, which its level opens.
constexpr int guildDungeon = 1;
constexpr double frameSeconds = 1.0 / 60;

bool isFighting() {
  const auto simulator = Global::localCombatMgr();
  return simulator && simulator->isCombating() && !CombatLoading::loading();
}

/// The replay id of the newest line of the arena's log or of the ladder's, as the client holds it.
int newestRecording(int sceneType) {
  const auto data = Global::dataMgr();
  const auto newest = [](const auto& log) {
    if (log.empty() || !log.back()) throw Error("the log holds no fight to replay");
    return log.back()->VideoId.value();
  };
  return sceneType == SceneType_ArenaVideo ? newest(data->ArenaMsgs())
                                           : newest(data->ladderCombatLogs());
}

}  // namespace

int kingWarRecording(ClientJourney& journey) {
  const auto wars = Global::kingcombatMgr();
  wars->requestChampionCombatInfo();
  journey.waitUntil(
      [&] { return wars->getCombatPlayer(KingCombatManager::FinalStage, 0) != nullptr; });
  const auto final = wars->getCombatPlayer(KingCombatManager::FinalStage, 0);
  std::optional<RecordList<IntInt>> log;
  const auto owner = make<Object>();
  Global::rpc()
      ->KingWarRequestCombatRecords(final->player1()->Id, final->player2()->Id)
      .callback(owner, [&](int, const RecordList<IntInt>& fights) { log = fights; });
  journey.waitUntil([&] { return log.has_value(); });
  for (const auto& fight : *log) {
    if (fight && fight->iVal2 >= 0) return fight->iVal2;
  }
  throw Error("the final's battle log holds no fight to replay");
}

LongRun::LongRun(Journey& journey)
    : LongRun(
          journey, [&journey] { journey.sandbox.game->dropConnections(); },
          [&journey](const std::string& line) { journey.sandbox.game->controls.actLine(line); }) {}

std::vector<FightKind> LongRun::fightKinds() {
  const int level = sandbox::firstCampaignLevel();
  return {
      {.name = "campaign", .sceneType = SceneType_Dungeon, .level = level},
      {.name = "elite", .sceneType = SceneType_Elite, .level = 10000 + level},
      {.name = "trial", .sceneType = SceneType_Exp, .level = level, .arg = 1},
      // The other trials are given back their tries, which the first leaves to the day's count.
      {.name = "money trial",
       .sceneType = SceneType_Money,
       .level = level,
       .arg = 1,
       .before = {"challenges.counter 2 0"}},
      {.name = "magic-immune trial",
       .sceneType = SceneType_MagicImmune,
       .level = level,
       .arg = 1,
       .before = {"challenges.counter 3 0"}},
      {.name = "physic-immune trial",
       .sceneType = SceneType_PhysicImmune,
       .level = level,
       .arg = 1,
       .before = {"challenges.counter 4 0"}},
      {.name = "alliance trial",
       .sceneType = SceneType_Alliance,
       .level = level,
       .arg = 1,
       .before = {"challenges.counter 5 0"}},
      {.name = "horde trial",
       .sceneType = SceneType_Horde,
       .level = level,
       .arg = 1,
       .before = {"challenges.counter 6 0"}},
      // One boss is open a day; each is made today's in turn.
      {.name = "death lord",
       .sceneType = SceneType_DeathLord,
       .level = level,
       .arg = 1,
       .before = {"challenges.boss 9"}},
      {.name = "abyssal beasts",
       .sceneType = SceneType_AbyssalBeasts,
       .level = level,
       .arg = 1,
       .before = {"challenges.boss 10"}},
      {.name = "ice dragon",
       .sceneType = SceneType_IceDragon,
       .level = level,
       .arg = 1,
       .before = {"challenges.boss 11"}},
      {.name = "expedition", .sceneType = SceneType_BurningExpedition},
      {.name = "arena", .sceneType = SceneType_Arena, .arg = 3, .before = {"arena.set 5 0"}},
      {.name = "tower", .sceneType = SceneType_Cilmb, .level = level},
      {.name = "canyon", .sceneType = SceneType_Canyon, .arg = level},
      {.name = "time rift", .sceneType = SceneType_TimeLife, .arg = 0},
      {.name = "opening", .sceneType = SceneType_Drama},
      // A replay is that of the newest line of its log, as the player's log holds it; the king's
      // war's of a fight that its newest final lists.
      {.name = "arena replay", .sceneType = SceneType_ArenaVideo},
      {.name = "ladder", .sceneType = SceneType_Ladderteam, .arg = 0, .before = {"ladder.set 5"}},
      {.name = "ladder replay", .sceneType = SceneType_LadderVideo},
      {.name = "king's war replay", .sceneType = SceneType_KingCombatVideo},
      // The mines' fights are set up on the mines as they are needed.
      {.name = "mine attack", .sceneType = SceneType_Mineral},
      {.name = "thief caught", .sceneType = SceneType_BlockMineral},
      {.name = "slave revolt", .sceneType = SceneType_RevoltMineral},
      // The guild dungeon's fight is watched while the event fights: a new event, in which a
      // townsperson registers, since a dungeon that no team registered for is not fought.
      {.name = "guild dungeon",
       .sceneType = SceneType_Guild,
       .arg = guildDungeon,
       .before = {"guilddungeon.phase 0", "guilddungeon.phase 1", "guilddungeon.register 1",
                  "guilddungeon.phase 2"}},
  };
}

void LongRun::round() {
  for (const int id : WindowWalk::openableWindows()) walk_.openAndClose(id);
  walk_.openAndCloseFormation();
  walk_.openAndClosePlayerCard();
  for (std::size_t turn = 0; turn < kinds_.size(); ++turn) fight(static_cast<int>(turn));
  reconnect();
}

void LongRun::play(const RunMix& mix) {
  const std::vector<int> ids = WindowWalk::openableWindows();
  const int allFights = mix.fights * static_cast<int>(kinds_.size());
  int fights = 0;
  int reconnects = 0;
  for (int opening = 0; opening < mix.openings; ++opening) {
    walk_.openAndClose(ids[opening % ids.size()]);
    // Evenly: the n-th fight once n / fights of the openings are done.
    while (fights < allFights && (opening + 1) * allFights >= (fights + 1) * mix.openings)
      fight(fights++);
    while (reconnects < mix.reconnects &&
           (opening + 1) * mix.reconnects >= (reconnects + 1) * mix.openings) {
      reconnect();
      ++reconnects;
    }
  }
}

void LongRun::openCanyonFight(int level) {
  act_("canyon.set");
  act_("canyon.next 1 5 " + std::to_string(level));
  std::optional<int> landed;
  const auto owner = make<Object>();
  Global::rpc()->RequestCanyonMove(0).callback(owner, [&](int result) { landed = result; });
  journey_.waitUntil([&] { return landed.has_value(); });
  if (*landed != 0) throw Error("the throw was refused: {}", *landed);
}

void LongRun::fight(int turn) {
  const FightKind& kind = kinds_[static_cast<std::size_t>(turn) % kinds_.size()];
  try {
    fight(kind);
  } catch (const Error& error) {
    throw Error("the {} fight: {}", kind.name, error.what());
  }
}

void LongRun::start(const FightKind& kind) {
  for (const std::string& line : kind.before) act_(line);
  // What the servers push of it reaches the client first.
  if (!kind.before.empty()) journey_.wait(0.5);
  if (kind.sceneType == SceneType_Canyon) openCanyonFight(kind.arg.as<int>());
  Ref<EnterCombatBase> entry;
  if (kind.sceneType == SceneType_Mineral || kind.sceneType == SceneType_BlockMineral ||
      kind.sceneType == SceneType_RevoltMineral) {
    MineFight mine = prepareMineFight(kind.sceneType);
    entry = make<EnterCombatBase>(kind.sceneType, mine.area, std::move(mine.arg));
    entry->combatRoleList = std::move(mine.heroes);
  } else if (kind.sceneType == SceneType_ArenaVideo || kind.sceneType == SceneType_LadderVideo) {
    entry = make<EnterCombatBase>(kind.sceneType, kind.level, newestRecording(kind.sceneType));
  } else if (kind.sceneType == SceneType_KingCombatVideo) {
    entry = make<EnterCombatBase>(kind.sceneType, kind.level,
                                  std::vector<int>{kingWarRecording(journey_), 0});
  } else {
    entry = make<EnterCombatBase>(kind.sceneType, kind.level, kind.arg);
  }
  std::optional<int> started;
  const auto owner = make<Object>();
  entry->setStartCombatCallback({owner, [&](int result) { started = result; }});
  Global::sceneMgr()->get_combat(entry);
  journey_.waitUntil([&] { return started.has_value(); });
  if (*started != 0) throw Error("it did not start: {}", *started);
  // The guild dungeon's relay begins once its cover has counted down.
  journey_.waitUntil(isFighting);
}

void LongRun::fight(const FightKind& kind) {
  start(kind);
  for (double spent = 0; spent < fightSeconds; spent += frameSeconds) {
    journey_.wait(frameSeconds);
    if (whileFighting) whileFighting();
  }
  const auto director = Global::sceneMgr();
  // The relay of the guild dungeon is left as its own exit leaves it, which tells the server and
  // returns to the window that it was watched from; the player then goes to the hall.
  if (kind.sceneType == SceneType_Guild) {
    director->guildCancel(kind.arg.as<int>());
    journey_.waitUntil([] { return !Global::localCombatMgr(); });
  }
  director->RequestLeaveScene(-2);
  journey_.waitUntil([] {
    return Global::sceneMgr()->sceneType() == SceneType_City && !Global::localCombatMgr();
  });
  // The guild's event ends once its fight has been watched, and the guild is told. Only its end
  // puts the dungeon's spoils into the guild's storehouse: left open, the event of one round would
  // be ended by the next one's, and its spoils counted only then.
  if (kind.sceneType == SceneType_Guild) {
    act_("guilddungeon.phase 0");
    journey_.waitUntil([] { return Global::dataMgr()->guildDungeonState() == 0; });
  }
  journey_.wait(0.5);
}

void LongRun::reconnect() {
  dropLinks_();
  journey_.waitUntil([&] { return !findAll<ServerReconnection>(journey_.stage.get()).empty(); });
  journey_.wait(0.5);
  // Every sixth time, the box comes with the support mail's topics above it, and its button reads
  // as support; the player closes the topics, and the button reconnects all the same.
  for (const auto& topics : findAll<SendMail>(journey_.stage.get()))
    journey_.tap(findAll<GameImageButton>(topics).at(0));
  journey_.tap(findAll<GameButton>(findAll<ServerReconnection>(journey_.stage.get()).at(0)).at(0));
  journey_.waitForGame();
}

}  // namespace pelor::test
