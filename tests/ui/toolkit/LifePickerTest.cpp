/*
 * Exercises the list from which stones are chosen as food for another stone, both on its own and
 * inside the pop-up that sends the feeding to the test server. A typical test pushes a bag, opens
 * the list on one stone, chooses rows and then confirms or swaps the bag. The list announces the
 * gain of its choice through a dispatcher that the fixture listens to. Requests name stones by
 * their place in the bag, so a bag that arrives between choosing, sending and answering must not
 * leave the pop-up on an old record or an old place.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/items/LifeManager.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "tools/protocol/Requests.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/life/EquipLife.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/life/LifeEatCell.h"
#include "ui/toolkit/life/LifeEatList.h"
#include "ui/toolkit/life/LifeGambleToopTip.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor::test {
namespace {

namespace request = server::request;

// Worth 300 as food; listed ahead of the other stones and eaten without a question.
constexpr int stoneSeed = 100;
/// Quality 2, worth 60 as food.
constexpr int dimFang = 201;
// The stone that is fed in these tests, also of quality 2.
constexpr int dimStar = 202;
/// Quality 4, which asks before it is eaten.
constexpr int brightFang = 401;

class LifePicker : public testing::Test, public TestUi {
 protected:
  LifePicker() {
    enter();
    announced_ = make<LifeBussiness>(LifeBussiness::BAG);
    // An event without a value is recorded as a gain of 0.
    announced_->on(GameEvent::UPDATE_SELECTLIFE_SCORE, screen,
                   [this](Event& event) { gains.push_back(event.data().valueOr(0)); });
  }

  /// The bag as the server sends it.
  void sendBag(const std::vector<int>& ids) {
    RecordList<LifeDB> stones;
    for (const int id : ids) stones.push_back(LifeDB::create(id));
    server.push().UpdateOneBagLife(stones, 0);
    settle();
  }

  // Opens the list by itself, without its pop-up. The dispatcher is set before the screen settles,
  // so `gains` hears what the list announces from then on.
  Ref<LifeEatList> feeding(const Ref<LifeDB>& fed) {
    const auto picker = screen->add<LifeEatList>(fed, LifeEatList::Eat);
    picker->dispather = announced_;
    settle();
    return picker;
  }

  // Places count from 0. A new bag brings new records, so a reference taken before sendBag() no
  // longer equals what this returns after it.
  Ref<LifeDB> inBag(std::size_t place) const { return Global::lifeMgr()->lifeList().at(place); }

  // Each entry is the gain of the whole choice at that moment, not of the last stone, so back() is
  // the current figure. It needs at least one announcement first.
  std::vector<int> gains;

 private:
  Ref<LifeBussiness> announced_;
};

TEST_F(LifePicker, FeedingTakesAtMostFiveAndAutoAddNeverPassesTheLimit) {
  sendBag(std::vector<int>(12, dimFang));
  const auto picker = feeding(LifeDB::create(dimStar));
  ASSERT_EQ(picker->rows().size(), 12u);
  // Six tries: the first five are kept, the sixth is refused with the message.
  for (int i = 0; i < 6; ++i) picker->choose(picker->rows()[static_cast<std::size_t>(i)]);
  EXPECT_EQ(picker->chosen().size(), 5u);
  EXPECT_TRUE(shows(Lang::Life_error()));

  // Two rows below the first five, chosen by hand, count toward the limit.
  picker->update();
  picker->choose(picker->rows()[8]);
  picker->choose(picker->rows()[9]);
  // Two are already chosen, so only three more may be added: 2 + 3 = 5, for a gain of 300.
  picker->autoAdd();
  EXPECT_EQ(picker->chosen().size(), 5u);
  EXPECT_EQ(gains.back(), 5 * 60);
}

// The frame overhangs the stone's picture: it stands within its row, so that the list's top does
// not cut the first row's.
TEST_F(LifePicker, EachRowsFrameStandsWithinTheRow) {
  sendBag({brightFang, dimFang});
  const auto picker = feeding(LifeDB::create(dimStar));
  const auto cells = findAll<LifeEatCell>(picker);
  // Without a cell the loop below would check nothing and still pass.
  ASSERT_FALSE(cells.empty());
  for (const auto& cell : cells) {
    const auto icon = findAll<LifeIcon>(cell).at(0);
    // The frame is centred on the picture, so half the difference sticks out on each side: a frame
    // of 90 around a picture of 80 overhangs by 5.
    const double overhang = (icon->maxHeight() - icon->height()) / 2;
    EXPECT_GE(icon->y() - overhang, 0);
    EXPECT_LE(icon->y() + icon->height() + overhang, LifeEatCell::Height);
    EXPECT_GE(icon->x() - overhang, 0);
  }
}

TEST_F(LifePicker, TheStoneThatFillsTheFedOneIsTheLastAccepted) {
  sendBag({dimFang, dimFang, dimFang});
  // 100 below the top of quality 2: two stones of 60 carry it past, a third is refused.
  const auto fed = LifeDB::create(dimStar);
  fed->Exp = fed->topExp() - 100;
  const auto picker = feeding(fed);
  // The first stone leaves 40 to go, so the second is accepted although it overshoots by 20. With
  // nothing left to go, the third is refused.
  for (const auto& row : picker->rows()) picker->choose(row);
  EXPECT_EQ(picker->chosen().size(), 2u);
  EXPECT_TRUE(shows(Lang::Life_error()));

  // update() empties the choice, so autoAdd() starts from nothing and must stop at the same two
  // stones.
  picker->update();
  picker->autoAdd();
  EXPECT_EQ(picker->chosen().size(), 2u);

  // With no room left even the first stone is refused, and the message differs from the one for
  // food beyond what is needed.
  fed->Exp = fed->topExp();
  picker->update();
  picker->choose(picker->rows()[0]);
  EXPECT_TRUE(picker->chosen().empty());
  EXPECT_TRUE(shows(Lang::Life_MaxLevel()));
}

TEST_F(LifePicker, FoodComesFirstAndANewBagEmptiesTheChoiceAndItsGain) {
  sendBag({brightFang, dimFang, stoneSeed, dimStar});
  const auto fed = inBag(3);
  const auto picker = feeding(fed);
  const auto& rows = picker->rows();
  // Four stones in the bag, three rows: the fed stone is not offered as its own food. After the
  // food comes the lower quality, then the higher.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Id, stoneSeed);
  EXPECT_EQ(rows[1]->Id, dimFang);
  EXPECT_EQ(rows[2]->Id, brightFang);

  picker->choose(rows[0]);
  EXPECT_EQ(gains.back(), 300);
  // This bag lacks the fed stone too. The list must announce the 0 itself, or the old 300 would
  // stay on show.
  sendBag({dimFang, stoneSeed});
  EXPECT_TRUE(picker->chosen().empty());
  EXPECT_EQ(gains.back(), 0);
  EXPECT_EQ(picker->rows().size(), 2u);
}

TEST_F(LifePicker, APreciousStoneAsksFirstAndFoodAloneNever) {
  sendBag({brightFang, stoneSeed, dimStar});
  std::vector<std::size_t> confirmed;
  const auto picker = feeding(inBag(2));
  picker->callFun = {screen,
                     [&](const RecordList<LifeDB>& food) { confirmed.push_back(food.size()); }};
  // Nothing is chosen yet: the message appears and the callback is not run, as the single entry
  // checked below confirms.
  picker->confirm();
  EXPECT_TRUE(shows(Lang::Life_error2()));

  picker->choose(picker->rows()[0]);
  picker->confirm();
  EXPECT_THAT(confirmed, testing::ElementsAre(1u));

  // The first stone is still chosen after its confirmation, so the bright one makes two. The
  // callback has to wait for the answer to the question.
  picker->choose(picker->rows()[1]);
  picker->confirm();
  settle();
  EXPECT_THAT(confirmed, testing::ElementsAre(1u));
  tap("OK");
  EXPECT_THAT(confirmed, testing::ElementsAre(1u, 2u));
}

TEST_F(LifePicker, AFeedingInTheBagIsSentOnceAndFollowsTheStoneThroughANewBag) {
  sendBag({dimFang, stoneSeed, dimStar, stoneSeed});
  const auto popUp = make<EquipLife>(inBag(2));
  windows()->toopTip(popUp);
  settle();
  const auto picker = popUp->picker();
  ASSERT_TRUE(picker);
  picker->choose(picker->rows()[0]);
  picker->choose(picker->rows()[1]);
  // The second call comes before any reply and must not send a second request.
  picker->confirm();
  picker->confirm();

  auto feeding = server.take<request::LifeEat>();
  EXPECT_EQ(feeding.mainType, 0);
  EXPECT_EQ(feeding.eatArg, 2);
  // The two seeds head the rows, but the request carries their bag places, 1 and 3, not their row
  // numbers 0 and 1.
  EXPECT_THAT(feeding.bagLife, testing::UnorderedElementsAre(1, 3));
  EXPECT_THAT(server.requests(), testing::IsEmpty());

  // The server sends the bag without the food before it answers.
  RecordList<LifeDB> left{LifeDB::create(dimFang), LifeDB::create(dimStar, 600)};
  server.push().UpdateOneBagLife(left, 0);
  feeding.reply(0, 600);
  settle();
  // Without the seed at place 1 the fed stone has moved from place 2 to 1, and the pop-up must
  // hold its new record there.
  EXPECT_EQ(popUp->life(), inBag(1));
  EXPECT_EQ(inBag(1)->Exp, 600);
  EXPECT_EQ(popUp->picker()->rows().size(), 1u);
}

TEST_F(LifePicker, AFeedingStillOutHoldsBackAPopUpOpenedAgain) {
  sendBag({dimFang, stoneSeed, dimStar});
  // Opens the pop-up on the stone at place 2 and chooses its first row, the seed, but does not
  // confirm.
  const auto open = [this] {
    const auto popUp = make<EquipLife>(inBag(2));
    windows()->toopTip(popUp);
    settle();
    popUp->picker()->choose(popUp->picker()->rows()[0]);
    return popUp;
  };
  const auto first = open();
  first->picker()->confirm();
  auto feeding = server.take<request::LifeEat>();
  // The request is taken but not answered, so the wait for its reply has to outlast the pop-up
  // that sent it.
  windows()->removePopUp(first, true);
  settle();

  // The bag is still the one before the feeding: the same places would name other stones.
  const auto again = open();
  again->picker()->confirm();
  EXPECT_THAT(server.requests(), testing::IsEmpty());

  RecordList<LifeDB> left{LifeDB::create(dimFang), LifeDB::create(dimStar, 300)};
  server.push().UpdateOneBagLife(left, 0);
  feeding.reply(0, 300);
  settle();
  // The new bag has emptied the earlier choice, so a row must be chosen again before confirming.
  again->picker()->choose(again->picker()->rows()[0]);
  again->picker()->confirm();
  auto next = server.take<request::LifeEat>();
  // The fed stone now lies at place 1; a remembered 2 would point past the end of this bag.
  EXPECT_EQ(next.eatArg, 1);
  next.reply(1, 0);
}

TEST_F(LifePicker, InTheBagThePopUpFollowsItsStoneThroughAnotherBagOrClosesWithoutIt) {
  sendBag({dimFang, stoneSeed, dimStar});
  const auto popUp = make<EquipLife>(inBag(2));
  windows()->toopTip(popUp);
  settle();

  // A bag sent for some other cause holds new records of the same stones.
  sendBag({dimFang, stoneSeed, dimStar});
  EXPECT_EQ(popUp->life(), inBag(2));
  const auto picker = popUp->picker();
  ASSERT_EQ(picker->rows().size(), 2u);
  // Were the pop-up still on the old record, the new one of the same stone would turn up among its
  // own food.
  EXPECT_EQ(std::ranges::find(picker->rows(), inBag(2)), picker->rows().end());
  picker->choose(picker->rows()[0]);
  picker->confirm();
  auto feeding = server.take<request::LifeEat>();
  EXPECT_EQ(feeding.eatArg, 2);
  feeding.reply(1, 0);
  settle();

  // The fed stone is gone from this bag, so the pop-up has nothing to follow and must close.
  sendBag({dimFang});
  EXPECT_TRUE(popUp->isDisposed());
}

TEST_F(LifePicker, TheStonesCardWritesEachFigureABlankAfterItsNamesColon) {
  const auto stone = LifeDB::create(dimFang);
  ASSERT_NE(stone->Model->Prop1, 0);
  windows()->toopTip(make<LifeGambleToopTip>(stone));
  settle();
  // The expected text is built from the same model as the card: a property called X with a value
  // of 12 must read "X: 12".
  const std::string line = PropTool(stone->Model->Prop1).porpName() + ": " +
                           std::to_string(stone->getlifePorpValue(stone->Model->PropNum1));
  EXPECT_TRUE(shows(line)) << join(visibleTexts(), " | ");
}

}  // namespace
}  // namespace pelor::test
