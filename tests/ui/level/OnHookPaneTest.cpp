#include <algorithm>

#include <gmock/gmock.h>

#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/DropIcon.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/rewards/OnHookRewardCell.h"
#include "ui/toolkit/rewards/SweepTitle.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

Ref<ResourceDB> item(int id) {
  return ResourceDB::create(Enums::eResourceType_Item, 1, id);
}

Ref<SweepResource> run(int exp, int money, int items) {
  return record<SweepResource>([&](auto& it) {
    it.exp = exp, it.money = money;
    for (int i = 0; i < items; ++i) it.items.push_back(item(21));
  });
}

TEST(OnHookRewardCell, IsAsHighAsWhatItShows) {
  struct Case {
    int exp, money, items;
    double height;
  };
  for (const Case& block : {Case{30, 0, 0, 183}, Case{0, 0, 0, 147}, Case{0, 10, 11, 357},
                            Case{30, 10, 5, 183}, Case{0, 0, 6, 234}}) {
    EXPECT_EQ(OnHookRewardCell::heightFor(*run(block.exp, block.money, block.items)), block.height)
        << block.exp << " " << block.money << " " << block.items;
  }
}

class SweepPane : public testing::Test, public TestUi {
 protected:
  Ref<OnHookPane> show(RecordList<SweepResource> runs, RecordList<ResourceDB> bonus) {
    const auto pane = make<OnHookPane>(std::move(runs), std::move(bonus),
                                       StrongCallback<void()>{screen, [this] { ++closed; }});
    windows()->popUp(pane);
    return pane;
  }

  /// The blocks so far, by kind.
  static std::vector<std::string> blocks(const Ref<OnHookPane>& pane) {
    std::vector<std::string> kinds;
    for (const auto& block : findAll<DisplayObject>(pane)) {
      if (refCast<OnHookRewardCell>(block)) kinds.push_back("reward");
      if (refCast<SweepTitle>(block)) kinds.push_back("finished");
      if (const auto button = refCast<GameButton>(block)) kinds.push_back(button->label());
    }
    return kinds;
  }

  int closed = 0;
};

TEST_F(SweepPane, PlaysTheRunsOneByOneThenTheFlourishTheBonusAndOk) {
  enter();
  const auto pane = show({run(30, 200, 2), run(0, 0, 0)}, {});
  advance(0.1);
  EXPECT_THAT(blocks(pane), ElementsAre("reward"));
  // The first run's items land at 0.4 and 0.55 s, and the run ends at 0.7 s.
  advance(0.35);
  EXPECT_EQ(findAll<DropIcon>(pane).size(), 1u);
  advance(0.3);
  EXPECT_EQ(findAll<DropIcon>(pane).size(), 2u);
  EXPECT_THAT(blocks(pane), ElementsAre("reward", "reward"));
  advance(0.6);
  EXPECT_THAT(blocks(pane), ElementsAre("reward", "reward", "finished"));
  advance(2);
  EXPECT_THAT(blocks(pane), ElementsAre("reward", "reward", "finished", "reward", "OK"));
  EXPECT_TRUE(shows("Bonus for the sweep"));
  EXPECT_TRUE(shows("No items this time"));
  EXPECT_EQ(closed, 0);

  tap("OK");
  EXPECT_TRUE(pane->isDisposed());
  EXPECT_EQ(closed, 1);
}

TEST_F(SweepPane, ContentDraggedWhileItGrowsSettlesWithinItsEndsAndOkCanBeDraggedIntoView) {
  // Three runs without items, the flourish, an empty bonus and OK: 966 high, so OK lies 556 below
  // the top of a view of 410 (a 16:9 screen); the view goes on to the top of the flourish, 609
  // down, so as not to cut the third run. The OK row arrives at about 2.5 s.
  struct Case {
    double wait, seconds;
  };
  enter();
  for (const Case drag : {Case{0.3, 0.25}, Case{2.2, 0.8}, Case{2.4, 0.3}, Case{4, 0.25}}) {
    const auto pane = show({run(30, 0, 0), run(30, 0, 0), run(30, 0, 0)}, {});
    const auto blocks = findAll<ScrollContainer>(pane).front();
    advance(drag.wait);
    // Back to the first run.
    stage.drag({400, 40}, {400, 440}, drag.seconds);
    advance(3);
    ASSERT_THAT(this->blocks(pane), testing::Contains("OK")) << drag.wait;
    EXPECT_EQ(blocks->maxVerticalScrollPosition(), 609) << drag.wait;
    EXPECT_GE(blocks->verticalScrollPosition(), 0) << drag.wait;
    EXPECT_LE(blocks->verticalScrollPosition(), 609) << drag.wait;

    for (int i = 0; i < 2; ++i) stage.drag({400, 420}, {400, 20}, 0.5);
    advance(2);
    const auto ok = findText(Lang::OK());
    const Rect shown = ok->globalBounds();
    EXPECT_LE(shown.bottom(), 450) << drag.wait;
    tap(ok);
    EXPECT_TRUE(pane->isDisposed()) << drag.wait;
  }
}

