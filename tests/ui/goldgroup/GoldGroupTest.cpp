/*
 * Drives the gold group window as a player would: taps go in through the stage, each join request
 * is taken from the test server and answered by hand, and advance() moves the time on. A join
 * follows one path: the request, the reply that counts it, a highlight that runs round eight
 * icons, a clip, and then the reward pop-up. The tests stop at chosen moments on that path, so the
 * order of tap, reply and advance matters. The two static calculations, step times and reward
 * position, are checked without a window.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/display/Scale9Image.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetGoldGroupData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/goldgroup/GoldGroupCell.h"
#include "ui/goldgroup/GoldGroupLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/popups/ConfirmDialog.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::Contains;
using testing::Not;
using ui::goldgroup::GoldGroupCell;
using ui::goldgroup::GoldGroupLayer;

/// The golden circle's bundle: silver 50000, gold 200, then items.
constexpr int goldenBundle = 9210;

// Builds one entry of the player's GoldGroup list, the group's ID and the joins already made. With
// a JoinTime of 5, joins(3, 4) leaves "1 / 5".
Ref<IntInt> joins(int group, int count) {
  return record<IntInt>([&](auto& pair) {
    pair.iVal1 = group;
    pair.iVal2 = count;
  });
}

TEST(GoldGroupRun, TheStepsSlowDownAndTheLastFallsAtThreeSeconds) {
  // The gaps widen along the run: steps 1 to 10 take about 0.04 s each, while the last one alone,
  // from 39 to 40, takes 0.474 s.
  for (const auto& [k, seconds] :
       {std::pair{1, 0.038}, {10, 0.402}, {20, 0.879}, {30, 1.5}, {39, 2.526}, {40, 3.0}}) {
    EXPECT_NEAR(GoldGroupLayer::stepTime(k, 40), seconds, 0.001) << k;
  }
  // A longer run ends at the same moment, so more steps mean shorter gaps and not a later end.
  EXPECT_DOUBLE_EQ(GoldGroupLayer::stepTime(47, 47), 3.0);
}

class GoldGroup : public testing::Test, public TestUi {
 protected:
  // The window table must know the layer before open() asks for it by its id.
  GoldGroup() { WindowTable::provide<GoldGroupLayer>(WindowIds::WINDOW_GOLDGROUP); }

  // Settling comes before the search because the layer is looked up on the stage, where it has to
  // stand already; at(0) relies on that.
  Ref<GoldGroupLayer> open() {
    windows()->open(WindowIds::WINDOW_GOLDGROUP);
    settle();
    return findAll<GoldGroupLayer>(stage.get()).at(0);
  }
  // Finds a cell by its index, which counts from 0 and is not the group's ID: in one test below
  // cell 1 holds group 3. Gives null when no cell has the index.
  Ref<GoldGroupCell> cell(int index) const {
    for (const auto& cell : findAll<GoldGroupCell>(frame)) {
      if (cell->index() == index) return cell;
    }
    return nullptr;
  }
  // Searches the whole stage, since the pop-up is not part of the window's own layer.
  bool rewardShown() const { return !findAll<GetRewardPane>(stage.get()).empty(); }
};

TEST_F(GoldGroup, TheDrawnRewardIsFoundByTypeAndIdPreferringItsCountAndOnlyInTheFirstEight) {
  enter();
  const auto bundle = SheetRewardData::findByID(goldenBundle);
  // Type, id and count of the drawn reward, and where it is found.
  for (const auto& [type, arg, num, found] : {std::tuple{1, 0, 50000, std::optional<int>(0)},
                                              {2, 0, 200, 1},
                                              {2, 0, 5, 1},
                                              {7, 97, 2, 2},
                                              {7, 18, 4, 7},
                                              {7, 21, 5, std::nullopt},
                                              {3, 0, 200, std::nullopt}}) {
    // create() takes the count before the id, the reverse of the tuple's order. Type 2 with count
    // 5 matches no count in the bundle, yet still falls back to the gold row at 1; type 3 with
    // count 200 finds nothing, because a count alone is no match.
    EXPECT_EQ(GoldGroupLayer::positionOf(bundle, *ResourceDB::create(type, num, arg)), found)
        << type << " " << arg;
  }
}

TEST_F(GoldGroup, AJoinIsSentOnceThenTheHighlightStopsOnTheDrawnRewardAndThePopUpShowsIt) {
  auto ann = newPlayer();
  // One short of the cost of 100, so the first tap must be turned away; 100 below is exactly
  // enough.
  ann->Gold = 99;
  enter(ann);
  const auto layer = open();
  ASSERT_TRUE(layer->selected());
  EXPECT_EQ(layer->selected()->row->ID, 1);
  EXPECT_TRUE(cell(0)->showsSelected());
  EXPECT_FALSE(cell(1)->showsSelected());
  const auto& icons = layer->rewardIcons();
  ASSERT_EQ(icons.size(), 8u);
  EXPECT_EQ(icons[1]->data()->countNum(), 200);
  // The positions run round the two rows as a loop: the top from the left, the bottom back.
  for (std::size_t p = 0; p < 4; ++p) {
    // Position 0 stands above 7 and position 3 above 4, so each pair shares its x and differs in
    // y.
    EXPECT_EQ(icons[7 - p]->x(), icons[p]->x()) << p;
    EXPECT_GT(icons[7 - p]->y(), icons[p]->y()) << p;
    // The comparison stops at the end of the top row: position 4 lies right under 3 and has the
    // same x.
    if (p < 3) {
      EXPECT_LT(icons[p]->x(), icons[p + 1]->x()) << p;
    }
  }

  // Short of gold: asked nothing.
  tap(layer->joinButton());
  EXPECT_THAT(server.requests(), Not(Contains("JoinGoldGroup")));
  ASSERT_FALSE(findAll<ConfirmPopupPane>(stage.get()).empty());
  // The dialog has to go before the join button is tapped again.
  tap("Cancel");
  settle();
  player()->Gold = 100;

  tap(layer->joinButton());
  // The second tap comes before any reply. Once take() has removed the first request, none may be
  // left.
  tap(layer->joinButton());
  auto sent = server.take<request::JoinGoldGroup>();
  EXPECT_EQ(sent.type, 1);
  EXPECT_THAT(server.requests(), Not(Contains("JoinGoldGroup")));
  // Meanwhile another group cannot be chosen.
  tap(cell(1));
  EXPECT_EQ(layer->selected()->row->ID, 1);

  // Gold was drawn: the gold row, not the silver one of the same id.
  sent.reply(0, {ResourceDB::create(2, 200)});
  advance(0.1);
  EXPECT_TRUE(layer->isRunning());
  // The window cannot be closed by its button while the highlight runs; it comes back on when the
  // run ends.
  EXPECT_FALSE(layer->windowClose()->isEnabled());
  // The join is counted as the reply arrives, not when the run ends, so the cell already shows 2 -
  // 1 = 1 left.
  EXPECT_EQ(data()->getGoldGroupJoinTimeById(1), 1);
  EXPECT_THAT(cell(0)->remaining()->text(), testing::EndsWith("1 / 2"));
  // Each step waits for a frame at least, so the run ends a little after its three seconds.
  advance(2.5);
  // 2.6 s have passed since the reply, still short of the last step at 3.0; the next advance
  // brings it to 4.1.
  EXPECT_TRUE(layer->isRunning());
  advance(1.5);
  EXPECT_FALSE(layer->isRunning());
  EXPECT_EQ(layer->highlight(), 1);
  {
    // The highlight stands round the drawn icon's frame, as far out on each side.
    const auto& icon = *icons[1];
    const auto lit = findAll<Scale9Image>(icons[1]).at(0);
    const Rect round = lit->boundsIn(icon);
    EXPECT_GT(round.width, icon.maxWidth());
    // Left edge plus right edge equals the icon's width only when both margins match: round an
    // icon 80 wide, a frame from -5 to 85 gives 80.
    EXPECT_NEAR(round.x + round.right(), icon.width(), 1e-9);
    EXPECT_NEAR(round.y + round.bottom(), icon.height(), 1e-9);
  }
  EXPECT_TRUE(layer->windowClose()->isEnabled());
  // The pop-up waits for the clip that follows the run, so it needs this further time.
  advance(3);
  ASSERT_TRUE(rewardShown());
  windows()->removePopUp(findAll<GetRewardPane>(stage.get()).at(0), true);
  settle();

  // The last join left: the button goes off with its reply.
  tap(layer->joinButton());
  // Type 7, count 2, id 97: the bundle's row at position 2.
  server.take<request::JoinGoldGroup>().reply(0, {ResourceDB::create(7, 2, 97)});
  advance(7);
  EXPECT_EQ(layer->highlight(), 2);
  EXPECT_FALSE(layer->joinButton()->isEnabled());
  EXPECT_THAT(cell(0)->remaining()->text(), testing::EndsWith("0 / 2"));
  // The frame stays on the last icon until another group is chosen.
  windows()->removePopUp(findAll<GetRewardPane>(stage.get()).at(0), true);
  settle();
  tap(cell(1));
  // -1 means that no icon is lit.
  EXPECT_EQ(layer->highlight(), -1);
}

TEST_F(GoldGroup, TheJoinsAreReadAtOpeningAndAFreeGroupIsJoinedWithoutAFundsCheck) {
  // These rows stand in for the default groups. The IDs skip 2, so that a cell's index and its
  // group's ID cannot be mistaken for each other.
  sheets.add<SheetGoldGroupData>({{.ID = 1,
                                   .Icon = 1,
                                   .CostType = 2,
                                   .Cost = 100,
                                   .JoinTime = 2,
                                   .DropId = goldenBundle,
                                   .Descr = "Golden"},
                                  {.ID = 3,
                                   .Icon = 2,
                                   .CostType = 2,
                                   .Cost = 0,
                                   .JoinTime = 5,
                                   .DropId = goldenBundle,
                                   .Descr = "Free"}});
  auto ann = newPlayer();
  // Group 1 has used both of its joins and group 3 four of its five.
  ann->GoldGroup = {joins(1, 2), joins(3, 4)};
  enter(ann);
  const auto layer = open();
  EXPECT_THAT(cell(0)->remaining()->text(), testing::EndsWith("0 / 2"));
  EXPECT_FALSE(layer->joinButton()->isEnabled());

  tap(cell(1));
  EXPECT_THAT(cell(1)->remaining()->text(), testing::EndsWith("1 / 5"));
  EXPECT_TRUE(shows(Lang::Free()));
  ASSERT_TRUE(layer->joinButton()->isEnabled());
  tap(layer->joinButton());
  EXPECT_TRUE(findAll<ConfirmPopupPane>(stage.get()).empty());
  auto sent = server.take<request::JoinGoldGroup>();
  // The request carries the row's ID, 3, and not the cell's index, 1.
  EXPECT_EQ(sent.type, 3);
  // The fifth join turns the button off with its reply, whatever it drew.
  sent.reply(0, {});
  settle();
  EXPECT_THAT(cell(1)->remaining()->text(), testing::EndsWith("0 / 5"));
  EXPECT_FALSE(layer->joinButton()->isEnabled());
  EXPECT_FALSE(layer->isRunning());
}

TEST_F(GoldGroup, WithoutGroupsTheWindowShowsNoPanelAndNoJoin) {
  // An empty table takes the place of the default rows, so the layer has no entry to select.
  sheets.add<SheetGoldGroupData>(std::vector<SheetGoldGroupData>{});
  enter();
  const auto layer = open();
  EXPECT_TRUE(layer->entries().empty());
  // The button is null here, not merely disabled, so code that uses it must check first.
  EXPECT_FALSE(layer->joinButton());
  EXPECT_TRUE(layer->rewardIcons().empty());
}

TEST_F(GoldGroup, AJoinWhileTheLastRunsClipPlaysLeavesThatRunsPopUpItsOwnReward) {
  auto ann = newPlayer();
  ann->Gold = 1000;
  enter(ann);
  const auto layer = open();
  tap(layer->joinButton());
  server.take<request::JoinGoldGroup>().reply(0, {ResourceDB::create(2, 200)});
  while (layer->isRunning()) advance(0.05);
  // The run is over and its clip plays: the window takes the next join meanwhile.
  ASSERT_FALSE(rewardShown());
  tap(layer->joinButton());
  server.take<request::JoinGoldGroup>().reply(0, {ResourceDB::create(7, 2, 97)});
  advance(0.1);
  ASSERT_TRUE(layer->isRunning());
  // Long enough for the first clip to end, while the second run, 1.1 s old, is still going.
  advance(1);
  auto panes = findAll<GetRewardPane>(stage.get());
  ASSERT_EQ(panes.size(), 1u);
  ASSERT_EQ(panes[0]->rewards().size(), 1u);
  // The pop-up must hold the first draw, 200 of type 2, although the second reply has already
  // arrived.
  EXPECT_EQ(panes[0]->rewards()[0]->Type, 2);
  EXPECT_EQ(panes[0]->rewards()[0]->Num, 200);
  windows()->removePopUp(panes[0], true);
  // Takes the second run past its three seconds and its clip, to a pop-up of its own.
  advance(5);
  panes = findAll<GetRewardPane>(stage.get());
  ASSERT_EQ(panes.size(), 1u);
  ASSERT_EQ(panes[0]->rewards().size(), 1u);
  EXPECT_EQ(panes[0]->rewards()[0]->Arg, 97);
  EXPECT_EQ(layer->highlight(), 2);
}

TEST_F(GoldGroup, TheRewardsLineReadsInOneSizeThoughALongNameShrinksIt) {
  sheets.setText("Activity_FinishAndGet", "For {0} you receive:");
  sheets.setText("GoldGroup", "the gold group of the merchants of the Vale");
  auto ann = newPlayer();
  ann->Gold = 1000;
  enter(ann);
  const auto layer = open();
  tap(layer->joinButton());
  server.take<request::JoinGoldGroup>().reply(0, {ResourceDB::create(2, 200)});
  advance(7);
  ASSERT_TRUE(rewardShown());
  // Collects the size of every text run in the line; a single entry means that the inserted name
  // and the words round it shrank together.
  std::set<double> sizes;
  for (const auto& label : findAll<GameLabel>(findAll<GetRewardPane>(stage.get()).at(0))) {
    if (!label->text().starts_with("For ")) continue;
    for (const auto& run : label->textField().layout().text().runs()) sizes.insert(run.format.size);
  }
  ASSERT_EQ(sizes.size(), 1u);
  // Without this bound the test would also pass if the line had never been shrunk.
  EXPECT_LT(*sizes.begin(), 14);
}

TEST_F(GoldGroup, ARewardOutsideTheFirstEightRowsOrARefusalRunsNothing) {
  auto ann = newPlayer();
  ann->Gold = 1000;
  ann->Money = 100000;
  enter(ann);
  const auto layer = open();
  tap(layer->joinButton());
  // A nonzero result is a refusal: no join is counted and the button stays usable.
  server.take<request::JoinGoldGroup>().reply(1, {});
  settle();
  EXPECT_EQ(data()->getGoldGroupJoinTimeById(1), 0);
  EXPECT_TRUE(layer->joinButton()->isEnabled());

  // A reward the bundle lacks still counts the join.
  tap(layer->joinButton());
  // Id 21 of type 7 has no position among the icons, so there is nowhere for a highlight to stop
  // and neither run nor pop-up follows.
  server.take<request::JoinGoldGroup>().reply(0, {ResourceDB::create(7, 1, 21)});
  advance(5);
  EXPECT_FALSE(layer->isRunning());
  EXPECT_FALSE(rewardShown());
  EXPECT_EQ(layer->highlight(), -1);
  EXPECT_EQ(data()->getGoldGroupJoinTimeById(1), 1);
  // Another group clears nothing it did not light, and shows its own bundle.
  tap(cell(1));
  settle();
  EXPECT_EQ(layer->selected()->row->ID, 2);
  EXPECT_EQ(layer->rewardIcons()[0]->data()->countNum(), 20);

  // A window that goes while its highlight runs takes its steps and its pop-up with it.
  tap(layer->joinButton());
  server.take<request::JoinGoldGroup>().reply(0, {ResourceDB::create(2, 20)});
  advance(1);
  ASSERT_TRUE(layer->isRunning());
  // Closes through the window manager, as the close button is off during a run.
  windows()->closeWindow();
  // Well past the time at which the run and its clip would have brought the pop-up.
  advance(5);
  EXPECT_FALSE(rewardShown());
}

}  // namespace
}  // namespace pelor::test
