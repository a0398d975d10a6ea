/*
 * Walks the role-talent screens in one test: it seeds a hero and a player, opens the partner
 * window on the upgrade page, then taps its way from a node to the tooltip, the upgrade pop-up and
 * a material in it. A picture is taken after each step, and each tap relies on the screen that the
 * step before it left open.
 */
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/partner/PartnerLayer.h"
#include "ui/roletalent/PartnerRoleTalentPane.h"
#include "ui/roletalent/RoleTalentIcon.h"
#include "ui/roletalent/UpLevelRoleTalent.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

Ref<IntInt> talentAt(int position, int level) {
  auto pair = make<IntInt>();
  pair->iVal1 = position;
  pair->iVal2 = level;
  return pair;
}

/// Brannoc at level 36, with Hardiness at 5 and Might at 3: every kind of node shows.
TEST_P(Tour, RoleTalentTree) {
  WindowTable::provide<ui::partner::PartnerLayer>(WindowIds::WINDOW_PARTNER);
  const auto hero = sampleHero(brannoc, 36, 3, 4);
  // Position comes first and level second, so {1, 5} is level 5 at position 1; the chain further
  // down therefore deals with level 6.
  hero->RoleTalentList = {talentAt(1, 5), talentAt(2, 3), talentAt(3, 2)};
  const auto player = newPlayer();
  player->Money = 120'000;
  player->MaxEliteDungeonId = 10000;
  enter(player, {hero});
  server.push().UpdateOneBagItem(ItemDB::Item(14, 9), 0);
  const auto record = make<ComposeDate>();
  // Looked up only after enter(), which is handed the hero.
  record->role = Global::roleMgr()->getRoleById(brannoc);
  record->openType = ComposeDate::ROLETALENTUPLEVEL_TYPE;
  windows()->open(WindowIds::WINDOW_PARTNER, record);
  picture("roletalent-tree");

  const auto pane = findAll<ui::roletalent::PartnerRoleTalentPane>(frame).at(0);
  tap(pane->nodes()[0]->icon());
  picture("roletalent-tooltip");
  tap(Lang::RoleTalentUpLevel_Formula());
  picture("roletalent-chain");
  // The soul stone of level 6, and where it drops.
  const auto popUp = findAll<ui::roletalent::UpLevelRoleTalent>(stage.get()).at(0);
  // Index 1 is the second material icon in the pop-up, so the order of the materials matters here.
  tap(findAll<MaterialIcon>(popUp).at(1));
  picture("roletalent-sources");
}

}  // namespace
}  // namespace pelor::test
