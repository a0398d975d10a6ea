/*
 * Checks the tooltip of a hero's equipment slot and the trail pane beside it, which leads from an
 * item down to its materials and to the levels where they fall. One ComposeDate record ties it all
 * together: the test puts hero, slot and item in it, and the tooltip writes back how it was left
 * and which items the trail held. That lets a trail survive a visit to the map. What the tooltip
 * reports to its owner is gathered in two lists, so a test can count the calls as well as read
 * them.
 */
#include <gmock/gmock.h>

#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ItemDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/partner/ComposeItem.h"
#include "ui/partner/GetItemPane.h"
#include "ui/partner/ItemToolPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/compose/CombatItemPane.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/compose/ComposeItemPane.h"
#include "ui/toolkit/compose/ComposeTrailPane.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/items/TalentStoneGetPane.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::partner::ComposeItem;
using ui::partner::GetItemPane;

// The axe has a recipe that uses axeFragment, while the helm has none, so their tooltips offer
// different buttons when the item is not in the bag.
constexpr int axe = 1011;
constexpr int helm = 1012;
constexpr int axeFragment = 2011;
constexpr int wolfRun = 2;

// An empty window: the tests need something to open under these ids, not the contents of the real
// windows.
class StandIn : public GameWindows {
 public:
  StandIn() : GameWindows(600, 300) {}

 private:
  void initialize() override {}
};

/// The tooltip of Brannoc's first slot, over a stand-in hero window; axe fragments fall in Wolf
/// Run, which the player has passed.
class ComposeTooltip : public testing::Test, public TestUi {
 protected:
  ComposeTooltip() {
    for (const int id : {WindowIds::WINDOW_PARTNER, WindowIds::WINDOW_LEVELLAYER}) {
      WindowTable::provide<StandIn>(id);
    }
    auto ann = newPlayer();
    ann->MaxNormalDungeonId = 5;
    ann->Money = 5000;
    enter(ann, {sampleHero(brannoc, 8, 1, 2)});
    windows()->open(WindowIds::WINDOW_PARTNER);
    // The hero can only be looked up after enter() has created it. The record itself is made by
    // its member initializer, before this body runs.
    record->role = Global::roleMgr()->getRoleById(brannoc);
    settle();
  }

  ~ComposeTooltip() override {
    for (const int id : {WindowIds::WINDOW_PARTNER, WindowIds::WINDOW_LEVELLAYER}) {
      WindowTable::setFactory(id, nullptr);
    }
  }

  void give(int id, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
    settle();
  }

  /// As the hero window does on a slot tap.
  Ref<ComposeItem> show(int slot, Ref<ItemDB> item) {
    // The record is filled before the tooltip is built from it. It is the same object on every
    // call, so whatever an earlier tooltip left in it is still there for the next one, which the
    // map test relies on.
    record->index = slot;
    record->item = std::move(item);
    const auto tooltip = make<ComposeItem>(
        record, Callback<void(bool, int)>{
                    screen, [this](bool rs, int index) { refreshes.emplace_back(rs, index); }});
    // Only notes the call and equips nothing, so the tests see what the tooltip does by itself.
    tooltip->equipFun = {screen, [this](const Ref<Role>& role, const Ref<ItemDB>& item, int slot) {
                           worn.emplace_back(role, item, slot);
                         }};
    windows()->toopTip(tooltip);
    advance(1);
    return tooltip;
  }

  std::string buttonLabel(const Ref<ComposeItem>& tooltip) {
    return tooltip->toolPane()->button()->label();
  }

  Ref<ComposeDate> record = make<ComposeDate>();
  std::vector<std::pair<bool, int>> refreshes;
  std::vector<std::tuple<Ref<Role>, Ref<ItemDB>, int>> worn;
};

TEST_F(ComposeTooltip, TheButtonSaysWhatTheSlotsItemNeeds) {
  const auto hero = record->role;
  const auto held = ItemDB::Item(helm);
  give(helm, 1);
  const auto wornAxe = ItemDB::Item(axe);
  hero->EquipedList = {wornAxe};
  // The four states of a slot's item: worn by the hero, held in the bag, neither and without a
  // recipe, neither but with a recipe.
  const std::vector<std::pair<Ref<ItemDB>, std::string>> cases{
      {wornAxe, Lang::OK()},
      {held, Lang::Wear()},
      {ItemDB::Item(helm + 1), Lang::Gain_Method1()},
      {ItemDB::Item(1017), Lang::Synthetic_Formula()},
  };
  for (const auto& [item, label] : cases) {
    const auto tooltip = show(0, item);
    EXPECT_EQ(buttonLabel(tooltip), label);
    EXPECT_TRUE(tooltip->toolPane()->button()->isEnabled()) << label;
    // Each tooltip goes before the next is shown, so a search or a tap cannot hit the old one.
    tooltip->dispose();
  }
}

