/*
 * Implements the player's derived values, flag words and two property bonus vectors. Achievement
 * bonuses add up box by box, while the designation bonus is rebuilt whole from the one worn.
 * `initializeProp` has to size both vectors before either is filled, because they start empty and
 * an id outside them throws.
 */
#include "game/records/Player.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "game/data/CombinedName.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/data/sheets/SheetAchievementPropData.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetDesignationPropData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/LadderTeam.h"

namespace pelor {
namespace {

// `bit` is a mask, not a position: clearing 4 in a word of 5 leaves 1.
void setBit(WireInt& word, int bit, bool on) {
  word = on ? word | bit : word & ~bit;
}

void addProperty(std::vector<int>& properties, int id, int value) {
  if (id < 0 || id >= std::ssize(properties)) throw Error("there is no property {}", id);
  properties[id] = wrappingAdd(properties[id], value);
}

}  // namespace

int Player::maxPower() const {
  return SheetRoleLevelData::findByPK(Level)->MaxPower;
}

int Player::bagSize() const {
  return wrappingAdd(BoughtItemSize, initSize);
}

std::string Player::playerName() const {
  return CombinedName::getPlayerName(entityId, Name);
}

void Player::setPlayerState(int bit, bool on) {
  setBit(PlayerState, bit, on);
}

void Player::setFirstState(int bit, bool on) {
  setBit(ClientFirstState, bit, on);
}

void Player::setPlayer_FirstState(int bit, bool on) {
  setBit(FirstState, bit, on);
}

std::vector<int> Player::ladderTeamIdList() const {
  std::vector<int> ids;
  for (const auto& team : LadderTeamList) {
    // Absent teams are skipped, so a position in the result does not tell which team a hero
    // belongs to.
    if (team) ids.insert(ids.end(), team->Roles.begin(), team->Roles.end());
  }
  return ids;
}

void Player::initializeProp(int length) {
  achievementProp_.assign(length, 0);
  designationProp_.assign(length, 0);
  // Forgetting the counted boxes goes with zeroing the bonuses; otherwise boxes added again would
  // be ignored and their bonus lost.
  countedBoxIds_.clear();
}

void Player::addPropByachievementBoxId(int id) {
  const auto box = SheetAchievementPointData::findByPK(id);
  // An unknown box is not recorded, and a box already counted adds nothing, so repeated calls with
  // one id are harmless.
  if (!box || std::ranges::find(countedBoxIds_, id) != countedBoxIds_.end()) return;
  for (const auto bonus : SheetAchievementPropData::findByID(box->PropGroupId)) {
    addProperty(achievementProp_, bonus->PropId, bonus->Value);
  }
  countedBoxIds_.push_back(id);
}

void Player::refeashDesignationProp() {
  // Zeroing comes before the early return, so taking a designation off also removes its bonus.
  std::ranges::fill(designationProp_, 0);
  const auto designation = SheetDesignationData::findByPK(DesignationId);
  if (DesignationId <= 0 || !designation) return;
  for (const auto bonus : SheetDesignationPropData::findByID(designation->GroupID)) {
    addProperty(designationProp_, bonus->PropId, bonus->Value);
  }
}

}  // namespace pelor
