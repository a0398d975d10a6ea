/*
 * Opens the ranking window from the hall menu and goes through its tabs, checking the rows, the
 * player's own figures and how many requests the server side has heard. shown() gives null when
 * nothing of the type is on the stage, which the waits use for both opening and closing, while
 * rows() needs the ranking window open. A tab switch that asks for a board is followed by
 * settleBoard(), so that the checks read the answered list. The request counts run on through the
 * whole test, so the order of the taps decides the figures expected.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/Player.h"
#include "tests/support/journey/Journey.h"
#include "tools/protocol/Requests.h"
#include "ui/ranks/SpanCombatRankCell.h"
#include "ui/ranks/SpanRankCell.h"
#include "ui/ranks/SpanRankLayer.h"
#include "ui/ranks/SpanRankRulePane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/LoadingServer.h"
#include "ui/toolkit/rewards/RankBandRewards.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"

namespace pelor::test {
namespace {

using namespace server::request;
using ui::ranks::SpanRankLayer;

class Rankings : public testing::Test, public Journey {
 protected:
  template <class R>
  int heard() {
    return sandbox.game->visit().heard<R>();
  }

  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.front();
  }

  /// Through the hall menu, opening it first if it is closed.
  void openRankings() {
    wait(0.5);
    const auto showsPicture = [&](std::string_view picture) {
      return std::ranges::count(findAll<GameImageButton>(stage.get()), picture,
                                &GameImageButton::url) > 0;
    };
    if (showsPicture("hall/menu2")) {
      tapPicture("hall/menu2");
      wait(0.5);
    }
    tapPicture("hall/21");
    waitUntil([&] { return shown<SpanRankLayer>() != nullptr; });
  }

  /// The rows that the list shows, in order.
  template <class Cell>
  std::vector<Ref<Cell>> rows() const {
    auto cells = findAll<Cell>(shown<SpanRankLayer>()->list());
    // Sorted by height on the screen, so index 0 is the topmost cell held by the list, which need
    // not be the first place once the list has been scrolled.
    std::ranges::sort(cells, {}, [](const auto& cell) { return cell->y(); });
    return cells;
  }

  // Waits out the loading overlay, then half a second more for the list to fill before its rows
  // are read.
  void settleBoard() {
    waitUntil([&] { return shown<LoadingServer>() == nullptr; });
    wait(0.5);
  }
};

TEST_F(Rankings, TheVeteranLooksAtTheBoardsThatTheRankingOpens) {
  enterAsVeteran();
  // The ranking runs, with the players' board only.
  sandbox.game->act("spanrank.set", {"0"});
  openRankings();
  const auto layer = shown<SpanRankLayer>();
  // The combat board is asked for at once.
  settleBoard();
  EXPECT_EQ(heard<RequestCombatScoreRankInfo>(), 1);
  const auto combat = rows<ui::ranks::SpanCombatRankCell>();
  // An ASSERT, since combat[3] is read below. The podium places carry a picture, while the fourth
  // is the first to be written in digits.
  ASSERT_GE(combat.size(), 4U);
  EXPECT_EQ(combat[0]->badge()->picture(), "images/rank_1");
  EXPECT_EQ(combat[2]->badge()->picture(), "images/rank_3");
  EXPECT_TRUE(combat[3]->badge()->digits() != nullptr);
  // Down the list, the veteran's own row is green.
  const auto& board = layer->list()->dataProvider();
  // Stays -1 if the player is not on the board, and the ASSERT then ends the test before the list
  // is scrolled to it.
  int ownIndex = -1;
  for (int i = 0; i < board.length(); ++i) {
    if (board.at<ActivityRankDB>(i)->Id == player()->entityId) ownIndex = i;
  }
  ASSERT_GE(ownIndex, 0);
  layer->list()->scrollToDisplayIndex(ownIndex);
  wait(0.5);
  // Fetched again after the scroll, as the cells taken before it need not include the player's
  // row.
  const auto below = rows<ui::ranks::SpanCombatRankCell>();
  const auto own = std::ranges::find_if(
      below, [&](const auto& cell) { return cell->item()->Id == player()->entityId; });
  ASSERT_NE(own, below.end());
  EXPECT_EQ((*own)->name()->color(), AssetsPack::LABEL_GREEN);
  // The index counts from 0 and the rank from 1, so a player at index 11 carries the badge 12.
  EXPECT_EQ((*own)->badge()->rank(), ownIndex + 1);
  EXPECT_EQ(layer->myScoreTitle()->text(), "My best five");
  EXPECT_EQ(layer->myScore()->text(), std::to_string(Global::roleMgr()->getMaxCombatScore()));
  // The box and the veteran's row give one figure.
  EXPECT_EQ((*own)->item()->score, Global::roleMgr()->getMaxCombatScore());
  // The rules button is hidden on the combat board, so the tap on "Rules" further down has to come
  // after the switch to "Champions".
  EXPECT_FALSE(layer->rulesButton()->visible());

  // The players' board: the first place's prize shows four of its five rewards.
  tap("Champions");
  settleBoard();
  EXPECT_EQ(heard<RequestPlayerSpanRankInfo>(), 1);
  const auto players = rows<ui::ranks::SpanRankCell>();
  ASSERT_FALSE(players.empty());
  EXPECT_EQ(players[0]->rewards()->icons().size(), 4U);
  EXPECT_EQ(layer->myScoreTitle()->text(), "My entry's points");
  EXPECT_NE(layer->myScore()->text(), "");
  EXPECT_TRUE(layer->countdown()->visible());
  EXPECT_THAT(layer->countdown()->text(), testing::StartsWith("Ends in "));

  // The guilds' board is shut: the tab stays, and nothing is asked.
  tap("Guilds");
  waitFor("This board is not open now.");
  EXPECT_EQ(heard<RequestGuildSpanRankInfo>(), 0);
  // The selection stays on the players' board, which the rules and the reward icon below are then
  // opened from.
  EXPECT_EQ(layer->selectedTab(), SpanRankLayer::Player);

  // Six ways of scoring give points; the seventh gives none and has no line.
  tap("Rules");
  waitUntil([&] { return shown<ui::ranks::SpanRankRulePane>() != nullptr; });
  const std::string rules = shown<ui::ranks::SpanRankRulePane>()->body()->text();
  EXPECT_THAT(rules, testing::HasSubstr("1. Each arena win: 20 points"));
  EXPECT_THAT(rules, testing::HasSubstr("6. Each guild dungeon fought: 40 points"));
  EXPECT_THAT(rules, testing::Not(testing::HasSubstr("7.")));
  // A tap near the stage's corner closes the pane, and the tooltip further down goes the same way.
  stage.tap({5, 5});
  waitUntil([&] { return shown<ui::ranks::SpanRankRulePane>() == nullptr; });
  wait(0.5);
  // Uses a row taken before the tap on "Guilds", which works because the shut board left the
  // players' list in place.
  tap(players[0]->rewards()->icons()[0]);
  waitUntil([&] { return shown<MonsterTooltip>() != nullptr; });
  stage.tap({5, 5});
  waitUntil([&] { return shown<MonsterTooltip>() == nullptr; });
  wait(0.5);

  // Each selection asks again; a refused board shows empty.
  tap("Combat power");
  settleBoard();
  // One request from the opening and one from this return: coming back to a tab does not reuse the
  // earlier answer.
  EXPECT_EQ(heard<RequestCombatScoreRankInfo>(), 2);
  // Sets the answer for this request to code 1 with an empty list. It has to stand before the tap,
  // as the tap sends the request.
  sandbox.game->visit().on<RequestPlayerSpanRankInfo>(
      [](sandbox::Visit&, const RequestPlayerSpanRankInfo& asked) { asked.reply(1, {}, 0); });
  tap("Champions");
  settleBoard();
  // Both kinds of cell are looked for, so neither the players' rows nor those of the combat board
  // just left may remain.
  EXPECT_TRUE(rows<ui::ranks::SpanRankCell>().empty());
  EXPECT_TRUE(rows<ui::ranks::SpanCombatRankCell>().empty());
  // The score box is emptied as well, instead of keeping the combat figure from the tab before.
  EXPECT_EQ(layer->myScore()->text(), "");

  tap(layer->windowClose());
  waitUntil([&] { return shown<SpanRankLayer>() == nullptr; });
}

}  // namespace
}  // namespace pelor::test