TEST_F(ComposeTooltip, WearGoesAtOnceAndLeavesTheOutcomeToTheOwner) {
  give(axe, 1);
  // Above the hero's level: the owner refuses it.
  record->role->Level = 7;
  const auto item = ItemDB::Item(axe);
  const auto tooltip = show(0, item);
  // Changed only after the tooltip is up, so that the tap on Wear is what has to set it back to
  // PUBLIC_TYPE.
  record->openType = ComposeDate::COMPOSE_TYPE;
  tap(Lang::Wear());
  ASSERT_EQ(worn.size(), 1u);
  EXPECT_EQ(std::get<1>(worn[0]), item);
  EXPECT_EQ(std::get<2>(worn[0]), 0);
  EXPECT_EQ(record->openType, ComposeDate::PUBLIC_TYPE);
  EXPECT_TRUE(tooltip->isDisposed());
  // Wearing goes through equipFun alone. The refresh callback stays silent, as the tooltip does
  // not know whether the owner accepts.
  EXPECT_TRUE(refreshes.empty());
}

TEST_F(ComposeTooltip, TheTrailDescendsIntoMaterialsAndComesBack) {
  const auto tooltip = show(0, ItemDB::Item(axe));
  const double home = tooltip->x();
  tap(Lang::Synthetic_Formula());
  const auto trail = tooltip->trailPane();
  ASSERT_TRUE(trail);
  // The tooltip moves left by 127, half of the 254 at which the trail stands.
  EXPECT_EQ(tooltip->x(), home - 127);
  EXPECT_EQ(trail->x(), 254);
  EXPECT_EQ(trail->alpha(), 1);
  EXPECT_FALSE(tooltip->toolPane()->button()->isEnabled());
  ASSERT_TRUE(refCast<ComposeItemPane>(trail->content()));

  // An entry with a recipe shows a ComposeItemPane, whose material icons add to the trail; one
  // without shows a CombatItemPane.
  tap(findAll<MaterialIcon>(trail).at(0));
  ASSERT_EQ(trail->trail().size(), 2u);
  EXPECT_EQ(trail->trail()[1]->Id, axeFragment);
  EXPECT_TRUE(refCast<CombatItemPane>(trail->content()));
  EXPECT_TRUE(trail->crumbs()[1]->isSelected());
  EXPECT_FALSE(trail->crumbs()[0]->isSelected());

  // Tapping a breadcrumb cuts the trail back to that entry, here from two entries to one.
  tap(trail->crumbs()[0]);
  EXPECT_EQ(trail->trail().size(), 1u);
  EXPECT_TRUE(refCast<ComposeItemPane>(trail->content()));

  // A trail of one entry without materials closes on Return and leaves the tooltip.
  const auto one = show(1, ItemDB::Item(helm));
  EXPECT_TRUE(tooltip->isDisposed());
  tap(Lang::Gain_Method1());
  ASSERT_TRUE(one->trailPane());
  tap(Lang::Return());
  EXPECT_FALSE(one->trailPane());
  EXPECT_EQ(one->x(), home);
  EXPECT_FALSE(one->isDisposed());
  // One report, from Return. The first tooltip was replaced with its trail still open and added
  // none.
  EXPECT_THAT(refreshes, testing::ElementsAre(std::pair(false, -1)));
  EXPECT_EQ(record->selectItemLength(), 0);
}

TEST_F(ComposeTooltip, ASecondReturnWhileTheTrailSlidesBackIsNotHeardAgain) {
  const auto tooltip = show(1, ItemDB::Item(helm));
  tap(Lang::Gain_Method1());
  ASSERT_TRUE(tooltip->trailPane());
  const auto back = findText(Lang::Return());
  // Tapped through the stage so that the clock moves only by the 0.03 seconds below and the slide
  // is still under way. The second tap hits the same spot; if it were heard, the list would hold
  // two reports.
  stage.tap(back->globalBounds().center());
  advance(0.03);
  ASSERT_TRUE(tooltip->isSliding());
  stage.tap(back->globalBounds().center());
  settle();
  EXPECT_THAT(refreshes, testing::ElementsAre(std::pair(false, -1)));
  EXPECT_FALSE(tooltip->trailPane());
  EXPECT_FALSE(tooltip->isDisposed());
  EXPECT_EQ(buttonLabel(tooltip), Lang::Gain_Method1());
}

