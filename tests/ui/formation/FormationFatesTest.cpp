/*
 * Checks the pop-up list of hero groups and the row of group icons shown in a fight. In the list,
 * the dispather holds the id of the open group, and a tap on a cell changes it. The details panel
 * is a child of the same scrolled content as the cells, placed right after the cell it belongs to,
 * so the tests compare child indices. The fight row works without the list: it gathers role ids
 * and draws an icon for each group they complete.
 */
#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "game/model/heroes/RoleManager.h"
#include "tests/ui/formation/FormationFixture.h"
#include "ui/formation/FormationFateContent.h"
#include "ui/formation/FormationFateDispather.h"
#include "ui/formation/FormationFateRoleCell.h"
#include "ui/formation/FormationFateTipCell.h"
#include "ui/formation/FormationFateToopTip.h"
#include "ui/toolkit/heroes/CombatFormationFate.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::formation::FormationFateContent;
using ui::formation::FormationFateTipCell;
using ui::formation::FormationFateToopTip;

class FormationFates : public testing::Test, public FormationFixture {
 protected:
  // Group id 0 stands for no group, so the list opens without details.
  Ref<FormationFateToopTip> open(int groupId = 0) {
    const auto list = make<FormationFateToopTip>(groupId);
    windows()->popUp(list);
    settle();
    return list;
  }

  static Ref<FormationFateTipCell> cellOf(const Ref<FormationFateToopTip>& list, int groupId) {
    for (const auto& cell : findAll<FormationFateTipCell>(list)) {
      if (cell->groupId() == groupId) return cell;
    }
    return {};
  }

  // Null means that no group is open. The search covers the whole list, so it finds the panel
  // under whichever cell it stands.
  static Ref<FormationFateContent> details(const Ref<FormationFateToopTip>& list) {
    const auto found = findAll<FormationFateContent>(list);
    return found.empty() ? nullptr : found.front();
  }
};

TEST_F(FormationFates, ACellTellsWhetherThePlayerOwnsTheWholeGroup) {
  enter(newPlayer(), {hero(brannoc), hero(maelis), hero(orrun)});
  const auto list = open();

  const auto owned = cellOf(list, oathOfTheGate);
  // The group's picture is the cell's second child, so this check depends on the order in which
  // the cell adds its children. A group not wholly owned takes the picture whose name has d_
  // before the number.
  EXPECT_TRUE(showsPicture(owned->childAt(1), "formationfate/1"));
  EXPECT_TRUE(shows(Common::Substitute(Lang::FormationFateCellMsg1(), "Brannoc.  Maelis")));

  // Ysolt is missing: her name turns red, and the group shows greyed.
  const auto missing = cellOf(list, lampsOnThePass);
  EXPECT_TRUE(showsPicture(missing->childAt(1), "formationfate/d_3"));
  EXPECT_TRUE(shows(Common::Substitute(Lang::FormationFateCellMsg2(), "Orrun.  Ysolt.  Brannoc")));
}

TEST_F(FormationFates, OpenedFromAFateIconTheGroupShowsItsDetailsAtTheTop) {
  enter(newPlayer(), {hero(brannoc)});
  const auto fromButton = open();
  EXPECT_EQ(fromButton->dispather()->selectedGroupId(), 0);
  EXPECT_EQ(details(fromButton), nullptr);
  // The first list has to go before the second opens, so that only one is on screen.
  windows()->removePopUp(fromButton, true);

  const auto list = open(longRoad);
  const auto panel = details(list);
  ASSERT_NE(panel, nullptr);
  const auto cell = cellOf(list, longRoad);
  EXPECT_EQ(list->list()->content()->childIndex(panel),
            list->list()->content()->childIndex(cell) + 1);
  // Two members: a title and two rows.
  EXPECT_EQ(panel->height(), 35 + 2 * 65);
  // The list takes time to scroll to the cell, so its position is read only after the clock has
  // moved on.
  advance(0.6);
  // A cell near the end can't reach the top. With a cell at 400 and a largest scroll of 250, the
  // list stops at 250.
  EXPECT_DOUBLE_EQ(list->list()->verticalScrollPosition(),
                   std::min(cell->y(), list->list()->maxVerticalScrollPosition()));

  // A tap on the open cell closes the details and leaves the list where it is.
  const double scrolled = list->list()->verticalScrollPosition();
  tap(cell);
  EXPECT_EQ(details(list), nullptr);
  EXPECT_EQ(list->dispather()->selectedGroupId(), 0);
  EXPECT_DOUBLE_EQ(list->list()->verticalScrollPosition(), scrolled);
}

