#include <algorithm>
#include <sstream>
#include <string>
#include <utility>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetCanyonLevelData.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int squares = 25;
constexpr int resetsADay = 2;
/// The cheap throw always goes two squares, so it may not start from the square before the end.
constexpr int cheapThrow = 2;
constexpr int dearPrice = 10;
constexpr int cheapPrice = 5;
/// The fights of the monster squares and of the boxes that hide an ambush.
constexpr int guardLevel = 45001;
constexpr int ambushLevel = 45002;
constexpr int goodsItem = 80;

enum Dice { Free = 0, Dear = 1, Cheap = 2 };
enum Landing { Silver = 1, Goods = 2, Multiplied = 3, Gold = 4, Guard = 5, Ambush = 6 };

int currentStep(const Player& player) {
  const auto& passed = player.CanyonPassLevel;
  return passed.empty() ? 0 : passed.back().value();
}

/// What landing on a square brings follows its picture: a monster fights, the fifth box hides an
/// ambush, the others hold what they show.
int landingOf(int icon) {
  switch (icon) {
    case 5:
      return Ambush;
    case 6:
      return Guard;
    default:
      return std::clamp(icon, 1, 4);
  }
}

/// How far a throw goes: the same from the same board, so that a journey knows where it lands.
int throwOf(int type, const Player& player) {
  const int at = currentStep(player);
  const int turn = at * 7 + player.CanyonTimes.value() * 3 + 1;
  if (type == Cheap) return cheapThrow;
  if (type == Dear) return 4 + turn % 3;
  return 1 + turn % 6;
}

struct Move {
  int step = 0;
  int kind = 0;
  RecordList<ResourceDB> rewards;
  int multiple = 0;
};

/// The square's reward, and for a fight its level in place of the multiplier.
Move landOn(int step) {
  Move move{.step = step};
  const auto square = SheetCanyonLevelData::findByPK(step);
  move.kind = landingOf(square ? square->Icon : 1);
  switch (move.kind) {
    case Silver:
      move.rewards.push_back(ResourceDB::create(Enums::eResourceType_Money, 400 + 40 * step));
      break;
    case Goods:
      move.rewards.push_back(ResourceDB::create(Enums::eResourceType_Item, 2, goodsItem));
      break;
    case Multiplied:
      move.rewards.push_back(ResourceDB::create(Enums::eResourceType_Money, 100 + 20 * step));
      move.multiple = 2 + step % 4;
      break;
    case Gold:
      move.rewards.push_back(ResourceDB::create(Enums::eResourceType_Gold, 5));
      break;
    case Guard:
      move.multiple = guardLevel;
      break;
    default:
      move.multiple = ambushLevel;
      break;
  }
  return move;
}

/// "STEP KIND MULTIPLE [TYPE NUM ID]…", as the hook `canyon.next` wrote it.
Move scripted(const std::string& script) {
  std::istringstream words(script);
  Move move;
  words >> move.step >> move.kind >> move.multiple;
  int type = 0;
  int num = 0;
  int id = 0;
  while (words >> type >> num >> id) move.rewards.push_back(ResourceDB::create(type, num, id));
  return move;
}

void canyonMove(Visit& visit, const request::RequestCanyonMove& asked) {
  Player& player = visit.player();
  const int at = currentStep(player);
  const int price = asked.type == Dear ? dearPrice : asked.type == Cheap ? cheapPrice : 0;
  const bool known = asked.type == Free || asked.type == Dear || asked.type == Cheap;
  if (!known || at >= squares || (asked.type == Cheap && at + cheapThrow > squares) ||
      player.Gold < price)
    return asked.reply(refused, 0, 0, {}, 0);
  // A throw gives up the fight that the last landing left open: the client offers that fight
  // once, and a player who closes its line-up goes on with the dice.
  player.CanyonLevelId = 0;

  Move move;
  if (!visit.nextCanyonMove.empty()) {
    move = scripted(std::exchange(visit.nextCanyonMove, {}));
  } else {
    move = landOn(std::min(at + throwOf(asked.type, player), squares));
  }
  if (price > 0) visit.addGold(-price);
  // A multiplied reward is given multiplied; the reply names what the box held.
  const int times = move.kind == Multiplied ? std::max(1, move.multiple) : 1;
  for (const auto& reward : move.rewards) {
    const auto given = ResourceDB::create(reward->Type, reward->Num * times, reward->Arg);
    visit.give(*given);
  }
  if (move.step > at && move.step <= squares) player.CanyonPassLevel.push_back(move.step);
  if (move.kind == Guard || move.kind == Ambush) player.CanyonLevelId = move.multiple;
  asked.reply(0, move.step, move.kind, move.rewards, move.multiple);
}

void resetCanyon(Visit& visit, const request::ResetCanyon& asked) {
  Player& player = visit.player();
  if (player.CanyonTimes >= resetsADay) return asked.reply(refused);
  player.CanyonTimes = player.CanyonTimes + 1;
  player.CanyonPassLevel.clear();
  player.CanyonLevelId = 0;
  asked.reply(0);
}

/// The fight that the last landing left open, and no other; once begun, the board goes on
/// whatever its end.
void canyonFight(Visit& visit, const request::RequestCanyonCombat& asked) {
  Player& player = visit.player();
  if (player.CanyonLevelId <= 0) return asked.reply(refused, {});
  const int level = player.CanyonLevelId;
  player.CanyonLevelId = 0;
  Fight& fight = beginFight(visit, Enums::SceneType_Canyon, level,
                            savedLineUp(visit, Enums::CombatConfigType_Level));
  fight.onWin = winMode;
  asked.reply(0, combatRoles(visit, fight.heroes));
}

/// `canyon.next STEP KIND MULTIPLE [TYPE NUM ID]…`: what the next throw of that player answers,
/// whatever the board, with the rewards given as for a landing of that kind.
void scriptMove(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() < 3 || (arguments.size() - 3) % 3 != 0)
    throw Error("it takes a step, a kind, a multiplier and rewards of a type, count and id");
  std::string script;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    script += (i ? " " : "") + std::to_string(integerArgument(arguments, i));
  }
  enteredLast(server).nextCanyonMove = script;
}

/// `canyon.set STEP…`: the squares that player has landed on today, and no fight open.
void setBoard(GameServer& server, const Controls::Arguments& arguments) {
  Player& player = enteredLast(server).player();
  player.CanyonPassLevel.clear();
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const int step = integerArgument(arguments, i);
    if (step < 1 || step > squares) throw Error("a square runs from 1 to {}", squares);
    player.CanyonPassLevel.push_back(step);
  }
  player.CanyonLevelId = 0;
}

}  // namespace

void serveCanyon(Visit& visit) {
  visit.on<request::RequestCanyonMove>(canyonMove);
  visit.on<request::ResetCanyon>(resetCanyon);
  visit.on<request::RequestCanyonCombat>(canyonFight);
}

void controlCanyon(GameServer& server) {
  server.controls.add("canyon.next", "STEP KIND MULTIPLE [TYPE NUM ID]...",
                      "scripts the next canyon throw of the player who entered last",
                      [&server](const Controls::Arguments& a) { scriptMove(server, a); });
  server.controls.add("canyon.set", "[STEP]...",
                      "sets the canyon squares that the player who entered last has landed on",
                      [&server](const Controls::Arguments& a) { setBoard(server, a); });
}

}  // namespace pelor::sandbox
