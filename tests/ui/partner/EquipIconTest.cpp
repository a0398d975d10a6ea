/*
 * Checks how the icon of one equipment slot reads the hero, the bag and the sheets, and what it
 * hands on when tapped. The fixture enters the world with Brannoc at level 8. A test then changes
 * the bag through a server push or writes to the hero's record, gives the hero to the icon with
 * setRole and lets the screen settle before it looks. Marks are compared as textures in child
 * order, so a wrong picture and a wrong order both fail.
 */
#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetPartnerEquipmentInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ItemDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/EquipIcon.h"
#include "ui/toolkit/icons/IconBase.h"

namespace pelor::test {
namespace {

using ui::partner::EquipIcon;

constexpr int axe = 1011;
constexpr int axeFragment = 2011;

class EquipIcons : public testing::Test, public TestUi {
 protected:
  EquipIcons() { enter(newPlayer(), {sampleHero(brannoc, 8, 1, 2)}); }

  Ref<Role> hero() { return Global::roleMgr()->getRoleById(brannoc); }

  void give(int id, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
    settle();
  }

  /// The marks on the icon: the textures of its own pictures, label first.
  static std::vector<Ref<Texture>> marksOf(const Ref<EquipIcon>& icon) {
    std::vector<Ref<Texture>> marks;
    for (const auto& child : icon->children()) {
      // A child that is no Image casts to null and is passed over. Direct children alone are read,
      // so a picture nested inside another child does not count as a mark.
      if (const auto image = refCast<Image>(child)) marks.push_back(image->texture());
    }
    return marks;
  }
};

TEST_F(EquipIcons, AnEmptySlotSaysWhetherItsItemCanBeWornOrComposed) {
  struct Case {
    int heroLevel;
    int axes;
    int fragments;
    std::vector<const char*> marks;
  };
  const std::vector<Case> cases{
      {8, 0, 0, {"icon/not_item"}},
      {8, 0, 5, {"icon/can_compose", "icon/add_green"}},
      {7, 0, 5, {"icon/can_compose", "icon/add_yellow"}},
      // Holding it beats composing it; a level equal to the hero's can be worn.
      {8, 1, 5, {"icon/can_equip", "icon/add_green"}},
      {7, 1, 0, {"icon/un_equip", "icon/add_yellow"}},
  };
  const auto icon = screen->add<EquipIcon>({.x = 40, .y = 40}, 0);
  // One icon serves the five cases, so a mark left over from the case before would show up as an
  // extra entry. The bag and the level are set before setRole, so that the icon is given the hero
  // in its new state.
  for (const auto& [level, axes, fragments, marks] : cases) {
    give(axe, axes);
    give(axeFragment, fragments);
    hero()->Level = level;
    icon->setRole(hero());
    settle();
    ASSERT_TRUE(icon->item());
    EXPECT_EQ(icon->item()->Id, axe);
    EXPECT_TRUE(icon->itemIcon()->isDisabled());
    std::vector<Ref<Texture>> expected;
    for (const auto* path : marks) expected.push_back(Res::getImage(path)->texture());
    EXPECT_EQ(marksOf(icon), expected) << marks[0] << " at level " << level;
    // A picture that cannot be found could give null on both sides of the comparison above, and
    // null equals null; this line catches that.
    EXPECT_THAT(marksOf(icon), testing::Not(testing::Contains(nullptr)));
  }
}

TEST_F(EquipIcons, AWornSlotShowsItsItemWhateverTheBagHolds) {
  give(axe, 3);
  const auto worn = ItemDB::Item(axe);
  hero()->EquipedList = {worn};
  const auto icon = screen->add<EquipIcon>({.x = 40, .y = 40}, 0);
  icon->setRole(hero());
  // The fragment is handed over after the hero, and the worn axe must still be what the slot
  // shows.
  icon->setData(ItemDB::Item(axeFragment));
  settle();
  EXPECT_EQ(icon->item(), worn);
  EXPECT_FALSE(icon->itemIcon()->isDisabled());
  EXPECT_THAT(marksOf(icon), testing::IsEmpty());
}

TEST_F(EquipIcons, ASlotWhoseItemTheSheetsLackShowsNothing) {
  // The row is for quality 2, the quality Brannoc enters with, and has to be in place before
  // setRole.
  sheets.add(SheetPartnerEquipmentInfoData{.RoleId = brannoc, .RoleQuality = 2, .Item1 = 9999});
  const auto icon = screen->add<EquipIcon>({.x = 40, .y = 40}, 0);
  icon->setRole(hero());
  settle();
  EXPECT_FALSE(icon->item());
  EXPECT_THAT(marksOf(icon), testing::IsEmpty());
}

TEST_F(EquipIcons, ATapHandsOnTheSlotAndTheItemShown) {
  // With slot 3, a slot number left at zero would fail the checks below. The same 3 indexes the
  // hero's list of wearable items, which counts from 0.
  const auto icon = screen->add<EquipIcon>({.x = 40, .y = 40}, 3);
  icon->setRole(hero());
  settle();
  std::vector<std::pair<int, Ref<ItemDB>>> taps;
  icon->slotTapped = {icon,
                      [&](int slot, const Ref<ItemDB>& item) { taps.emplace_back(slot, item); }};
  tap(icon);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0].first, 3);
  EXPECT_EQ(taps[0].second, icon->item());
  EXPECT_EQ(taps[0].second->Id, hero()->roleCanEquipList()[3]);
}

TEST_F(EquipIcons, TheWearEffectGoesWhenItHasPlayedOrWithTheIcon) {
  const auto icon = screen->add<EquipIcon>({.x = 40, .y = 40}, 0);
  icon->setRole(hero());
  icon->playAm();
  const auto clips = [&] { return findAll<MovieClip>(icon).size(); };
  EXPECT_EQ(clips(), 1u);
  advance(5);
  EXPECT_EQ(clips(), 0u);
  // This second run is cut short by the disposal, and time then goes on past the clip's usual end.
  // No check follows: the test holds if nothing faults.
  icon->playAm();
  icon->dispose();
  advance(5);
}

}  // namespace
}  // namespace pelor::test