TEST_F(ComposeTooltip, ComposingTheSlotsItemClosesTheTrailAndOffersToWearIt) {
  give(axeFragment, 5);
  const auto tooltip = show(0, ItemDB::Item(axe));
  tap(Lang::Synthetic_Formula());
  tap(Lang::Synthetic());
  auto compose = server.take<request::ComposeItem>();
  EXPECT_EQ(compose.itemId, axe);
  // The bag changes before the reply, so when the answer is handled the axe is already held and
  // the button can turn to Wear.
  server.push().UpdateOneBagItem(ItemDB::Item(axeFragment, 0), 0);
  server.push().UpdateOneBagItem(ItemDB::Item(axe, 1), 0);
  compose.reply(0);
  advance(2);
  EXPECT_FALSE(tooltip->trailPane());
  EXPECT_EQ(record->selectItemLength(), 0);
  EXPECT_EQ(buttonLabel(tooltip), Lang::Wear());
  EXPECT_TRUE(tooltip->toolPane()->button()->isEnabled());
  EXPECT_THAT(refreshes, testing::ElementsAre(std::pair(false, -1)));
}

TEST_F(ComposeTooltip, ALevelOpensTheMapAndTheRecordBringsTheTrailBack) {
  const auto tooltip = show(0, ItemDB::Item(axe));
  tap(Lang::Synthetic_Formula());
  tap(findAll<MaterialIcon>(tooltip->trailPane()).at(0));
  tap("1: Wolf Run\n");
  EXPECT_TRUE(tooltip->isDisposed());
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_LEVELLAYER);
  const auto map = windows()->currentActionArg.as<Ref<LevelWindowData>>();
  EXPECT_EQ(map->levelId, wolfRun);
  EXPECT_EQ(map->openType, LevelWindowData::PLAY_ANIMATION);
  EXPECT_EQ(map->lastwindowId, WindowIds::WINDOW_PARTNER);
  ASSERT_EQ(map->lastArg.size(), 1u);
  EXPECT_EQ(map->lastArg[0].id, WindowIds::WINDOW_PARTNERLIST);
  // The map carries the same record object, not a copy, so the trail noted in it comes back with
  // the player.
  EXPECT_EQ(map->arg.as<Ref<ComposeDate>>(), record);
  EXPECT_EQ(record->openType, ComposeDate::COMPOSE_TYPE);
  // Two entries, the axe and its fragment: the whole path is kept, not just the item on show.
  ASSERT_EQ(record->selectItemLength(), 2);

  // Back on the hero window, which taps the slot again, with a record of the item of its own.
  windows()->open(WindowIds::WINDOW_PARTNER, record);
  // COMPOSE_TYPE and the two noted entries make the new tooltip open its trail by itself, without
  // a tap on the button.
  const auto again = show(0, ItemDB::Item(axe));
  ASSERT_TRUE(again->trailPane());
  EXPECT_EQ(again->trailPane()->trail().size(), 2u);
  EXPECT_EQ(again->trailPane()->trail().back()->Id, axeFragment);
  EXPECT_FALSE(again->toolPane()->button()->isEnabled());

  // A tap beside it forgets the trail.
  tap(Point{5, 5});
  advance(1);
  EXPECT_TRUE(again->isDisposed());
  EXPECT_EQ(record->selectItemLength(), 0);
}

TEST_F(ComposeTooltip, TheTalentStonesRowOpensTheConverterOverTheTrail) {
  record->item = ItemDB::Item(14);
  const auto pane = make<GetItemPane>();
  windows()->toopTip(pane);
  pane->setComposeInfo(record);
  settle();
  tap(Lang::Talent_GetTalentStone());
  EXPECT_FALSE(findAll<TalentStoneGetPane>(stage.get()).empty());
  EXPECT_FALSE(pane->isDisposed());
}

TEST_F(ComposeTooltip, ALongTrailScrollsToItsLastEntry) {
  std::vector<SheetItemComposeData> recipes;
  for (const auto row : SheetItemComposeData::getDatas()) recipes.push_back(*row);
  // Gives the fragment a material of its own, so the trail can go one step deeper than the axe's
  // recipe allows.
  recipes.push_back({.ItemId = axeFragment, .NeedItemId = 1, .NeedItemNum = 3});
  sheets.add(recipes);
  const auto tooltip = show(0, ItemDB::Item(1017));
  tap(Lang::Synthetic_Formula());
  const auto trail = tooltip->trailPane();
  // Blades, axe, fragment, spoon.
  for (int step = 0; step < 3; ++step) tap(findAll<MaterialIcon>(trail).at(0));
  ASSERT_EQ(trail->trail().size(), 4u);
  advance(0.5);
  // 3 breadcrumbs of 50 and the selected one of 45, in 194.
  EXPECT_EQ(trail->strip()->horizontalScrollPosition(), 1);
}

}  // namespace
}  // namespace pelor::test
