/*
 * Shows a hero's equipment slots, opens the tooltip of an item over them and follows its trail by
 * taps, with a picture at each stage. The hero that enterVeteran stores is shared by showSlots and
 * showTooltip, so it has to run first.
 */
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/partner/ComposeItem.h"
#include "ui/partner/EquipIcon.h"
#include "ui/partner/GetItemPane.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/compose/MaterialIcon.h"

namespace pelor::test {
namespace {

using ui::partner::ComposeItem;
using ui::partner::EquipIcon;

/// Brannoc at quality 2 with his six slots, over which the tooltip of the first opens its trail.
class ComposeTour : public Tour {
 protected:
  void enterVeteran() {
    auto ann = newPlayer();
    ann->MaxNormalDungeonId = 5;
    ann->MaxEliteDungeonId = 10000;
    ann->Money = 1200;
    for (const auto& [id, count] :
         std::vector<std::pair<int, int>>{{1012, 1}, {2011, 3}, {1005, 1}}) {
      ann->ItemList.push_back(ItemDB::Item(id, count));
    }
    enter(ann, {sampleHero(brannoc, 8, 1, 2)});
    hero = Global::roleMgr()->getRoleById(brannoc);
    // The place in the list is the slot: 0 to 2 are empty and slot 3 holds item 1014. The list
    // ends there, two short of the six icons shown.
    hero->EquipedList = {nullptr, nullptr, nullptr, ItemDB::Item(1014)};
  }

  void showSlots() {
    for (int slot = 0; slot < 6; ++slot) {
      // Two columns and three rows, 85 apart; the whole-number division gives the row. Slot 5
      // lands at x = 115, y = 210.
      const auto icon =
          screen->add<EquipIcon>({.x = 30 + 85.0 * (slot % 2), .y = 40 + 85.0 * (slot / 2)}, slot);
      icon->setRole(hero);
    }
  }

  // Fills the one shared record anew, so a second call would also change what an earlier tooltip
  // holds. Index 0 ties the item to the first slot.
  Ref<ComposeItem> showTooltip(int itemId) {
    record->role = hero;
    record->index = 0;
    record->item = ItemDB::Item(itemId);
    const auto tooltip = make<ComposeItem>(record, Callback<void(bool, int)>{});
    windows()->toopTip(tooltip);
    return tooltip;
  }

  Ref<Role> hero;
  Ref<ComposeDate> record = make<ComposeDate>();
};

TEST_P(ComposeTour, EquipmentTooltipAndTrail) {
  enterVeteran();
  showSlots();
  const auto tooltip = showTooltip(1017);
  picture("compose-tooltip");
  tap(Lang::Synthetic_Formula());
  picture("compose-pane");
  tap(findAll<MaterialIcon>(tooltip->trailPane()).at(0));
  // The icons are looked up again, so this tap meets whichever is first after the tap before it.
  tap(findAll<MaterialIcon>(tooltip->trailPane()).at(0));
  picture("compose-sources");
}

INSTANTIATE_TEST_SUITE_P(Screens, ComposeTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
