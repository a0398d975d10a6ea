#include <algorithm>
#include <cstdlib>

#include "assets/storage/provider/Settings.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "tests/tour/Tour.h"
#include "ui/signin/LoginRewardCell.h"
#include "ui/signin/LoginRewardLayer.h"
#include "ui/signin/OnlineRewardLayer.h"
#include "ui/signin/PayLoginRewardPaneCell.h"
#include "ui/signin/SevenLoginRewardLayer.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

/// The sign-in grids, the reward for time online and the 7-day login reward, with the rows of the
/// sample world.
class SignInTour : public Tour {
 protected:
  SignInTour() {
    WindowTable::provide<ui::signin::LoginRewardLayer>(WindowIds::WINDOW_LOGINREWARD_LAYER);
    WindowTable::provide<ui::signin::OnlineRewardLayer>(WindowIds::WINDOW_ONLINEREWARD_LAYER);
    WindowTable::provide<ui::signin::SevenLoginRewardLayer>(
        WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
    enter();
  }

  void open(int id) {
    windows()->open(id);
    advance(1.5);
  }
};

TEST_P(SignInTour, MonthlySignIn) {
  Settings::setInReview(false);
  server.push().UpdateSignInInfo(5, 0);
  server.push().UpdateRechargeSignInInfo(now() - 60, now() + 86400, {});
  open(WindowIds::WINDOW_LOGINREWARD_LAYER);
  picture("signin-monthly");
  Settings::setInReview(true);
}

TEST_P(SignInTour, MonthlySignInClaimed) {
  Settings::setInReview(false);
  server.push().UpdateSignInInfo(5, 0);
  open(WindowIds::WINDOW_LOGINREWARD_LAYER);
  for (const auto& cell : findAll<ui::signin::LoginRewardCell>(frame)) {
    if (cell->index() == 5) tap(cell);
  }
  server.take<request::GetSignInReward>().reply(
      0, ResourceDB::create(Enums::eResourceType_Money, 8000));
  advance(0.5);
  picture("signin-claimed");
  Settings::setInReview(true);
}

// A claimed day's reward: its tip names the day, also the first.
TEST_P(SignInTour, MonthlySignInDayTip) {
  server.push().UpdateSignInInfo(5, 1);
  open(WindowIds::WINDOW_LOGINREWARD_LAYER);
  for (const auto& cell : findAll<ui::signin::LoginRewardCell>(frame)) {
    if (cell->index() == 0) tap(cell);
  }
  advance(0.5);
  picture("signin-day-tip");
}

TEST_P(SignInTour, RechargeSignIn) {
  RecordList<IntInt> items;
  for (const int item : {21, 22, 13, 20000, 21, 22, 20100, 13, 21}) {
    items.push_back(record<IntInt>([&](auto& it) { it.iVal1 = item, it.iVal2 = 2; }));
  }
  server.push().UpdateRechargeSignInInfo(now() - 60, now() + 86400, items);
  server.push().UpdateRechargeSignInTimes(3, 4, 0);
  open(WindowIds::WINDOW_LOGINREWARD_LAYER);
  tap(findText("Recharge"));
  advance(0.7);
  picture("signin-recharge");
}

// The claim of the day due: its words give the monthly sign-ins, named as such, beside the tab's
// counter of recharge days claimed.
TEST_P(SignInTour, RechargeSignInClaimed) {
  RecordList<IntInt> items;
  for (const int item : {21, 22, 13, 20000, 21, 22}) {
    items.push_back(record<IntInt>([&](auto& it) { it.iVal1 = item, it.iVal2 = 2; }));
  }
  server.push().UpdateSignInInfo(5, 1);
  server.push().UpdateRechargeSignInInfo(now() - 60, now() + 86400, items);
  server.push().UpdateRechargeSignInTimes(1, 2, 0);
  open(WindowIds::WINDOW_LOGINREWARD_LAYER);
  tap(findText("Recharge"));
  advance(0.7);
  for (const auto& cell : findAll<ui::signin::PayLoginRewardPaneCell>(frame)) {
    if (cell->index() == 1) tap(cell);
  }
  server.take<request::GetRechargeSignInReward>().reply(0, {ResourceDB::create(7, 2, 22)});
  advance(0.5);
  picture("signin-recharge-claimed");
}

TEST_P(SignInTour, OnlineReward) {
  server.push().UpdateOnlineReward(3, now() + 90);
  open(WindowIds::WINDOW_ONLINEREWARD_LAYER);
  picture("signin-online");
  // The title stands in the band between the frame and the parchment with room above and below
  // it: in the picture without it, the rows just over and under its letters hold only the band.
  const auto title = findText(Lang::Online_Bouns());
  ASSERT_TRUE(title);
  const Bitmap with = stage.picture();
  title->setVisible(false);
  const Bitmap without = stage.picture();
  title->setVisible(true);
  const double scale = with.width() / stage->width();
  const auto sum = [](Rgba pixel) { return pixel.red + pixel.green + pixel.blue; };
  int top = with.height();
  int bottom = -1;
  int left = with.width();
  int right = -1;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (std::abs(sum(with.pixel(x, y)) - sum(without.pixel(x, y))) <= 60) continue;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_LT(top, bottom) << "the title is drawn";
  const int room = static_cast<int>(4 * scale);
  int bright = 0;
  for (int step = 1; step <= room; ++step) {
    for (const int y : {top - step, bottom + step}) {
      for (int x = left; x <= right; ++x) {
        if (sum(without.pixel(x, y)) > 330) ++bright;
      }
    }
  }
  EXPECT_EQ(bright, 0) << "the frame's line or the parchment lies within 4 of the title";
}

TEST_P(SignInTour, SevenDayLogin) {
  // Two days taken, and today's reward the third: the seven days end as the day begins five days
  // on, so the days left read 5d beside the five rewards still to claim.
  server.push().UpdateLoginRewardInfo(now() + 5 * 86400 - 6 * 3600, 2, 0);
  open(WindowIds::WINDOW_SEVENLOGINREWARD_LAYER);
  picture("signin-seven-days");
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, SignInTour, testing::Values(450, 600));

}  // namespace pelor::test
