/*
 * Drives the race's sign-in pane through its server calls: readiness first, then the sign-in, then
 * one inspiring for money and one for gold. The fixture sets the sign-up phase and answers the
 * readiness request, on which the state of the buttons depends. An inspiring is sent only after
 * its question is confirmed, and its reply carries the guild's new score and the bonus gained.
 */
#include <gmock/gmock.h>

#include "game/data/Lang.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/Player.h"
#include "tests/ui/guild/GuildRaceTest.h"
#include "ui/guild/zmg/ZMGSignInPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"

namespace pelor::test {
namespace {

using testing::IsEmpty;
using ui::guild::ZMGSignInPane;

class RaceSignIn : public GuildRace {
 protected:
  RaceSignIn() {
    // The bundle has a single reward row, hence the one icon that the sign-in test expects.
    sheets.add<SheetRewardData>(
        {{.ID = ZMGSignInPane::GoldRewardBundle, .rewardType = 1, .RewardNum = 500}});
    phase(ZMGManager::SigningUp, 600);
  }

  // A joined of 0 leaves the sign-in still to do, and 1 opens the inspirings. The guild starts at
  // 1000, so the later replies add up: 300 more makes 1300, and another 200 makes 1500.
  Ref<ZMGSignInPane> open(int joined, int moneyBonus = 0, int goldBonus = 0) {
    windows()->popUp(make<ZMGSignInPane>());
    settle();
    server.take<request::getZMGReadyInfo>().reply(0, joined, 1000, 200, moneyBonus, goldBonus);
    settle();
    return popped<ZMGSignInPane>();
  }

  // Answers the question that stands between an inspire button and its request.
  void confirm() {
    tap("OK");
    settle();
  }
};

TEST_F(RaceSignIn, ARefusedReadinessTakesThePaneAway) {
  windows()->popUp(make<ZMGSignInPane>());
  settle();
  // Its way out is there before the answer.
  ASSERT_TRUE(popped<ZMGSignInPane>()->closeButton());
  server.take<request::getZMGReadyInfo>().reply(3, 0, 0, 0, 0, 0);
  settle();
  EXPECT_FALSE(popped<ZMGSignInPane>());
}

TEST_F(RaceSignIn, SignsInThenInspiresOnceOfEachKind) {
  const auto pane = open(0);
  // The gold inspiring's rewards tell what they are.
  const auto rewards = findAll<TriggeredIcon>(pane);
  ASSERT_EQ(rewards.size(), 1u);
  tap(rewards[0]);
  EXPECT_EQ(findAll<MonsterTooltip>(stage.get()).size(), 1u);
  stage.tap(Point{5, 5});
  settle();
  // Before the sign-in both inspire buttons carry the join message and are disabled.
  for (const auto& button : {pane->moneyButton(), pane->goldButton()}) {
    EXPECT_EQ(button->label(), Lang::ZMG_JoinMsg());
    EXPECT_FALSE(button->isEnabled());
  }
  // A refused sign-in leaves one button, usable again.
  tap(pane->signInButton());
  server.take<request::ZMGSignIn>().reply(2);
  settle();
  // The three are sign-in, money and gold. A redraw after the refusal must not leave a second
  // sign-in button behind.
  EXPECT_EQ(findAll<GameButton>(pane).size(), 3u);
  ASSERT_TRUE(pane->signInButton()->isEnabled());
  tap(pane->signInButton());
  server.take<request::ZMGSignIn>().reply(0);
  settle();
  // A success removes the button altogether, so the pane returns null for it.
  EXPECT_FALSE(pane->signInButton());
  EXPECT_EQ(pane->moneyButton()->label(), Lang::ZMG_MoneyInspire());

  tap(pane->moneyButton());
  confirm();
  server.take<request::ZMGInspireMoney>().reply(0, 1300, 300);
  settle();
  EXPECT_EQ(pane->moneyButton()->label(), Lang::ZMG_Inspireed());
  EXPECT_FALSE(pane->moneyButton()->isEnabled());
  EXPECT_THAT(pane->myPower()->value(), testing::HasSubstr("+300"));
  EXPECT_EQ(pane->guildPower()->value(), "1300");
  ASSERT_TRUE(pane->goldButton()->isEnabled());

  // Gold without a reward list: no rewards pop-up, the scores still redrawn.
  tap(pane->goldButton());
  confirm();
  server.take<request::ZMGInspireGold>().reply(0, 1500, 200, std::nullopt);
  settle();
  EXPECT_EQ(pane->goldButton()->label(), Lang::ZMG_Inspireed());
  EXPECT_EQ(pane->guildPower()->value(), "1500");
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(RaceSignIn, ARefusedOrUnaffordableInspiringSendsNoMore) {
  player()->Money = 49'999;
  const auto pane = open(1);
  tap(pane->moneyButton());
  confirm();
  // Short of silver, the shared check asks to buy some and nothing is sent.
  EXPECT_TRUE(shows(Lang::MoneyNotEnough_ToFish_Confirm()));
  tap("Cancel");
  EXPECT_THAT(server.requests(), IsEmpty());
  // Nothing was sent, so there is no reply to wait for and the button stays usable.
  EXPECT_TRUE(pane->moneyButton()->isEnabled());

  tap(pane->goldButton());
  confirm();
  server.take<request::ZMGInspireGold>().reply(5, 0, 0, std::nullopt);
  settle();
  // The label still offers the inspiring, but after a refusal by the server the button stays
  // disabled, unlike after the local check above.
  EXPECT_EQ(pane->goldButton()->label(), Lang::ZMG_GoldInspire());
  EXPECT_FALSE(pane->goldButton()->isEnabled());
}

}  // namespace
}  // namespace pelor::test
