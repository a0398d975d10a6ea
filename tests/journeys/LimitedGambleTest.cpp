#include <gmock/gmock.h>

#include "game/data/Config.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/TimedEvents.h"
#include "tools/protocol/Requests.h"
#include "tools/sandbox/game/World.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/FlyIconEffect.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/LimitRankLayer.h"
#include "ui/gamble/LimitedContent.h"
#include "ui/gamble/LimitedDate.h"
#include "ui/gamble/LimitedLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/wonderful/WonderfulItem.h"
#include "ui/wonderful/WonderfulLayer.h"
#include "ui/wonderful/WonderfulPane.h"

namespace pelor::test {
namespace {

using namespace ui::gamble;
namespace request = server::request;

class LimitedGamble : public testing::Test, public Journey {
 protected:
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  Ref<LimitedLayer> openLimited() {
    openTimedEvent(*this, Config::LimitTimeActivity);
    waitUntil([&] { return shown<LimitedLayer>() && shown<LimitedLayer>()->page(); });
    wait(0.5);
    return shown<LimitedLayer>();
  }

  Ref<ButtonCell> option(int arg) const {
    for (const auto& cell : shown<LimitedLayer>()->page()->buttons()) {
      if (cell->option()->arg() == arg) return cell;
    }
    return {};
  }

  int draws() const { return sandbox.game->visit().heard<request::GambleParnter>(); }

  bool heroShown() const { return !findAll<PartnerRewardEffect>(stage.get()).empty(); }

