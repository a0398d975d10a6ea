#pragma once

#include <vector>

#include "game/data/Row.h"

namespace pelor {
struct SheetDungeonData;
}

// How the campaign map pages its chapters. A mode is a `DungeonLevelType`: 1 normal, 2 elite.
namespace pelor::ui::level::Chapters {

/// The chapters that a mode lists, in file order: those that are open, and the first always.
std::vector<Row<SheetDungeonData>> listed(int mode);

/// How many chapters there are: the ids run 1, 2, 3 and so on up to the first gap.
int count();

/// The chapter after the one that holds the mode's highest passed level. Empty when no level is
/// passed or the sheet has no such chapter.
Row<SheetDungeonData> afterPassed(int mode);

/// Whether the mode's highest passed level is the last of its chapter, and that chapter lies before
/// the last one.
bool isPassAll(int mode, int chapterCount);

}  // namespace pelor::ui::level::Chapters
