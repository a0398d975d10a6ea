#include <cstddef>
#include <cstdint>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetGoldGroupData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

// The gold group. A join is paid in silver or gold as the group's row says, or not at all; its
// prize is a row of the group's bundle, in turn: the first join of a group draws the row after as
// many rows as the group's id, and each later join the row three further on.

constexpr int refused = -1;
constexpr int silver = 1;
constexpr int gold = 2;
constexpr int stride = 3;

Ref<IntInt> joinsOf(Player& player, int id) {
  for (const auto& pair : player.GoldGroup) {
    if (pair && pair->iVal1 == id) return pair;
  }
  return nullptr;
}

/// The bundle's row that a join draws: always one of the bundle's, also for a group of a negative
/// id or a count of joins that would overflow.
std::size_t turnOf(int id, int joined, std::size_t rows) {
  const auto size = static_cast<std::int64_t>(rows);
  const std::int64_t turn = (std::int64_t{id} + std::int64_t{joined} * stride) % size;
  return static_cast<std::size_t>(turn < 0 ? turn + size : turn);
}

void join(Visit& visit, const request::JoinGoldGroup& asked) {
  const auto group = SheetGoldGroupData::findByPK(asked.type);
  if (!group) return asked.reply(refused, {});
  Player& player = visit.player();
  auto joins = joinsOf(player, group->ID);
  const int joined = joins ? joins->iVal2.value() : 0;
  if (joined >= group->JoinTime) return asked.reply(refused, {});
  const int cost = group->Cost > 0 ? group->Cost : 0;
  if (cost > 0) {
    if (group->CostType == silver && player.Money < cost) return asked.reply(refused, {});
    if (group->CostType == gold && player.Gold < cost) return asked.reply(refused, {});
  }
  const auto bundle = SheetRewardData::findByID(group->DropId);
  if (bundle.empty()) return asked.reply(refused, {});
  if (cost > 0 && group->CostType == silver) visit.addMoney(-cost);
  if (cost > 0 && group->CostType == gold) visit.addGold(-cost);
  const auto row = bundle[turnOf(group->ID, joined, bundle.size())];
  const auto prize = visit.giveRow(*row);
  if (!joins) {
    joins = player.GoldGroup.emplace_back(make<IntInt>());
    joins->iVal1 = group->ID;
    joins->iVal2 = 0;
  }
  joins->iVal2 = joined + 1;
  asked.reply(0, {prize});
}

/// `goldgroup.reset`: the join counts of the player who entered last start again, told at once.
void reset(GameServer& server) {
  Visit& visit = enteredLast(server);
  visit.player().GoldGroup.clear();
  visit.push().UpdateGoldGroupTimes();
}

}  // namespace

void serveGoldGroup(Visit& visit) {
  visit.on<request::JoinGoldGroup>(join);
}

void controlGoldGroup(GameServer& server) {
  server.controls.add("goldgroup.reset", "",
                      "resets the gold-group joins of the player who entered last",
                      [&server](const Controls::Arguments&) { reset(server); });
}

}  // namespace pelor::sandbox