class SweepPaneOnScreen : public testing::TestWithParam<int>, public TestUi {
 protected:
  SweepPaneOnScreen() : TestUi(GetParam()) {}
};

TEST_P(SweepPaneOnScreen, ItsFrameAndOkStayOnTheScreenWithoutADrag) {
  enter();
  const auto pane = make<OnHookPane>(RecordList<SweepResource>{run(30, 200, 11), run(30, 200, 6)},
                                     RecordList<ResourceDB>{item(21)}, StrongCallback<void()>{});
  windows()->popUp(pane);
  advance(8);
  const double screenHeight = GetParam();
  const Rect frame = pane->childAt(0)->globalBounds();
  EXPECT_GE(frame.y, 0);
  EXPECT_LE(frame.bottom(), screenHeight);
  // The whole button, within the blocks' view: a button that the view cuts shows its label still.
  const auto blocks = findAll<ScrollContainer>(pane).front();
  const double viewTop = blocks->localToGlobal({0, 0}).y;
  const double viewBottom = blocks->localToGlobal({0, blocks->height()}).y;
  const auto buttons = findAll<GameButton>(pane);
  ASSERT_EQ(buttons.size(), 1U);
  const Rect ok = buttons.front()->globalBounds();
  EXPECT_GE(ok.y, viewTop);
  EXPECT_LE(ok.bottom(), viewBottom);
  // No run's spoils, nor the flourish, stand cut by the view's top edge: each block lies wholly
  // above it, scrolled away, or begins within the view.
  const double scrolled = blocks->verticalScrollPosition();
  for (const auto& block : findAll<DisplayObject>(pane)) {
    if (!refCast<OnHookRewardCell>(block) && !refCast<SweepTitle>(block)) continue;
    const double top = block->y();
    const double bottom = top + block->height();
    EXPECT_TRUE(bottom <= scrolled || top >= scrolled)
        << top << " to " << bottom << " against the view's top " << scrolled;
  }
  // Where the screen has room, the pane keeps its full height.
  EXPECT_EQ(pane->height(), screenHeight < 500 ? 410 : OnHookPane::Height);
}

// A run of three rows of items, and a bonus of four, are each nearly as high as the view: the
// view never scrolls one of them away to begin at the next block's top, which would leave the
// flourish, or OK, alone over a blank of most of the view.
TEST_P(SweepPaneOnScreen, ATallBlockStaysInViewRatherThanABlankBelowTheNext) {
  enter();
  RecordList<ResourceDB> bonus;
  for (int i = 0; i < 16; ++i) bonus.push_back(item(21));
  const auto pane = make<OnHookPane>(RecordList<SweepResource>{run(30, 200, 15)}, bonus,
                                     StrongCallback<void()>{});
  windows()->popUp(pane);
  const auto blocks = findAll<ScrollContainer>(pane).front();
  for (int tick = 0; tick < 100; ++tick) {
    advance(0.1);
    double end = 0;
    for (const auto& block : findAll<DisplayObject>(pane)) {
      if (refCast<OnHookRewardCell>(block) || refCast<SweepTitle>(block))
        end = std::max(end, block->y() + block->height());
    }
    const double scrolled = blocks->verticalScrollPosition();
    if (scrolled > 0) {
      EXPECT_GE(end, scrolled + blocks->height() / 2)
          << "at " << tick / 10.0 << " s the blocks end at " << end << ", the view begins at "
          << scrolled;
    }
  }
  EXPECT_EQ(findAll<GameButton>(pane).size(), 1U) << "OK has come";
}

INSTANTIATE_TEST_SUITE_P(Shapes, SweepPaneOnScreen, testing::Values(450, 600));

TEST_F(SweepPane, RemovedEarlyItAddsNothingMoreAndStillCallsBackOnce) {
  enter();
  const auto pane = show({run(30, 0, 1)}, {item(21)});
  advance(0.2);
  PopUpManager::removePopUp(pane, false);
  EXPECT_EQ(closed, 1);
  advance(3);
  EXPECT_THAT(blocks(pane), ElementsAre("reward"));
  pane->dispose();
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace pelor::test
