/*
 * Decides whether a stone's level can be read and holds the one shared stone request.
 */
#include "ui/toolkit/life/LifeStones.h"

#include "game/data/sheets/SheetLifeExpData.h"
#include "game/records/LifeDB.h"

namespace pelor {

bool isReadable(const LifeDB& stone) {
  // `hasLevels()` comes first, so `Model` is read only for a stone that passes it.
  return stone.hasLevels() &&
         SheetLifeExpData::findByQuality_Level(stone.Model->Quality, LifeDB::MaxLevel);
}

RecordList<LifeDB> readableOnly(const RecordList<LifeDB>& stones) {
  return filterRecords(stones, [](const LifeDB& stone) { return isReadable(stone); });
}

StoneRequest& stoneRequest() {
  static StoneRequest asking;
  return asking;
}

}  // namespace pelor
