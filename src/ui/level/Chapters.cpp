/*
 * Answers the map's questions about chapters by joining the chapter and level sheets with the
 * player's progress. Nothing is cached, so each call reflects the progress of that moment.
 */
#include "ui/level/Chapters.h"

#include <algorithm>

#include "game/data/Global.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/model/levels/NormalLevelManager.h"

namespace pelor::ui::level::Chapters {
namespace {

// Empty when the id has no row in the sheet, so both callers test the result before they read it.
Row<SheetDungeonLevelData> highestPassed(int mode) {
  return SheetDungeonLevelData::findByPK(Global::normalMgr()->getMaxPassedLevelId(mode));
}

}  // namespace

std::vector<Row<SheetDungeonData>> listed(int mode) {
  std::vector<Row<SheetDungeonData>> chapters;
  for (const auto chapter : SheetDungeonData::getDatas()) {
    if (chapter->ID == 1 || Global::normalMgr()->isDungeonOpen(chapter->ID, mode)) {
      chapters.push_back(chapter);
    }
  }
  return chapters;
}

// Ids 1, 2, 3, 5 give 3. The count relies on rows in ascending order, and a sheet that does not
// start with 1 gives 0.
int count() {
  int chapters = 0;
  for (const auto chapter : SheetDungeonData::getDatas()) {
    if (chapter->ID != chapters + 1) break;
    ++chapters;
  }
  return chapters;
}

Row<SheetDungeonData> afterPassed(int mode) {
  const auto level = highestPassed(mode);
  return level ? SheetDungeonData::findByPK(level->DungeonId + 1) : nullptr;
}

bool isPassAll(int mode, int chapterCount) {
  const auto level = highestPassed(mode);
  // With a `chapterCount` of 10, a highest level in chapter 10 gives false even if it is that
  // chapter's last.
  if (!level || level->ID <= 0 || level->DungeonId >= chapterCount) return false;
  const auto chapter = SheetDungeonLevelData::findByType_DungeonId(mode, level->DungeonId);
  return std::ranges::none_of(chapter, [&](const auto& other) { return other->ID > level->ID; });
}

}  // namespace pelor::ui::level::Chapters
