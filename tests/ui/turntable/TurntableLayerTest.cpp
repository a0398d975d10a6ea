#include <cmath>
#include <numbers>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/ResourceInfoDB.h"
#include "game/records/TurntableRankRewardDB.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/content/RefusingStorage.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/IconLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/turntable/GolbCell.h"
#include "ui/turntable/ItemGroup.h"
#include "ui/turntable/Pinwheel.h"
#include "ui/turntable/PrizepoolBar.h"
#include "ui/turntable/TurntableLayer.h"

namespace pelor::test {
namespace {

using ui::turntable::GolbCell;
using ui::turntable::Pinwheel;
using ui::turntable::TurntableLayer;

constexpr double pi = std::numbers::pi;

Ref<ResourceInfoDB> bundle(int silver) {
  return record<ResourceInfoDB>(
      [&](auto& row) { row.res = {ResourceDB::create(1, silver), ResourceDB::create(2, 5)}; });
}

RecordList<ResourceInfoDB> bundles(int count) {
  RecordList<ResourceInfoDB> all;
  for (int i = 0; i < count; ++i) all.push_back(bundle(100 * (i + 1)));
  return all;
}

class Wheel : public testing::Test, public TestUi {
 protected:
  Wheel() {
    WindowTable::provide<TurntableLayer>(WindowIds::WINDOW_TURNTABLE);
    enter();
    player()->Gold = 1000;
  }

  void announce(int isFree = 0, int poolMax = 5000, bool ranked = true,
                RecordList<ResourceInfoDB> prizes = bundles(8)) {
    RecordList<TurntableRankRewardDB> rewards;
    if (ranked)
      rewards.push_back(record<TurntableRankRewardDB>([](auto& row) { row.minRank = 1; }));
    server.push().UpdateTurntableInfo(now() - 60, now() + 3600, now() + 7200, 100, 0, "", "",
                                      prizes, rewards, isFree, poolMax);
    settle();
  }

  Ref<TurntableLayer> open() {
    windows()->open(WindowIds::WINDOW_TURNTABLE);
    settle();
    return findAll<TurntableLayer>(stage.get()).at(0);
  }

  /// Answers the opening request with rank 3, score 7 and a pool of 1000 of 4000.
  Ref<TurntableLayer> openAnswered() {
    const auto layer = open();
    server.take<request::RequestTurntableInfo>().reply(0, 3, 7, 1000, 4000);
    settle();
    return layer;
  }

  static bool buttonsEnabled(const TurntableLayer& layer) {
    return layer.spinButton()->isEnabled() && layer.rankButton()->isEnabled() &&
           layer.windowClose()->isEnabled();
  }

