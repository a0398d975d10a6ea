#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/Player.h"
#include "tests/ui/guild/GuildRaceTest.h"
#include "ui/guild/zmg/BetPane.h"
#include "ui/guild/zmg/ZMGMsgPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::guild::BetPane;

TEST_F(GuildRace, OneBetARaceAndTheCellsFollowIt) {
  registered({guild(wolves, "<b>Wolves</b>{SheetItemData|1|Name}", 1, now()),
              guild(crows, "Crows", 1, now(), 0)});
  phase(ZMGManager::SigningUp, 600);
  openRace();
  openDrawer();
  auto shown = cells();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1]->betButton()->url(), "zmg/bet_btn");
  // A fallen guild can still be bet on.
  EXPECT_TRUE(shown[1]->betButton()->isEnabled());

  tap(shown[0]->betButton());
  const auto pane = popped<BetPane>();
  ASSERT_TRUE(pane);
  // 10000 times the stake of the player's level; the guild's own name is no markup.
  EXPECT_EQ(pane->price()->count(), 40'000);
  EXPECT_THAT(
      pane->message()->text(),
      testing::HasSubstr("&#60;b>Wolves&#60;/b>&#123;SheetItemData&#124;1&#124;Name&#125;"));
  // The currencies as words of the sentence.
  EXPECT_THAT(pane->message()->text(), testing::HasSubstr("40000 silver"));
  EXPECT_THAT(pane->message()->text(), testing::HasSubstr("400 guild seals"));
  tap(pane->betButton());
  EXPECT_FALSE(pane->betButton()->isEnabled());
  server.take<request::ZMGBet>().reply(0);
  settle();
  EXPECT_FALSE(popped<BetPane>());
  shown = cells();
  EXPECT_EQ(shown[0]->betButton()->url(), "zmg/beted_btn");
  EXPECT_EQ(shown[1]->betButton()->url(), "zmg/bet_disable");
  for (const auto& cell : shown) EXPECT_FALSE(cell->betButton()->isEnabled());

  // A pane built while the bet stands goes at once.
  windows()->popUp(make<BetPane>(shown[1]->item()));
  settle();
  EXPECT_FALSE(popped<BetPane>());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(GuildRace, NoBetWithoutAStakeOrOnceTheBettingIsOver) {
  registered({guild(wolves, "Wolves", 1, now())});
  phase(ZMGManager::SigningUp, 600);
  openRace();
  openDrawer();
  // A level that the sheet lacks shows no stake and takes no bet.
  player()->Level = 31;
  tap(cells().at(0)->betButton());
  const auto pane = popped<BetPane>();
  ASSERT_TRUE(pane);
  EXPECT_FALSE(pane->price());
  EXPECT_FALSE(pane->betButton()->isEnabled());
  windows()->removePopUp(pane, true);
  settle();

  // A stake past what a purse can hold is more than the player has, not a wrapped small sum.
  player()->Level = 32;
  tap(cells().at(0)->betButton());
  tap(popped<BetPane>()->betButton());
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(shows(Lang::MoneyNotEnough_ToFish_Confirm()));
  windows()->removePopUp(popped<BetPane>(), true);

  phase(ZMGManager::Running, 600);
  const auto cell = cells().at(0);
  EXPECT_EQ(cell->betButton()->url(), "zmg/bet_disable");
  EXPECT_FALSE(cell->betButton()->isEnabled());
}

}  // namespace
}  // namespace pelor::test
