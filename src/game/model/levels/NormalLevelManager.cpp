/*
 * Keeps the campaign's progress as the server pushes it, and derives from it which levels and
 * chapters are passed or open and which star rewards are due. `setProgress` lays down the lists;
 * later pushes change single records, clear the elite ones or set the highest ids, which live in
 * the player record. Passing goes by id: a level counts as passed when the highest passed id of
 * its type is at least its own, so star records play no part in it. The elite list and its index
 * of positions, `elitedic_`, describe the same records and must change together.
 */
#include "game/model/levels/NormalLevelManager.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetLevelStarData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/LevelStarDB.h"
#include "game/records/NormalDungeonDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {

void NormalLevelManager::init() {
  const auto rpc = Global::rpc();
  rpc->handle_InitLevelsInfo(this, &NormalLevelManager::setProgress);
  rpc->handle_UpdateLevelInfo(this, &NormalLevelManager::setStars);
  rpc->handle_UpdateNormalMaxLevelId(this, &NormalLevelManager::setMaxNormalLevel);
  rpc->handle_UpdateEliteMaxLevelId(this, &NormalLevelManager::setMaxEliteLevel);
  rpc->handle_UpdateEliteLevelInfo(this, &NormalLevelManager::setEliteLevel);
  rpc->handle_ClearEliteLevelInfo(this, &NormalLevelManager::ClearEliteLevelInfo);
  bindModePushes();
}

void NormalLevelManager::setProgress(const RecordList<LevelStarDB>& levels,
                                     const RecordList<EliteLevelDB>& elites,
                                     const RecordList<NormalDungeonDB>& dungeons) {
  // Empty entries are dropped here because later loops read `level->Id` without a check.
  normalLevels_ = withoutAbsent(levels);
  eliteLevels_ = withoutAbsent(elites);
  dungeons_ = dungeons;
  // Old positions would point into the list that was just replaced, perhaps beyond its end.
  elitedic_.clear();
  for (std::size_t i = 0; i < eliteLevels_.size(); ++i) elitedic_[eliteLevels_[i]->Id] = i;
}

// The push wins outright, even with fewer stars than are held, unlike `addNormalLevelDB`. A new id
// is appended and then replaced by itself, which changes nothing.
void NormalLevelManager::setStars(const Ref<LevelStarDB>& info) {
  if (!getDungeonLevelStar(info->Id)) normalLevels_.push_back(info);
  std::ranges::replace_if(
      normalLevels_, [&](const auto& level) { return level->Id == info->Id; }, info);
}

void NormalLevelManager::setMaxNormalLevel(int maxId) {
  Global::dataMgr()->player()->MaxNormalDungeonId = maxId;
  // Set before the announcement, so that listeners already see it, and on every push, without a
  // comparison with the old id.
  MaxLevelIdChanged = true;
  announce(GameEvent::MAX_NORMAL_DUNGEONID);
}

void NormalLevelManager::setMaxEliteLevel(int maxId) {
  Global::dataMgr()->player()->MaxEliteDungeonId = maxId;
  MaxLevelIdChanged = true;
  announce(GameEvent::UPDATA_ELITEDUNGONID);
}

void NormalLevelManager::setEliteLevel(const Ref<EliteLevelDB>& info) {
  // With two levels held, a new id is given position 2, and the empty slot appended next is what
  // makes that position valid for the write. A known id keeps its position.
  const auto [entry, isNew] = elitedic_.try_emplace(info->Id, eliteLevels_.size());
  if (isNew) eliteLevels_.emplace_back();
  eliteLevels_[entry->second] = info;
  announce(GameEvent::DATA_ELITELEVEINFO_UPDATE);
}

void NormalLevelManager::ClearEliteLevelInfo() {
  eliteLevels_.clear();
  elitedic_.clear();
  announce(GameEvent::UPDADA_ELITELEVELS);
}

int NormalLevelManager::maxNormalDungeonId() const {
  return Global::dataMgr()->player()->MaxNormalDungeonId;
}

int NormalLevelManager::maxEliteDungeonId() const {
  return Global::dataMgr()->player()->MaxEliteDungeonId;
}

// An unknown type gives 0, so none of its levels counts as passed.
int NormalLevelManager::getMaxPassedLevelId(int dungeonType) const {
  if (dungeonType == Enums::DungeonLevelType_Normal) return maxNormalDungeonId();
  return dungeonType == Enums::DungeonLevelType_Elite ? maxEliteDungeonId() : 0;
}

bool NormalLevelManager::isPassedLevel(int levelId) const {
  if (levelId <= 0) return true;
  const auto level = SheetDungeonLevelData::findByPK(levelId);
  return level && getMaxPassedLevelId(level->Type) >= levelId;
}

bool NormalLevelManager::isLevelOpened(int levelId) const {
  const auto level = SheetDungeonLevelData::findByPK(levelId);
  if (levelId <= 0 || !level) return false;
  const int highest = getMaxPassedLevelId(level->Type);
  // The id just after the highest passed one is reached too: after 12, level 13 is and 14 is not.
  const bool isReached = levelId - 1 <= highest;
  if (level->Type == Enums::DungeonLevelType_Normal) return isReached;
  if (level->Type != Enums::DungeonLevelType_Elite) return false;

  const auto carrier = SheetLevelConfigData::findByEliteLevelId(levelId);
  if (!carrier || !isPassedLevel(carrier->ID)) return false;
  // Elite ids start at 10000, so with nothing passed the test above would ask for 9999 <= 0; the
  // first one needs this exception.
  return isReached || (highest == 0 && levelId == FirstEliteLevelId);
}

