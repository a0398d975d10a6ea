/*
 * Holds the client's view of the kings' war: the current period, the player's teams, the bracket,
 * the flowers and the shop. The bracket arrives as a flat list of players, and each later round is
 * rebuilt from the winners of the one before. arg_ limits how far that goes, so refeashCombatState
 * has to run before a bracket is taken in. The pushes bound in init replace the shop and clear the
 * flower list in the player's record.
 */
#include "game/model/pvp/KingCombatManager.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/model/pvp/KingWarCalendar.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/FlowerRecord.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

// Results of the bracket request.
constexpr int noBracket = 1;
constexpr int boutsUnderWay = 2;

constexpr int lastSixteen = 16;
constexpr int pairsPerPage = 8;

/// Empty unless there is a player for every place of the stage.
KingCombatManager::Pairs pairUp(const RecordList<KingsWarCombatPlayerDB>& players, int stage) {
  for (int place = 0; place < stage; ++place) {
    if (!recordAt(players, place)) return {};
  }
  KingCombatManager::Pairs pairs;
  // Neighbours in the list meet: places 0 and 1, then 2 and 3, so 16 players make 8 pairs. The
  // check above ensures that both players of a pair are present.
  for (int place = 0; place < stage; place += 2) {
    pairs.push_back(make<KingCombatPlayerData>());
    pairs.back()->setinfo(players[place], players[place + 1], stage);
  }
  return pairs;
}

}  // namespace

void KingCombatManager::init() {
  Global::rpc()->handle_CleanKingsWarInfo(this, &KingCombatManager::clearFlowerPlayers);
  Global::rpc()->handle_UpdateKingsWarShopInfo(this, &KingCombatManager::setShop);
}

void KingCombatManager::refeashCombatState() {
  const KingWarCalendar::Period period = KingWarCalendar::currentPeriod();
  combatState_ = period.phase;
  // A period without an end keeps the end known before.
  combatStateEnd_ = period.end.value_or(combatStateEnd_);
  arg_ = period.arg;
  takesFlowers_ = period.takesFlowers;
}

int KingCombatManager::teamLength() const {
  return static_cast<int>(std::ranges::count_if(team, [](const auto& config) {
    return config && std::ssize(config->EnabledRoles) == TeamSize;
  }));
}

Ref<CombatConfigDB> KingCombatManager::getTeamByIndex(int index) const {
  return recordAt(team, index);
}

RecordList<Role> KingCombatManager::getSelectRoleByIndex(int index) const {
  RecordList<Role> roles;
  if (const auto config = getTeamByIndex(index)) {
    for (const int id : config->EnabledRoles) roles.push_back(Global::roleMgr()->getRoleById(id));
  }
  return roles;
}

// The list grows with empty teams up to the index, so setting index 2 in an empty list makes three
// entries. A missing config at the index is filled in, and the other teams are unchanged.
void KingCombatManager::updateSelectRoleByIndex(int index, std::vector<int> ids) {
  while (std::ssize(team) <= index) team.push_back(make<CombatConfigDB>());
  auto& config = team.at(index);
  if (!config) config = make<CombatConfigDB>();
  config->EnabledRoles.assign(ids.begin(), ids.end());
}

std::vector<int> KingCombatManager::getAllSelectRoleExceptByIndex(int index) const {
  std::vector<int> ids;
  for (int other = 0; other < std::ssize(team); ++other) {
    if (other == index || !team[other]) continue;
    ids.insert(ids.end(), team[other]->EnabledRoles.begin(), team[other]->EnabledRoles.end());
  }
  return ids;
}

void KingCombatManager::requestChampionCombatInfo() {
  Global::rpc()->KingWarRequestChampionCombatInfo().callback(this, &KingCombatManager::onBracket);
}

void KingCombatManager::onBracket(int result, const RecordList<KingsWarCombatPlayerDB>& players) {
  // Without a bracket the one stored before stays and no event goes out. Otherwise the event comes
  // last, when the rounds are already rebuilt.
  if (result == noBracket) return;
  setCombatPlayerList_32(players);
  iscombate = result != boutsUnderWay;
  announce(GameEvent::UPDATE_KINGSWARINFO);
}

