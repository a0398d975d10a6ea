#include "ui/toolkit/life/LifeStones.h"

#include "game/data/sheets/SheetLifeExpData.h"
#include "game/records/LifeDB.h"

namespace pelor {

bool isReadable(const LifeDB& stone) {
  return stone.Model &&
         SheetLifeExpData::findByQuality_Level(stone.Model->Quality, LifeDB::MaxLevel) &&
         !SheetLifeExpData::findByQuality(stone.Model->Quality).empty();
}

RecordList<LifeDB> readableOnly(const RecordList<LifeDB>& stones) {
  return filterRecords(stones, [](const LifeDB& stone) { return isReadable(stone); });
}

}  // namespace pelor
