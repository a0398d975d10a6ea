#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/data/Enums.h"
#include "game/records/KingsWarFlowerRankDB.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "tools/sandbox/game/features/KingWarKnockout.h"

namespace pelor::sandbox::kingwar {
namespace {

// Refused flowers, which the client shows alike.
/// No item 99 in the bag.
constexpr int noFlower = 3;
/// The stage takes no flowers now, or the champion does not fight in it.
constexpr int notNow = 4;
/// The player has backed a champion of that pair already.
constexpr int backedAlready = 5;
// Refused support rewards.
/// The bout backed is not decided yet.
constexpr int notDecided = 2;
constexpr int claimedAlready = 3;
/// The player sent no such flower.
constexpr int noSupport = 4;

constexpr int flowerItem = 99;

/// The supports of the player, with their outcomes as far as the clock has decided; between wars
/// those of the last war, whose final the knockout shows.
RecordList<FlowerRecord> supportsOf(Visit& visit) {
  KingWar& war = kingWarOf(visit);
  const int now = warTime(visit.world.now());
  const std::uint64_t self = visit.player().entityId.value();
  RecordList<FlowerRecord> found;
  const auto all = champions(visit);
  const auto fighting = rounds(visit, all, now);
  const auto back = [&](const KingsWarCombatPlayerDB& champion, int stage) {
    const auto record = found.emplace_back(make<FlowerRecord>());
    record->Id = champion.Id;
    record->Name = champion.Name;
    record->Level = champion.Level;
    record->RoleId = champion.RoleId;
    record->combatStage = stage;
  };
  if (war.keenBackers.contains(self)) {
    for (std::size_t stage = 0; stage < stages.size() && stage < fighting.size(); ++stage) {
      if (now >= flowersBegin(now, stage) && !fighting[stage].empty())
        back(*fighting[stage].front(), stages[stage]);
    }
  }
  if (const auto sent = war.supports.find(self); sent != war.supports.end()) {
    for (const auto& record : sent->second) found.push_back(record);
  }
  for (const auto& record : found) {
    if (war.supportsClaimed.contains({self, record->combatStage.value(), record->Id.value()}))
      record->isAward = 1;
    const std::size_t stage = stageIndex(record->combatStage);
    if (stage + 1 >= fighting.size()) continue;
    const auto& winners = fighting[stage + 1];
    const bool won = std::ranges::any_of(
        winners, [&](const auto& champion) { return champion->Id == record->Id; });
    record->combatResult = won ? 1 : 2;
  }
  return found;
}

/// One flower on one champion of a pair, while the stage takes them.
void sendFlower(Visit& visit, const request::KingWarFlower& asked) {
  const int now = visit.world.now();
  const std::size_t stage = stageIndex(asked.stage);
  if (stage >= stages.size() || now < flowersBegin(now, stage) || now > boutsBegin(now, stage))
    return asked.reply(notNow, nullptr);
  const auto fighting = rounds(visit, champions(visit), now);
  if (stage >= fighting.size()) return asked.reply(notNow, nullptr);
  const auto& pairs = fighting[stage];
  const auto place = std::ranges::find_if(
      pairs, [&](const auto& champion) { return champion->Id == asked.playerId; });
  if (place == pairs.end()) return asked.reply(notNow, nullptr);
  const auto first = (place - pairs.begin()) / 2 * 2;
  const EntityId pair[] = {pairs[first]->Id, pairs[first + 1]->Id};
  for (const auto& record : supportsOf(visit)) {
    if (record->combatStage == asked.stage && std::ranges::count(pair, record->Id) > 0)
      return asked.reply(backedAlready, nullptr);
  }
  if (visit.countOf(flowerItem) <= 0) return asked.reply(noFlower, nullptr);
  visit.addItem(flowerItem, -1);
  KingWar& war = kingWarOf(visit);
  ++war.flowers[{asked.stage, asked.playerId.value()}];
  const auto record = make<FlowerRecord>();
  record->Id = (*place)->Id;
  record->Name = (*place)->Name;
  record->Level = (*place)->Level;
  record->RoleId = (*place)->RoleId;
  record->combatStage = asked.stage;
  war.supports[visit.player().entityId.value()].push_back(record);
  asked.reply(0, record);
}

/// The flowers of both champions of a pair in the stage that they fight now.
void pairFlowers(Visit& visit, const request::KingWarRequestCombatPlayerInfo& asked) {
  const auto all = champions(visit);
  std::vector<WireInt> counts;
  for (const auto& id : {asked.playerId1, asked.playerId2}) {
    const auto found =
        std::ranges::find_if(all, [&](const auto& champion) { return champion->Id == id; });
    if (found == all.end()) return asked.reply(notNow, {});
    counts.emplace_back((*found)->flowerNum);
  }
  asked.reply(0, counts);
}

/// The champions by the flowers that they have had, as the server keeps them.
void flowerRanks(Visit& visit, const request::KingWarRequestFlowerRanks& asked) {
  RecordList<KingsWarFlowerRankDB> ranks;
  for (const auto& champion : champions(visit)) {
    const auto line = ranks.emplace_back(make<KingsWarFlowerRankDB>());
    line->Id = champion->Id;
    line->Name = champion->Name;
    line->Level = champion->Level;
    line->RoleId = champion->RoleId;
    line->flowerNum = champion->flowerNum;
  }
  asked.reply(0, ranks);
}

/// The reward of a decided support that has not been claimed: more for a champion who won.
void supportReward(Visit& visit, const request::KingWarRequestSupportReward& asked) {
  const std::uint64_t self = visit.player().entityId.value();
  for (const auto& record : supportsOf(visit)) {
    if (record->combatStage != asked.stage || record->Id != asked.playerId) continue;
    if (record->combatResult == 0) return asked.reply(notDecided, {});
    if (record->isAward == 1) return asked.reply(claimedAlready, {});
    kingWarOf(visit).supportsClaimed.insert({self, asked.stage, asked.playerId.value()});
    const int silver = record->combatResult == 1 ? 20000 : 5000;
    RecordList<ResourceDB> rewards{ResourceDB::create(Enums::eResourceType_Money, silver, 0)};
    for (const auto& reward : rewards) visit.give(*reward);
    return asked.reply(0, rewards);
  }
  asked.reply(noSupport, {});
}

}  // namespace

int townsfolkFlowers(const KingsWarCombatPlayerDB& champion, std::size_t stage) {
  return static_cast<int>(((champion.Level * 3).value() + champion.Id.value() * 5 + stage * 7) %
                          40) +
         10;
}

void serveFlowers(Visit& visit) {
  visit.on<request::KingWarRequestSupportInfo>(
      [](Visit& v, const auto& asked) { asked.reply(0, supportsOf(v)); });
  visit.on<request::KingWarFlower>(sendFlower);
  visit.on<request::KingWarRequestCombatPlayerInfo>(pairFlowers);
  visit.on<request::KingWarRequestFlowerRanks>(flowerRanks);
  visit.on<request::KingWarRequestSupportReward>(supportReward);
}

}  // namespace pelor::sandbox::kingwar
