/*
 * Queues dropped resources on the layer, steps the stage through their flight and checks where the
 * boxes are and what is announced. A box flies for half a second and then lies there until it is
 * tapped or a sweep takes it. COMBAT_PASS from the director or COMBAT_END from the relay starts
 * the sweep, which ends about 1.3 seconds later with one DROP_ITEMBOX that carries the count. Most
 * waits are therefore set just before or just after these two times.
 */
#include <gmock/gmock.h>

#include "engine/display/text/TextField.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ResourceDB.h"
#include "tests/support/model/EventLog.h"
#include "tests/ui/scene/battle/BattleFixture.h"
#include "ui/scene/battle/DropItemsLayer.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The layer is a member initializer and so exists before the constructor body adds the sheet rows;
// they only have to be there when items are queued.
class DropItemsLayerTest : public BattleFixture {
 protected:
  DropItemsLayerTest() {
    sheets.add<SheetItemData>({{.ID = 1, .Icon = 1}, {.ID = 2, .Icon = 2}});
    storage->add("ui/drop_box", {.clips = {{"drop_box"}}});
    storage->holdAll("icon/");
    // The kind of fight decides where a sweep flies to, so a plain kind is set for every test
    // here.
    director->fight(1);
  }

  /// Resources of those ids; 99 is no item.
  static RecordList<ResourceDB> resources(std::initializer_list<int> ids) {
    // Each id gives a record of its own, so a repeated id stands for two drops and not for a
    // larger amount.
    RecordList<ResourceDB> list;
    for (const int id : ids) {
      const auto resource = make<ResourceDB>();
      resource->Arg = id;
      list.push_back(resource);
    }
    return list;
  }

  Ref<DropItemsLayer> layer = stage->add<DropItemsLayer>();
  // take() hands over what came since the last call, which lets one test check several sweeps in
  // turn.
  EventLog boxes{director, {GameEvent::DROP_ITEMBOX}};
};

TEST_F(DropItemsLayerTest, BoxesLandWithinTheZoneAndTheScreen) {
  struct Case {
    double x;
    int lo;
    int hi;
  };
  // A box lands from 100 left to 99 right of the drop, cut to the screen's 0 to 799. For x = 30
  // that is -70 to 129, cut to 0 to 129; for x = 790 it is 690 to 889, cut to 690 to 799. At 400
  // nothing is cut.
  for (const Case& c : {Case{30, 0, 129}, Case{790, 690, 799}, Case{400, 300, 499}}) {
    SCOPED_TRACE(c.x);
    // Landing spots differ from box to box, so forty are tried for each case.
    for (int i = 0; i < 40; ++i) layer->queueItems(resources({1}), c.x, 200);
    for (const auto& record : layer->items()) {
      EXPECT_GE(record.stopX, c.lo);
      EXPECT_LE(record.stopX, c.hi);
      EXPECT_GE(record.stopY, 170);
      EXPECT_LE(record.stopY, 230);
    }
    layer->dispose();
    layer = stage->add<DropItemsLayer>();
  }
}

TEST_F(DropItemsLayerTest, ABoxRisesOverTheLineAndLandsInHalfASecond) {
  layer->queueItems(resources({1}), 100, 200);
  const auto& record = layer->items().at(0);
  const auto box = record.disp;
  // Half of the flight: x is midway between start and stop, and y is 130 above the middle of the
  // straight line between them.
  stage.advance(0.25);
  const double middleY = (record.startY + record.stopY) / 2;
  EXPECT_NEAR(box->x(), (record.startX + record.stopX) / 2, 1e-6);
  EXPECT_NEAR(box->y(), middleY - 130, 1e-6);
  stage.advance(0.26);
  EXPECT_NEAR(box->x(), record.stopX, 1e-6);
  EXPECT_NEAR(box->y(), record.stopY, 1e-6);
  EXPECT_EQ(layer->itemsInTheAir(), 0);
  EXPECT_EQ(layer->items().size(), 1u) << "it lies there until collected";
}

TEST_F(DropItemsLayerTest, ASweepFliesEveryBoxHomeAndCountsAlsoWhatHasNone) {
  // Id 99 has no sheet row and gets no box, yet it is counted: three boxes, but 4 announced.
  layer->queueItems(resources({1, 2, 1, 99}), 400, 200);
  stage.advance(0.6);
  director->dispatch(GameEvent::COMBAT_PASS, 2);
  // The end of the sweep is pinned between 1.29 s and 1.31 s after the pass.
  stage.advance(1.29);
  EXPECT_THAT(boxes.take(), IsEmpty());
  stage.advance(0.02);
  EXPECT_THAT(boxes.take(), ElementsAre("Drop_ItemBox 4"));
  EXPECT_THAT(layer->items(), IsEmpty());
  EXPECT_EQ(layer->numChildren(), 0);

  layer->queueItems(resources({99}), 400, 200);
  relay->dispatch(GameEvent::COMBAT_END);
  stage.advance(1.31);
  EXPECT_THAT(boxes.take(), ElementsAre("Drop_ItemBox 1")) << "a sweep of no box ends too";
  stage.advance(2);
  EXPECT_THAT(boxes.take(), IsEmpty()) << "nothing left, nothing announced";
}