void KingCombatManager::setCombatPlayerList_32(const RecordList<KingsWarCombatPlayerDB>& players) {
  const EntityId ownId = Global::dataMgr()->player()->entityId;
  players_ = players;
  // self_ is a record of the new list, or empty when the player is not in the bracket, so it has
  // to be looked up again whenever players_ changes.
  self_ = findRecord(players_, &KingsWarCombatPlayerDB::Id, ownId);

  stages_.clear();
  RecordList<KingsWarCombatPlayerDB> remaining = players_;
  // The stages halve from FirstStage down to the larger of FinalStage and arg_. The 8 winners of
  // stage 16 fill stage 8, for example. If one winner is absent, pairUp returns nothing for the
  // next stage, and the stages after it are empty as well.
  for (int stage = FirstStage; stage >= std::max(FinalStage, arg_); stage /= 2) {
    const Pairs& pairs = stages_[stage] = pairUp(remaining, stage);
    remaining.clear();
    for (const auto& pair : pairs) remaining.push_back(pair->winplayer());
  }
}

const KingCombatManager::Pairs& KingCombatManager::pairsOf(int stage) const {
  // The static empty list lets a reference be returned for a stage that was not built. References
  // to built stages last until the next setCombatPlayerList_32, which clears them.
  static const Pairs unbuilt;
  const auto found = stages_.find(stage);
  return found == stages_.end() ? unbuilt : found->second;
}

Ref<KingCombatPlayerData> KingCombatManager::getCombatPlayer(int stage, int index) const {
  return recordAt(pairsOf(stage), index);
}

KingCombatManager::Pairs KingCombatManager::getCombatPlayerDataByType(int stage, int page) const {
  // A stage other than the first and the final gets the pairs of the last sixteen, so asking for 8
  // gives those of 16.
  if (stage != FirstStage) return pairsOf(stage == FinalStage ? FinalStage : lastSixteen);
  const Pairs& pairs = pairsOf(FirstStage);
  if (pairs.empty()) return {};
  // pairUp is all or nothing, so a list that is not empty has every pair of the first stage. Page
  // 0 takes pairs 0 to 7, and any other page takes 8 to 15.
  const auto first = pairs.begin() + (page == 0 ? 0 : pairsPerPage);
  return {first, first + pairsPerPage};
}

Ref<KingCombatPlayerData> KingCombatManager::getSelfCombatInfoByType(int stage) const {
  return findRecord(pairsOf(stage), [this](const KingCombatPlayerData& pair) {
    return pair.player1() == self_ || pair.player2() == self_;
  });
}

void KingCombatManager::getmySurper() {
  // A fetched list is kept even when it is empty, and is not asked for again. A failed reply
  // leaves flowers_ as it was, so a later call can try again.
  if (flowers_) return;
  Global::rpc()->KingWarRequestSupportInfo().callback(
      this, [this](int result, const RecordList<FlowerRecord>& flowers) {
        if (result == 0) flowers_ = flowers;
      });
}

Ref<FlowerRecord> KingCombatManager::getMySuperFlower(const KingCombatPlayerData& pair) const {
  if (!flowers_) return nullptr;
  return findRecord(*flowers_, [&](const FlowerRecord& flower) {
    // Both the stage and one of the two players have to match, since a winner appears again in the
    // next stage.
    return flower.combatStage == pair.type() &&
           (flower.Id == pair.player1()->Id || flower.Id == pair.player2()->Id);
  });
}

void KingCombatManager::pushFlower(const Ref<FlowerRecord>& record) {
  if (!flowers_) flowers_.emplace();
  flowers_->push_back(record);
}

void KingCombatManager::clearFlowerPlayers() {
  // Empties the list in the player's record; flowers_ keeps its entries.
  Global::dataMgr()->player()->FlowerPlayers.clear();
}

bool KingCombatManager::kingShopIsOpen() const {
  const int now = toInt32(Common::nowSeconds());
  // The start belongs to the opening and the end does not: with 100 and 200 the shop is open at
  // 100 and closed at 200.
  return shopStart_ <= now && now < shopEnd_;
}

void KingCombatManager::setShop(int startTime, int endTime,
                                const RecordList<KingsWarShopItemDB>& items) {
  shopStart_ = startTime;
  shopEnd_ = endTime;
  shopItems_ = items;
}

}  // namespace pelor