  /// Lets the wheel turn at 60 frames a second until it has stopped; the seconds that took.
  double turn(const Pinwheel& wheel) {
    double seconds = 0;
    while (wheel.isRuning() && seconds < 30) {
      advance(1.0 / 60);
      seconds += 1.0 / 60;
    }
    return seconds;
  }
};

TEST_F(Wheel, EachSpinTurnsTwiceAndTheSlotsBetweenAndEndsOnItsSlot) {
  announce();
  const auto layer = openAnswered();
  const auto& wheel = *layer->wheel();
  ASSERT_TRUE(wheel.ring());
  // Slot, the turn it takes from the slot before, and the seconds it turns at 60 frames a second.
  double angle = 0;
  for (const auto& [slot, travel] : {std::pair{0, 4 * pi},
                                     {1, 4 * pi + 7 * pi / 4},
                                     {0, 4 * pi + pi / 4},
                                     {0, 4 * pi},
                                     {7, 4 * pi + pi / 4}}) {
    SCOPED_TRACE(slot);
    layer->wheel()->runToIndex(slot);
    double turning = 0;
    double farthest = 0;
    while (wheel.effectState() == 0 && turning < 30) {
      advance(1.0 / 60);
      turning += 1.0 / 60;
      // The light never strays more than half a slot from the top.
      farthest = std::max(farthest, std::abs(wheel.light()->rotation()));
    }
    EXPECT_DOUBLE_EQ(wheel.angle() - angle, travel);
    EXPECT_GT(turning, 5.4);
    EXPECT_LT(turning, 6.3);
    EXPECT_LE(farthest, pi / 8 + 1e-9);
    angle = wheel.angle();
    // Slot k stands under the pointer at −k·π/4.
    EXPECT_NEAR(std::remainder(angle + slot * pi / 4, 2 * pi), 0, 1e-9);
    // The stop effect plays over the light and the slot, then the spin ends.
    EXPECT_TRUE(wheel.lightEffect());
    EXPECT_FALSE(wheel.light()->visible());
    turn(wheel);
    EXPECT_TRUE(wheel.light()->visible());
    EXPECT_FALSE(wheel.lightEffect());
    EXPECT_FALSE(wheel.ring()->effect());
  }
}

TEST_F(Wheel, AFrameLongerThanTheTravelEndsOnTheTarget) {
  announce();
  const auto wheel = screen->add<Pinwheel>();
  settle();
  wheel->runToIndex(2);
  wheel->advanceTime(0.5);
  wheel->advanceTime(60);
  EXPECT_EQ(wheel->effectState(), 1);
  EXPECT_DOUBLE_EQ(wheel->angle(), 4 * pi + 6 * pi / 4);
}

TEST_F(Wheel, AFreeSpinTurnsToTheServersSlotAndPopsUpItsPrize) {
  announce(1);
  const auto layer = openAnswered();
  EXPECT_EQ(layer->rankLine()->value(), "3");
  EXPECT_EQ(layer->scoreLine()->value(), "7");
  EXPECT_EQ(layer->poolCell()->count(), 1000);
  EXPECT_DOUBLE_EQ(layer->poolBar()->percent(), 0.25);
  EXPECT_TRUE(layer->priceCell()->showsFree());
  // One caption stands over the free picture and over the gold price alike.
  EXPECT_THAT(textsWithin(layer->priceCell()), testing::Contains(Lang::CoustGlod()));
  EXPECT_EQ(layer->goldCell()->count(), 1000);

  tap(layer->spinButton());
  EXPECT_FALSE(layer->spinButton()->isEnabled());
  EXPECT_FALSE(layer->rankButton()->isEnabled());
  EXPECT_FALSE(layer->windowClose()->isEnabled());
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(0, 3, bundle(777), 0, 50, 0);
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  EXPECT_TRUE(shows(Common::Substitute(Lang::Gamble_Hint(), 1000, 1)));
  EXPECT_FALSE(layer->priceCell()->showsFree());
  EXPECT_EQ(layer->priceCell()->count(), 100);
  EXPECT_THAT(textsWithin(layer->priceCell()), testing::Contains(Lang::CoustGlod()));
  // A free spin leaves the gold alone until the end.
  EXPECT_EQ(layer->goldCell()->count(), 1000);

  player()->Gold = 990;
  turn(*layer->wheel());
  EXPECT_FALSE(buttonsEnabled(*layer));
  advance(0.2);
  EXPECT_TRUE(buttonsEnabled(*layer));
  EXPECT_TRUE(shows("777"));
  EXPECT_EQ(layer->scoreLine()->value(), "8");
  EXPECT_EQ(layer->poolCell()->count(), 1050);
  EXPECT_EQ(layer->goldCell()->count(), 990);
}

// A spin can put the player on the ranking or move it up, which the server alone knows: the rank
// line asks again as the spin ends and says what the ranking says, while the score and pool go on
// as the window counts them, so that an answer during the next spin counts nothing twice.
TEST_F(Wheel, TheRankLineAsksWhereTheSpinHasPutThePlayer) {
  announce(1);
  const auto layer = open();
  server.take<request::RequestTurntableInfo>().reply(0, 0, 0, 1000, 4000);
  settle();
  EXPECT_EQ(layer->rankLine()->value(), Lang::NotonRank());
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(0, 3, bundle(777), 0, 50, 0);
  EXPECT_THAT(server.requests(), testing::IsEmpty()) << "not before the spin has ended";
  turn(*layer->wheel());
  server.take<request::RequestTurntableInfo>().reply(0, 13, 2, 5000, 4000);
  settle();
  EXPECT_EQ(layer->rankLine()->value(), "13");
  EXPECT_EQ(layer->scoreLine()->value(), "1");
  EXPECT_EQ(layer->poolCell()->count(), 1050);

  // A refused question leaves the line as it was.
  advance(0.2);
  tap("OK");
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(0, 1, bundle(5), 0, 50, 0);
  turn(*layer->wheel());
  server.take<request::RequestTurntableInfo>().reply(1, 0, 0, 0, 0);
  settle();
  EXPECT_EQ(layer->rankLine()->value(), "13");
}

TEST_F(Wheel, ASpinAnsweredAfterTheWindowHasGoneStillEndsTheFreeSpin) {
  announce(1);
  const auto layer = openAnswered();
  tap(layer->spinButton());
  auto spin = server.take<request::BuyTurntableItem>();
  windows()->closeWindow();
  settle();
  spin.reply(0, 3, bundle(777), 0, 50, 0);
  settle();
  EXPECT_FALSE(open()->priceCell()->showsFree());
}

TEST_F(Wheel, VouchersPayBeforeGoldAndWithoutEitherTheRechargeIsOffered) {
  announce();
  const auto layer = openAnswered();
  // The gold price reads white while the gold covers it and red while it falls short.
  const auto priceColour = [&] {
    return layer->priceCell()->amount()->iconLabel()->label()->color();
  };
  EXPECT_EQ(priceColour(), Rgb(0xFFFFFF));
  server.push().GoldUpdated(20, 0);
  settle();
  EXPECT_EQ(priceColour(), Rgb(0xFF0000));
  server.push().UpdateOneBagItem(ItemDB::Item(Enums::TurntableItemId, 1), 0);
  player()->Gold = 10;
  layer->goldCell()->setCount(10);
  // A voucher spins with too little gold, and leaves the gold shown alone.
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(0, 1, bundle(5), 0, 0, 0);
  EXPECT_EQ(layer->goldCell()->count(), 10);
  turn(*layer->wheel());
  server.take<request::RequestTurntableInfo>();
  advance(0.2);
  tap("OK");

  server.push().UpdateOneBagItem(ItemDB::Item(Enums::TurntableItemId, 0), 0);
  tap(layer->spinButton());
  EXPECT_TRUE(shows(Lang::GoldNotEnough_RechargeConfirm()));
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  tap("Cancel");

  player()->Gold = 500;
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(0, 2, bundle(5), 1, 0, 0);
  EXPECT_EQ(layer->goldCell()->count(), 10 - 100);
}

TEST_F(Wheel, ARefusalGivesTheButtonsBackAndAnEndedEventSendsNothing) {
  announce();
  const auto layer = openAnswered();
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(3, 0, nullptr, 0, 0, 0);
  EXPECT_TRUE(buttonsEnabled(*layer));
  EXPECT_FALSE(layer->wheel()->isRuning());
  EXPECT_EQ(layer->goldCell()->count(), 1000);

  server.push().UpdateTurntableInfo(now() - 60, now() - 1, now() + 7200, 100, 0, "", "", bundles(8),
                                    {}, 0, 5000);
  settle();
  tap(layer->spinButton());
  EXPECT_TRUE(shows(Lang::ActivityComplete()));
  EXPECT_THAT(server.requests(), testing::IsEmpty());
}

TEST_F(Wheel, ServerValuesThatCannotBeShownEndTheSpinAtOnce) {
  // Five slots, one without its bundle, and a pool without a full mark.
  auto prizes = bundles(5);
  prizes[2] = nullptr;
  announce(0, 5000, true, prizes);
  const auto layer = open();
  server.take<request::RequestTurntableInfo>().reply(0, 0, 0, 300, 0);
  settle();
  EXPECT_EQ(layer->poolBar()->percent(), 0);
  const auto& ring = *layer->wheel()->ring();
  EXPECT_TRUE(ring.icon(1)->itemIcon()->data());
  EXPECT_FALSE(ring.icon(2)->itemIcon()->data());
  EXPECT_FALSE(ring.icon(6)->itemIcon()->data());

  // A slot outside the wheel turns nothing; the pool goes away in the meantime.
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(0, 9, bundle(4321), 0, 10, 0);
  announce(0, 0, true, prizes);
  EXPECT_FALSE(layer->poolCell());
  advance(0.3);
  EXPECT_TRUE(shows("4321"));
  EXPECT_TRUE(buttonsEnabled(*layer));
  EXPECT_EQ(layer->wheel()->angle(), 0);
}

TEST_F(Wheel, WithoutRankRewardsOrPoolItAsksNothing) {
  announce(0, 0, false);
  const auto layer = open();
  EXPECT_THAT(server.requests(), testing::IsEmpty());
  EXPECT_FALSE(layer->rankLine());
  EXPECT_FALSE(layer->rankButton());
  EXPECT_FALSE(layer->poolCell());
  EXPECT_FALSE(layer->poolBar());
}

TEST_F(Wheel, APanelLiesBehindTheWholeWindow) {
  announce();
  const auto layer = open();
  const auto behind = refCast<Scale9Image>(layer->childAt(0));
  ASSERT_TRUE(behind) << "nothing of the town may show through the wheel";
  EXPECT_EQ(behind->width(), layer->width());
  EXPECT_EQ(behind->height(), layer->height());
}

TEST_F(Wheel, WithoutItsClipsASpinSkipsTheStopEffect) {
  Res::init(
      make<RefusingStorage>(Res::getStorageProvider(), std::vector<std::string>{"ui/turntable"}));
  announce();
  Ref<TurntableLayer> layer;
  {
    const ExpectedFaults faults("There is no resource \"ui/turntable\"");
    layer = openAnswered();
  }
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(0, 4, bundle(4321), 0, 0, 0);
  const double seconds = turn(*layer->wheel());
  EXPECT_LT(seconds, 6.5);
  advance(0.2);
  EXPECT_TRUE(shows("4321"));
  EXPECT_TRUE(buttonsEnabled(*layer));
}

TEST_F(Wheel, ThePoolBarFillsUpwardWithAStarOnItsEdge) {
  const auto bar = screen->add<ui::turntable::PrizepoolBar>();
  settle();
  const auto& fill = *bar->fill();
  const double full = fill.corners()[2].y;
  for (const auto& [percent, star, fillTop] : {std::tuple{0.05, "", 0.95},
                                               {0.5, "star", 0.5},
                                               {1.0, "fullstar", 0.0},
                                               {7.0, "fullstar", 0.0},
                                               {-1.0, "", 1.0}}) {
    SCOPED_TRACE(percent);
    bar->setPercent(percent);
    EXPECT_EQ(bar->starName(), star);
    EXPECT_NEAR(fill.corners()[0].y, fillTop * full, 1e-3);
    // The star on the fill's top edge; the full one in the middle of the fill.
    if (const auto& clip = bar->star()) {
      EXPECT_NEAR(clip->x(), fill.x() + fill.width() / 2, 1e-3);
      EXPECT_NEAR(clip->y(), fill.y() + full * (clip->symName() == "fullstar" ? 0.5 : fillTop),
                  1e-3);
    }
  }
  bar->setPercent(0.25);
  EXPECT_NEAR(bar->star()->y(), fill.y() + full * 0.75, 1e-3);
}

// Both ways of stepping give about the same spin: the rate follows the frame's length.
TEST_F(Wheel, ASpinTakesAboutAsLongAtThirtyFramesASecondAsAtSixty) {
  announce();
  const auto seconds = [&](int slot, double frame) {
    const auto wheel = screen->add<Pinwheel>();
    settle();
    wheel->runToIndex(slot);
    double turning = 0;
    while (wheel->effectState() == 0 && turning < 30) {
      wheel->advanceTime(frame);
      turning += frame;
    }
    wheel->removeFromParent();
    wheel->dispose();
    return turning;
  };
  // From slot 0, slot 0 turns no slot more than two turns, slot 1 seven more.
  for (const auto& [slot, least, most] : {std::tuple{0, 5.4, 5.8}, {1, 5.9, 6.3}}) {
    SCOPED_TRACE(slot);
    const double atSixty = seconds(slot, 1.0 / 60);
    EXPECT_GT(atSixty, least);
    EXPECT_LT(atSixty, most);
    EXPECT_NEAR(seconds(slot, 1.0 / 30), atSixty, 0.25);
  }
}

TEST_F(Wheel, TheCountdownLooksAgainAtTheEndWhenItRunsOut) {
  server.push().UpdateTurntableInfo(now() - 60, now() + 59, now() + 7200, 100, 0, "", "",
                                    bundles(8), {}, 0, 0);
  settle();
  const auto layer = open();
  EXPECT_THAT(layer->countdown()->text(), testing::HasSubstr("00:5"));
  // The end moves while the countdown runs: at the old end it counts on to the new one.
  server.push().UpdateTurntableInfo(now() - 60, now() + 100, now() + 7200, 100, 0, "", "",
                                    bundles(8), {}, 0, 0);
  advance(61);
  EXPECT_THAT(layer->countdown()->text(), testing::HasSubstr("00:3"));
  advance(40);
  EXPECT_EQ(layer->countdown()->text(), Lang::ActivityComplete());
}

TEST_F(Wheel, ThePoolGrowsUpToItsCapAndAJackpotEmptiesIt) {
  announce();
  const auto layer = openAnswered();
  for (const auto& [added, jackpot, pool] : {std::tuple{4500, 0, 5000}, {10, 1, 0}, {30, 0, 30}}) {
    SCOPED_TRACE(pool);
    tap(layer->spinButton());
    server.take<request::BuyTurntableItem>().reply(0, 1, bundle(5), jackpot, added, 0);
    turn(*layer->wheel());
    advance(0.2);
    EXPECT_EQ(layer->poolCell()->count(), pool);
    EXPECT_DOUBLE_EQ(layer->poolBar()->percent(), std::min(1.0, pool / 4000.0));
    tap("OK");
  }
}

TEST_F(Wheel, SlotIconsShowTheirBundlesWhileTheWheelTurnsAndFollowThePushes) {
  announce();
  const auto layer = openAnswered();
  tap(layer->spinButton());
  server.take<request::BuyTurntableItem>().reply(0, 5, bundle(4321), 0, 0, 0);
  advance(0.5);
  ASSERT_TRUE(layer->wheel()->isRuning());
  const auto& ring = *layer->wheel()->ring();
  tap(ring.icon(2));
  EXPECT_EQ(findAll<RewardPane>(stage.get()).size(), 1u);

  // A push dresses the slots anew and brings the pool back; the spin ends on the reply's prize.
  auto prizes = bundles(8);
  prizes[2] = bundle(9999);
  announce(0, 0, true, prizes);
  EXPECT_FALSE(layer->poolCell());
  announce(0, 5000, true, prizes);
  ASSERT_TRUE(layer->poolCell());
  EXPECT_EQ(refCast<ResourceDB>(ring.icon(2)->itemIcon()->data())->Num, 9999);
  EXPECT_TRUE(layer->wheel()->isRuning());
  turn(*layer->wheel());
  advance(0.2);
  EXPECT_TRUE(shows("4321"));
}

}  // namespace
}  // namespace pelor::test