TEST_F(DropItemsLayerTest, InTheGuildDungeonTheSweepGoesToTheSpoils) {
  for (const int kind : {17, 1}) {
    SCOPED_TRACE(kind);
    director->fight(kind);
    layer->queueItems(resources({1}), 400, 300);
    stage.advance(0.6);
    const auto box = layer->items().at(0).disp;
    const Point landed = box->position();
    director->dispatch(GameEvent::COMBAT_PASS, 2);
    // Boxes set off about 1 s after the pass and are gone at 1.3 s, so 1.15 s is the middle of the
    // way. The tolerance of 20 allows for a step that does not fall exactly there.
    stage.advance(1.15);
    const Point home = kind == 17 ? Point{50, 100} : Point{750, 58};
    EXPECT_NEAR(box->x(), (landed.x + home.x) / 2, 20) << "half-way home";
    EXPECT_NEAR(box->y(), (landed.y + home.y) / 2, 20);
    // Lets the sweep finish, so that items().at(0) is the new box in the next round.
    stage.advance(0.2);
  }
}

TEST_F(DropItemsLayerTest, ABoxTappedInFlightLeavesTheFlightAndTheSweep) {
  layer->queueItems(resources({1, 2}), 400, 200);
  stage.advance(0.1);
  const auto box = layer->items().at(0).disp;
  // Triggers the button directly, without a hit test, because the point here is the bookkeeping:
  // the box must leave both the list and the flight, and the later sweep counts one.
  box->dispatch(Event::Triggered);
  EXPECT_TRUE(box->isDisposed());
  EXPECT_EQ(layer->items().size(), 1u);
  EXPECT_EQ(layer->itemsInTheAir(), 1);
  stage.advance(0.5);
  EXPECT_EQ(layer->itemsInTheAir(), 0);
  director->dispatch(GameEvent::COMBAT_PASS, 2);
  stage.advance(1.31);
  EXPECT_THAT(boxes.take(), ElementsAre("Drop_ItemBox 1"));
}

TEST_F(DropItemsLayerTest, ATapReachesALyingBoxButNotOneTheSweepTakesHome) {
  layer->queueItems(resources({1, 2}), 400, 200);
  advance(0.6);
  // A box is as big as its picture; pressed and let go at once, before the box moves on.
  const auto tapBox = [&](const Ref<SpriteButton>& box) {
    // Brings the layout up to date first; the centre is read from the bounds and would otherwise
    // be that of an earlier state.
    stage->validate();
    const Point at = box->childAt(0)->globalBounds().center();
    stage.press(at);
    stage.release(at);
  };
  const auto lying = layer->items().at(0).disp;
  tapBox(lying);
  EXPECT_TRUE(lying->isDisposed()) << "the tap went through the hit test";

  // The tapped box has left the list, so index 0 is now the other one.
  const auto homebound = layer->items().at(0).disp;
  director->dispatch(GameEvent::COMBAT_PASS, 2);
  // Just after the boxes set off. The box must still exist, or the tap would prove nothing.
  advance(1.05);
  ASSERT_FALSE(homebound->isDisposed());
  tapBox(homebound);
  EXPECT_FALSE(homebound->isDisposed()) << "a box on its way home is no longer collected";
  advance(0.3);
  EXPECT_THAT(boxes.take(), ElementsAre("Drop_ItemBox 1")) << "and counts once";
}

TEST_F(DropItemsLayerTest, MoneyRisesAndGoes) {
  layer->dropMoney(120, 300, 200);
  const auto label = refCast<TextField>(layer->childAt(0));
  EXPECT_EQ(label->text(), "120");
  // The label starts 50 left of and 100 above the given point, climbs another 50 and is then
  // disposed. The reference held here keeps its last position readable.
  EXPECT_EQ(label->position(), (Point{250, 100}));
  stage.advance(0.6);
  EXPECT_EQ(label->y(), 50);
  EXPECT_TRUE(label->isDisposed());
}

TEST_F(DropItemsLayerTest, ASweepDueAfterDisposalDoesNothing) {
  layer->queueItems(resources({1}), 400, 200);
  director->dispatch(GameEvent::COMBAT_PASS, 2);
  layer->dispose();
  // Runs well past the time the sweep would have ended: a call still pending at disposal must not
  // announce anything.
  stage.advance(2);
  EXPECT_THAT(boxes.take(), IsEmpty());
}

}  // namespace
}  // namespace pelor::test