TEST_F(FormationFates, OpeningAnotherGroupMovesTheDetailsUnderIt) {
  enter(newPlayer(), {hero(brannoc)});
  const auto list = open(oathOfTheGate);
  const auto second = cellOf(list, longRoad);
  tap(second);
  advance(0.6);
  EXPECT_EQ(list->dispather()->selectedGroupId(), longRoad);
  const auto panel = details(list);
  ASSERT_NE(panel, nullptr);
  // The indices are read after the tap, when the panel has left its old place. A panel still under
  // the first group would fail here.
  EXPECT_EQ(list->list()->content()->childIndex(panel),
            list->list()->content()->childIndex(second) + 1);
  EXPECT_EQ(panel->height(), 35 + 2 * 65);
  // The last image in a cell names what a tap will do: open on the closed group, close on the open
  // one.
  EXPECT_TRUE(
      showsPicture(findAll<Image>(cellOf(list, oathOfTheGate)).back(), "formationfate/open"));
  EXPECT_TRUE(showsPicture(findAll<Image>(second).back(), "formationfate/close"));
}

TEST_F(FormationFates, AMemberRowShowsItsBonusesWithoutGaps) {
  enter(newPlayer(), {hero(maelis)});
  const auto list = open(oathOfTheGate);
  const auto rows = findAll<ui::formation::FormationFateRoleCell>(list);
  ASSERT_EQ(rows.size(), 2u);
  // Brannoc is not owned; Maelis's second pair has the id 0 and is skipped.
  EXPECT_TRUE(shows("Brannoc" + Lang::FormationFateNotHaveRole()));
  std::vector<double> places;
  for (const auto& label : rows[1]->propLabels()) places.push_back(label->x());
  // Labels stand 120 apart. If the skipped pair kept its place, the second label would be at 310
  // instead of 190.
  EXPECT_THAT(places, ElementsAre(70, 190));
  EXPECT_EQ(rows[1]->propLabels()[1]->value(), "+30");
}

TEST_F(FormationFates, AMemberThatTheRoleSheetLacksShowsAnEmptyIcon) {
  // Role 999 has no entry in the role sheet, while the second member is a hero the player owns.
  // The group thus has one row of each kind, in the order added.
  sheets.add(SheetFormationFateData{.GroupID = 9, .GroupName = "Lost", .RoleID = 999, .Icon = 1});
  sheets.add(
      SheetFormationFateData{.GroupID = 9, .GroupName = "Lost", .RoleID = brannoc, .Icon = 1});
  // Managers are renewed once the sheet rows are in and before the player enters, so that they
  // know group 9.
  renewManagers();
  enter(newPlayer(), {hero(brannoc)});
  const auto list = open(9);
  const auto rows = findAll<ui::formation::FormationFateRoleCell>(list);
  ASSERT_EQ(rows.size(), 2u);
  const auto icons = findAll<IconBase>(rows[0]);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_FALSE(icons.front()->data());
  EXPECT_TRUE(shows(Lang::FormationFateNotHaveRole()));
  EXPECT_TRUE(findAll<IconBase>(rows[1]).front()->data());
}

TEST_F(FormationFates, AFightRowKeepsTheFirstFiveHeroesAndShowsCompleteGroupsOnly) {
  enter();
  const auto left = screen->add<CombatFormationFate>({.x = 100});
  // Seven pushes leave five heroes: the second Brannoc is ignored as a duplicate, and Skerry finds
  // the row full.
  for (const int id : {brannoc, brannoc, maelis, tavi, orrun, ysolt, skerry}) left->pushRoleId(id);
  EXPECT_THAT(left->roleIdList(), ElementsAre(brannoc, maelis, tavi, orrun, ysolt));
  settle();
  // The oath, the lamps and the pack are complete; the road lacks Skerry, who came sixth.
  std::vector<double> places;
  for (const auto& icon : findAll<Image>(left)) places.push_back(icon->x());
  EXPECT_THAT(places, ElementsAre(0, 50, 100));

  // The right-hand row is laid out to the left of its own position, so its first icon stands at
  // -50 where the left-hand row has 0.
  const auto right = screen->add<CombatFormationFate>({.x = 700}, CombatFormationFate::RIGHT);
  right->setRoleIdList({tavi, skerry, maelis});
  settle();
  places.clear();
  for (const auto& icon : findAll<Image>(right)) places.push_back(icon->x());
  EXPECT_THAT(places, ElementsAre(-50));

  // Setting a list replaces the old one instead of adding to it. Tavi alone completes no group, so
  // the earlier icon has to disappear.
  right->setRoleIdList({tavi});
  settle();
  EXPECT_THAT(findAll<Image>(right), IsEmpty());
}

}  // namespace
}  // namespace pelor::test
