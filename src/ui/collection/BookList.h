#pragma once

#include <optional>
#include <vector>

#include "game/data/Row.h"
#include "game/data/sheets/SheetNewbieBooksData.h"

namespace pelor::ui::collection {

/// What the newbie book lists: the next entries to claim, at most four, and after them the bare id
/// of the entry that follows, locked.
struct BookList {
  static constexpr std::size_t shownEntries = 4;

  std::vector<Row<SheetNewbieBooksData>> entries;
  std::optional<int> preview;

  /// The first four entries above the last claimed one, in the sheet's order, and the row that
  /// follows them in the file as the preview.
  static BookList after(int claimedId);
  /// Drops the first entry, claimed, and brings the next one in by id: the entry one above the last
  /// listed takes the preview's place, and the one above it becomes the preview. Only a list that
  /// was full is refilled.
  void claimFirst();
};

}  // namespace pelor::ui::collection
