/*
 * Pictures the fate window for three rosters: a hero already bound to a partner, a hero whose
 * wanted partner is held by another, and the whole hero sheet. Each test registers the window,
 * enters the world with its heroes, then opens the window with a ComposeDate that carries the
 * chosen role. The first two tests go on to tap inside one partner's row.
 */
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/fate/RoleFateFooterCell.h"
#include "ui/fate/RoleFateLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

constexpr int ysolt = 105;

// Cells without an item are passed over, and a roster without the partner gives null. The callers
// use the result unchecked, so the partner must have a row.
Ref<ui::fate::RoleFateFooterCell> fateRow(const Ref<DisplayObject>& root, int partnerId) {
  for (const auto& cell : findAll<ui::fate::RoleFateFooterCell>(root)) {
    if (cell->item() && cell->item()->NeedRoleId == partnerId) return cell;
  }
  return nullptr;
}

TEST_P(Tour, FateWindow) {
  WindowTable::provide<ui::fate::RoleFateLayer>(WindowIds::WINDOW_ROLEFATELAYER);
  const auto brannocHero = sampleHero(brannoc, 30, 3, 4);
  // Set before enter, so the world starts with the bond in place.
  brannocHero->FateRoleId = maelis;
  enter(newPlayer(), {brannocHero, sampleHero(maelis, 30, 2, 7), sampleHero(tavi, 12, 1, 2),
                      sampleHero(ysolt, 20, 1, 3)});
  const auto record = make<ComposeDate>();
  record->role = Global::roleMgr()->getRoleById(brannoc);
  windows()->open(WindowIds::WINDOW_ROLEFATELAYER, record);
  picture("fate-window");
  tap(findAll<TriggeredIcon>(fateRow(frame, maelis)).at(0));
  picture("fate-bonuses");
}

TEST_P(Tour, FateTakenFromAnotherHero) {
  WindowTable::provide<ui::fate::RoleFateLayer>(WindowIds::WINDOW_ROLEFATELAYER);
  const auto brannocHero = sampleHero(brannoc, 30, 3, 4);
  brannocHero->FateRoleId = maelis;
  enter(newPlayer(), {brannocHero, sampleHero(maelis, 30, 2, 7), sampleHero(tavi, 12, 1, 2),
                      sampleHero(ysolt, 20, 1, 3)});
  const auto record = make<ComposeDate>();
  // Opened on ysolt while brannoc holds maelis, so the row of maelis shows a partner who is
  // already taken.
  record->role = Global::roleMgr()->getRoleById(ysolt);
  windows()->open(WindowIds::WINDOW_ROLEFATELAYER, record);
  picture("fate-held");
  tap(fateRow(frame, maelis)->button());
  picture("fate-take");
}

TEST_P(Tour, FateWindowOfAWholeRoster) {
  // Every hero, opened on one of a middle row as the veteran opens it on Aldous.
  WindowTable::provide<ui::fate::RoleFateLayer>(WindowIds::WINDOW_ROLEFATELAYER);
  RecordList<Role> heroes;
  for (const auto& row : SheetPartnerInfoData::getDatas()) {
    heroes.push_back(sampleHero(row->RoleId, 30, 2, 3));
  }
  enter(newPlayer(), heroes);
  const auto record = make<ComposeDate>();
  // Index 10 needs a roster of at least eleven heroes.
  record->role = Global::roleMgr()->getRoleList(0).at(10);
  windows()->open(WindowIds::WINDOW_ROLEFATELAYER, record);
  picture("fate-whole-roster");
}

}  // namespace
}  // namespace pelor::test