bool NormalLevelManager::isDungeonOpen(int dungeonId, int dungeonType) const {
  const auto chapter = SheetDungeonData::findByPK(dungeonId);
  if (!chapter || Global::dataMgr()->playerLevel() < chapter->RequireLevel) return false;
  // One passed or open level is enough; a chapter without levels of the type stays closed.
  return std::ranges::any_of(customsPass(dungeonId, dungeonType), [&](auto level) {
    return level->ID <= getMaxPassedLevelId(dungeonType) || isLevelOpened(level->ID);
  });
}

bool NormalLevelManager::IsNewDungeon(int dungeonId, int dungeonType) const {
  const int highest = getMaxPassedLevelId(dungeonType);
  return std::ranges::any_of(customsPass(dungeonId, dungeonType),
                             [highest](auto level) { return level->ID > highest; });
}

bool NormalLevelManager::IsPassDungeon(int dungeonId, int dungeonType) const {
  return !IsNewDungeon(dungeonId, dungeonType);
}

std::vector<Row<SheetDungeonLevelData>> NormalLevelManager::customsPass(int dungeonId,
                                                                        int dungeonType) const {
  return SheetDungeonLevelData::findByType_DungeonId(dungeonType, dungeonId).toVector();
}

Ref<LevelStarDB> NormalLevelManager::getDungeonLevelStar(int levelId) const {
  return findRecord(normalLevels_, &LevelStarDB::Id, levelId);
}

int NormalLevelManager::getDungeonLevelGetStar(int levelId) const {
  const auto level = getDungeonLevelStar(levelId);
  return level ? level->Star.value() : 0;
}

void NormalLevelManager::addNormalLevelDB(int levelId, int starCnt) {
  if (const auto level = getDungeonLevelStar(levelId)) {
    // Writes into the record that `normalLevels_` holds: 2 stars stay 2 after a run with 1, and
    // become 3 after one with 3.
    level->Star = std::max(level->Star.value(), starCnt);
    return;
  }
  const auto& level = normalLevels_.emplace_back(make<LevelStarDB>());
  level->Id = levelId;
  level->Star = starCnt;
}

int NormalLevelManager::getDungeonGetTotalStar(int dungeonId) const {
  int stars = 0;
  for (const auto& level : normalLevels_) {
    const auto row = SheetDungeonLevelData::findByPK(level->Id);
    if (row && row->DungeonId == dungeonId) stars = wrappingAdd(stars, level->Star);
  }
  return stars;
}

// A chapter without a record has had no reward yet, so its next step is 1; a `StarStep` of 2 gives
// 3.
int NormalLevelManager::nextStarStep(int dungeonId) const {
  const auto chapter = getNormalDungeonDB(dungeonId);
  return chapter ? wrappingAdd(chapter->StarStep, 1) : 1;
}

int NormalLevelManager::getDungeonTotalStar(int dungeonId) const {
  const auto reward = SheetLevelStarData::findByDungeonId_Step(dungeonId, nextStarStep(dungeonId));
  if (reward) return reward->RequireNum;
  const auto levels = customsPass(dungeonId, Enums::DungeonLevelType_Normal);
  // Reached when the next step has no reward row: ten normal levels then give 30.
  return MaxStarsPerLevel * static_cast<int>(levels.size());
}

bool NormalLevelManager::isStarAward(int dungeonId) const {
  const auto reward = SheetLevelStarData::findByDungeonId_Step(dungeonId, nextStarStep(dungeonId));
  // After the last reward there is no row, so nothing is due, however many stars are won.
  return reward && getDungeonGetTotalStar(dungeonId) >= reward->RequireNum;
}

Ref<NormalDungeonDB> NormalLevelManager::getNormalDungeonDB(int dungeonId) const {
  return findRecord(dungeons_, &NormalDungeonDB::Id, dungeonId);
}

void NormalLevelManager::updataStarStep(int dungeonId) {
  // The record has to exist before its step can be written through the lookup below.
  if (!getNormalDungeonDB(dungeonId))
    dungeons_.emplace_back(make<NormalDungeonDB>())->Id = dungeonId;
  getNormalDungeonDB(dungeonId)->StarStep = nextStarStep(dungeonId);
}

Ref<EliteLevelDB> NormalLevelManager::getEliteLevelsById(int id) const {
  const auto entry = elitedic_.find(id);
  return entry == elitedic_.end() ? nullptr : eliteLevels_[entry->second];
}

// One try used leaves 2 of 3; no record means that none was used, which leaves all 3.
int NormalLevelManager::getEliteLevelCombatRemainTimes(const Ref<EliteLevelDB>& level) {
  return level ? wrappingSubtract(EliteTriesPerDay, level->CombatTimes) : EliteTriesPerDay;
}

int NormalLevelManager::isCombatedEliteLevel(int levelId) const {
  const auto level = getEliteLevelsById(levelId);
  return level ? level->CombatTimes.value() : 0;
}

}  // namespace pelor
