/*
 * Works out which newbie-book entries follow a claimed id, and moves that window on by one through
 * id lookups instead of a new scan.
 */
#include "ui/collection/BookList.h"

#include "engine/base/Numbers.h"

namespace pelor::ui::collection {

BookList BookList::after(int claimedId) {
  BookList list;
  for (const auto row : SheetNewbieBooksData::getDatas()) {
    if (list.entries.size() == shownEntries) {
      list.preview = row->ID;
      break;
    }
    if (row->ID > claimedId) list.entries.push_back(row);
  }
  return list;
}

void BookList::claimFirst() {
  if (entries.empty()) return;
  entries.erase(entries.begin());
  // Three left after the erase means four before it, so the list was full.
  if (entries.size() + 1 != shownEntries || !preview) return;
  const auto next = SheetNewbieBooksData::findByPK(wrappingAdd(entries.back()->ID, 1));
  if (!next) return;
  entries.push_back(next);
  preview.reset();
  if (SheetNewbieBooksData::findByPK(wrappingAdd(next->ID, 1))) preview = wrappingAdd(next->ID, 1);
}

}  // namespace pelor::ui::collection