  /// Puts away each hero's pop-up until the reveal's buttons come.
  void playReveal() {
    waitUntil([&] {
      if (heroShown()) {
        tap("OK");
        wait(0.3);
      }
      const auto reveal = shown<LimitedLayer>()->reveal();
      return reveal && reveal->okButton() && !heroShown();
    });
    wait(0.3);
  }
};

TEST_F(LimitedGamble, TheVeteranDrawsOnceForFreeAndTenForGoldAndSeesTheRanking) {
  enterAsVeteran();
  auto window = openLimited();
  auto page = window->page();
  EXPECT_THAT(page->countdown()->text(), testing::HasSubstr(">23:59:5"));
  // A run begins with no points and no place, which the first summons earns below the ten
  // townsfolk.
  EXPECT_EQ(page->rankLine()->value(), "Not ranked");
  EXPECT_EQ(page->scoreLine()->value(), "0");
  EXPECT_EQ(page->featuredCount(), 6);
  EXPECT_TRUE(option(LimitedInfo::once)->option()->isFree());

  // The silver that the toast tells is all that a draw adds to the balance.
  const int silver = player()->Money;
  tap(option(LimitedInfo::once)->button());
  EXPECT_FALSE(window->windowClose()->visible());
  waitFor("You also receive 1000 silver.");
  EXPECT_EQ(draws(), 1);
  playReveal();
  EXPECT_EQ(player()->Money.value(), silver + 1000);
  tap(window->reveal()->okButton());
  wait(0.5);
  EXPECT_TRUE(window->windowClose()->visible());
  EXPECT_THAT(option(LimitedInfo::once)->option()->msgLale(), testing::StartsWith("Free in"));
  EXPECT_EQ(window->page()->scoreLine()->value(), "10");
  EXPECT_EQ(window->page()->rankLine()->value(), "11");

  const int gold = player()->Gold;
  tap(option(LimitedInfo::ten)->button());
  waitFor("You also receive 10000 silver.");
  waitUntil([&] { return player()->Gold == gold - 2590; });
  playReveal();
  EXPECT_EQ(player()->Money.value(), silver + 11000);
  tap(window->reveal()->againButton());
  waitUntil([&] { return draws() == 3; });
  playReveal();
  tap(window->reveal()->okButton());
  wait(0.5);
  EXPECT_EQ(window->page()->scoreLine()->value(), "210");
  EXPECT_EQ(window->page()->rankLine()->value(), "7");

  tap(window->page()->rankButton());
  waitUntil([&] { return shown<LimitRankLayer>() != nullptr; });
  wait(0.5);
  const auto ranking = shown<LimitRankLayer>();
  EXPECT_EQ(ranking->list()->dataProvider().length(), 20);
  // A place is paid once, as the run ends: its caption names no day.
  waitFor("Rank reward: ");
  const auto rowsShown = [&] {
    std::map<int, Ref<LimitRankCell>> shownRows;
    for (const auto& row : findAll<LimitRankCell>(ranking)) {
      if (row->index() >= 0) shownRows[row->item()->rank] = row;
    }
    return shownRows;
  };
  auto rows = rowsShown();
  ASSERT_TRUE(rows.contains(1) && rows.contains(5));
  EXPECT_EQ(rows[1]->badge()->picture(), "images/rank_1");
  EXPECT_NE(rows[2]->name()->color(), AssetsPack::LABEL_GREEN);
  EXPECT_EQ(rows[2]->rewards().size(), 3u);
  // Two townsfolk of 400 points hold the fourth and the fifth place, both shown, both rewarded by
  // the band of the fourth to the tenth.
  EXPECT_EQ(rows[4]->scoreLine()->value(), "400");
  EXPECT_EQ(rows[5]->scoreLine()->value(), "400");
  EXPECT_NE(rows[5]->name()->text(), rows[4]->name()->text());
  EXPECT_EQ(rows[4]->rewards().size(), 2u);
  EXPECT_EQ(rows[5]->rewards().size(), 2u);
  // Every place that the ranking lists has its reward.
  for (const auto& [rank, row] : rows) EXPECT_FALSE(row->rewards().empty()) << "place " << rank;
  // The player's 210 points lie between the townsfolk's 250 and 160.
  ranking->list()->scrollToDisplayIndex(6);
  wait(0.5);
  const auto middle = rowsShown();
  ASSERT_TRUE(middle.contains(7));
  EXPECT_EQ(middle.at(7)->name()->color(), AssetsPack::LABEL_GREEN);
  EXPECT_EQ(middle.at(7)->scoreLine()->value(), "210");
  // Ten townsfolk and the player hold eleven places; the twelfth is vacant, with its band's least.
  ranking->list()->scrollToDisplayIndex(11);
  wait(0.5);
  auto lower = rowsShown();
  ASSERT_TRUE(lower.contains(11) && lower.contains(12));
  EXPECT_EQ(lower[11]->scoreLine()->value(), "50");
  EXPECT_EQ(lower[12]->name()->text(), "Vacant");
  EXPECT_EQ(lower[12]->scoreLine()->value(), "10");
  for (const auto& [rank, row] : lower) EXPECT_FALSE(row->rewards().empty()) << "place " << rank;
  tap(Ref<DisplayObject>(ranking->closeButton()));
  wait(0.5);

  // The event ends while the page is open: the line says so, and a draw sends nothing.
  const int mails = Global::dataMgr()->emailCount();
  sandbox.game->act("gamble.limitedend", {"10"});
  tap(window->windowClose());
  waitUntil(
      [&] { return shown<LimitedLayer>() == nullptr && shown<ui::wonderful::WonderfulLayer>(); });
  tap(shown<ui::wonderful::WonderfulLayer>()->windowClose());
  wait(0.5);
  window = openLimited();
  ASSERT_EQ(window->page()->buttons().size(), 2u);
  waitUntil([&] { return window->page()->countdown()->text() == "The event is over."; });
  tap(option(LimitedInfo::once)->button());
  waitFor("The event is over.");
  EXPECT_EQ(draws(), 3);
  // Its end has mailed the seventh place's rewards.
  EXPECT_EQ(Global::dataMgr()->emailCount(), mails + 1);
  const auto& box = sandbox.game->visit().character->mail.mails;
  ASSERT_FALSE(box.empty());
  EXPECT_EQ(box.back()->Subject, "Eclipse summons");
  EXPECT_THAT(box.back()->Body, testing::HasSubstr("place 7"));
  tap(window->windowClose());
  waitUntil(
      [&] { return shown<LimitedLayer>() == nullptr && shown<ui::wonderful::WonderfulLayer>(); });
  // Its row still opens the page of the run that is over, by a button that, like the page, calls
  // for no summons.
  tapTimedEventRow(*this, "Eclipse summons");
  waitUntil([&] { return shown<ui::wonderful::WonderfulPane>() != nullptr; });
  wait(0.3);
  EXPECT_THAT(textsWithin(shown<ui::wonderful::WonderfulPane>()->item()->goTo()),
              testing::ElementsAre("Open"));
}

}  // namespace
}  // namespace pelor::test
