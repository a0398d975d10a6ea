/*
 * Checks the king war's rewards, teams, auditions, flowers, records and shop by answering the
 * windows' requests by hand. Several tests turn on the order of events: a reply that comes after
 * its pane has closed, two replies in reverse order, or a purchase still waiting when its pop-up
 * opens again. take() removes a waiting request so that it can be answered later, while requests()
 * lists those not yet taken. Claims and purchases also change state outside the pop-up that sent
 * them, such as the war manager, the reward dot and the shop's cards, and the tests look there
 * too. The sorting and pricing rules are called directly, without a window.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/FlowerRecord.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/KingsWarFlowerRankDB.h"
#include "game/records/KingsWarShopItemDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/Finder.h"
#include "tests/ui/kingwar/KingWarScreens.h"
#include "ui/kingwar/BuyItemContent.h"
#include "ui/kingwar/KingChampionPane.h"
#include "ui/kingwar/KingCombatAuditionLayer.h"
#include "ui/kingwar/KingCombatFlowerRank.h"
#include "ui/kingwar/KingCombatLayer.h"
#include "ui/kingwar/KingCombatLogLayer.h"
#include "ui/kingwar/KingCombatPlayerCombatLayer.h"
#include "ui/kingwar/KingCombatRankRewardCell.h"
#include "ui/kingwar/KingCombatRankRewardPane.h"
#include "ui/kingwar/KingCombatSendFlowerPane.h"
#include "ui/kingwar/KingCombatShopCell.h"
#include "ui/kingwar/KingCombatShopData.h"
#include "ui/kingwar/KingCombatShopLayer.h"
#include "ui/kingwar/MySupportLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/IconLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::kingwar;
using testing::ElementsAre;

TEST_F(KingWarScreens, TheOwnRankDecidesTheClaimByThePhaseAndAClaimedRewardStaysClaimed) {
  struct Case {
    int day, hour, rank, isget;
    std::string title;
    bool claims;
  };
  // A rank of 0 means no rank, yet the claim differs by date: at 21:00 on the 28th it is open even
  // then, and on the 30th it is not. An `isget` of 1 shuts the claim although a rank is held, as
  // the last row shows with rank 2.
  const Case cases[] = {
      {16, 10, 5, 0, "Your rank is known once the final has been fought.", false},
      {16, 10, 0, 0, "You have no rank in this war.", false},
      {28, 21, 0, 0, "Your rank: ", true},
      {30, 10, 3, 0, "Your rank: ", true},
      {30, 10, 0, 0, "You have no rank in this war.", false},
      {28, 21, 2, 1, "Your rank: ", false},
  };
  for (const auto& c : cases) {
    at(c.day, c.hour);
    const auto pane = make<KingCombatRankRewardPane>();
    windows()->popUp(pane);
    settle();
    server.take<request::KingWarRequestOwnRank>().reply(0, 2, c.rank, c.isget);
    settle();
    EXPECT_EQ(pane->ownRank()->title(), c.title) << c.day << " " << c.rank;
    EXPECT_EQ(pane->claim()->isEnabled(), c.claims) << c.day << " " << c.rank;
    // The label follows `isget` alone, so a claim that is disabled for want of a rank still reads
    // "Rewards".
    EXPECT_EQ(pane->claim()->label(), c.isget == 1 ? "Claimed" : "Rewards");
    // The final's table, as every stage's, holds every band of the war, the champion's first.
    EXPECT_EQ(pane->list()->dataProvider().length(), 7);
    // The next case builds a new pane, so that the title and the claim are worked out afresh for
    // its own date.
    windows()->removePopUp(pane, true);
    settle();
  }
}

TEST_F(KingWarScreens, TheTableStandsRightUnderItsHeadingsAndTheChampionsRowNamesItsOneTitle) {
  at(28, 21);
  const auto pane = make<KingCombatRankRewardPane>();
  windows()->popUp(pane);
  settle();
  server.take<request::KingWarRequestOwnRank>().reply(0, 2, 1, 0);
  settle();
  const auto rows = findAll<KingCombatRankRewardCell>(pane);
  ASSERT_FALSE(rows.empty());
  // Bounds are taken in the pane's coordinates here and below, so the distances do not depend on
  // where the pop-up stands on the stage.
  const double headingsEnd = findText(Lang::Rank())->boundsIn(*pane).bottom();
  // Two headings of columns side by side, neither a caption before its value.
  EXPECT_FALSE(Lang::Rank().ends_with(':'));
  EXPECT_FALSE(Lang::Bonus1().ends_with(':'));
  const double firstRow = rows[0]->boundsIn(*pane).y;
  // The first row may start at the end of the headings and at most 8 below it: headings that end
  // at 200 allow a row from 200 to 208.
  EXPECT_GE(firstRow, headingsEnd);
  EXPECT_LE(firstRow - headingsEnd, 8) << "no empty band between the headings and the table";
  // The room that the table at the bottom leaves is shared above and below the rank's band.
  const double wordsEnd = findText(Lang::KingCombatRewardDesc())->boundsIn(*pane).bottom();
  const auto laces = findAll<Image>(pane);
  // Finds the rank's band among the pane's images by its width, 80 less than the pane's. Another
  // image of exactly that width, found earlier, would be taken in its place.
  const auto lace = std::ranges::find_if(laces, [&](const auto& image) {
    return image->boundsIn(*pane).width == KingCombatRankRewardPane::Width - 80;
  });
  ASSERT_NE(lace, laces.end());
  const Rect band = (*lace)->boundsIn(*pane);
  const double headingsTop = findText(Lang::Rank())->boundsIn(*pane).y;
  // The gap from the description down to the band must equal the gap from the band down to the
  // headings, give or take 1.
  EXPECT_NEAR(band.y - wordsEnd, headingsTop - band.bottom(), 1);
  // The first row is the champion's, and it must hold exactly one titled label.
  const auto title = findAll<TitleLabel>(rows[0]);
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0]->title(), "Designation:");
}

TEST_F(KingWarScreens, AClaimTurnsOffTheRewardDotsAndARefusalChangesNothing) {
  at(28, 21);
  war->cangetRankReward = 1;
  // Stands for the button elsewhere that carries the reward dot. It is handed to the pane, which
  // has to clear the dot once a claim goes through.
  const auto dot = screen->add<GameButton>();
  dot->setPromptIcon(true);
  const auto pane = make<KingCombatRankRewardPane>(dot);
  windows()->popUp(pane);
  settle();
  server.take<request::KingWarRequestOwnRank>().reply(0, 2, 1, 0);
  settle();
  tap(pane->claim());
  // The refusal must leave the claim enabled, since the second tap below has to send a new
  // request. The war's flag stays at 1 as well.
  server.take<request::KingWarRequestRankReward>().reply(1, {});
  settle();
  EXPECT_TRUE(pane->claim()->isEnabled());
  EXPECT_EQ(war->cangetRankReward, 1);
  tap(pane->claim());
  server.take<request::KingWarRequestRankReward>().reply(0, {ResourceDB::create(2, 500)});
  settle();
  // An accepted claim shows in three places: the war's flag falls to 0, the dot on the button
  // goes, and the pane's own button is disabled and relabelled.
  EXPECT_EQ(war->cangetRankReward, 0);
  EXPECT_FALSE(dot->promptIcon());
  EXPECT_FALSE(pane->claim()->isEnabled());
  EXPECT_EQ(pane->claim()->label(), "Claimed");
}

TEST_F(KingWarScreens, AClaimAnsweredAfterItsPaneHasClosedStillTurnsOffTheDot) {
  at(28, 21);
  war->cangetRankReward = 1;
  const auto dot = screen->add<GameButton>();
  dot->setPromptIcon(true);
  const auto pane = make<KingCombatRankRewardPane>(dot);
  windows()->popUp(pane);
  settle();
  server.take<request::KingWarRequestOwnRank>().reply(0, 2, 1, 0);
  settle();
  tap(pane->claim());
  // The pane is closed between the tap and the reply, so what the reply changes must not depend on
  // the pane still being up.
  windows()->removePopUp(pane, true);
  settle();
  server.take<request::KingWarRequestRankReward>().reply(0, {ResourceDB::create(2, 500)});
  settle();
  EXPECT_EQ(war->cangetRankReward, 0);
  EXPECT_FALSE(dot->promptIcon());
}

TEST_F(KingWarScreens, TheTeamsReplyPopsTheThreeTeamsAtTheFirstStageOnlyWhileOneIsMissing) {
  at(24, 10);
  // Builds a team with as many enabled roles as asked for, numbered from 101: five heroes get 101
  // to 105.
  const auto team = [](std::size_t heroes) {
    const auto config = make<CombatConfigDB>();
    for (std::size_t i = 0; i < heroes; ++i) config->EnabledRoles.push_back(101 + int(i));
    return config;
  };
  // With two full teams one of the three is missing, so the pane comes up by itself; with three it
  // must not.
  for (const auto& [teams, pops] : {std::pair{std::size_t{2}, true}, {std::size_t{3}, false}}) {
    windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
    settle();
    RecordList<CombatConfigDB> sent;
    for (std::size_t i = 0; i < teams; ++i) sent.push_back(team(5));
    server.take<request::KingWarRequestTeams>().reply(0, 1, sent, 0);
    settle();
    EXPECT_EQ(shown<KingChampionPane>() != nullptr, pops) << teams;
    // The pane is removed before the next round, which would otherwise find it and take it for its
    // own.
    if (const auto pane = shown<KingChampionPane>()) windows()->removePopUp(pane, true);
    windows()->closeWindow();
    settle();
  }
}

TEST_F(KingWarScreens, TheRulesAndTheThreeTeamsKeepTheWarWindowsCloseOutOfSightWhileTheyAreUp) {
  // Both stand over nearly the whole window, their close beside where the window's shows dimmed.
  at(24, 10);
  windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
  settle();
  // Replying with no teams makes the pane of the three teams pop up unasked, and the first way
  // below relies on that.
  server.take<request::KingWarRequestTeams>().reply(0, 1, RecordList<CombatConfigDB>{}, 0);
  settle();
  const auto window = shown<KingCombatLayer>();
  ASSERT_TRUE(window);
  // The order matters: the first way does nothing because its pop-up is already there, and the
  // other two need the window clear again after it.
  const std::function<void()> ways[] = {
      [] {},  // the teams reply pops the three teams up by itself
      [this] { tap(Lang::Arena_Rules()); },
      [&window, this] { tap(window->formationButton()); },
  };
  for (std::size_t way = 0; way < std::size(ways); ++way) {
    SCOPED_TRACE(way);
    ways[way]();
    settle();
    const auto popUp = findAll<DialogFrame>(stage.get());
    // One dialog exactly, so that each way is judged by its own pop-up and the close tapped below
    // belongs to it.
    ASSERT_EQ(popUp.size(), 1u);
    EXPECT_FALSE(window->closeButtonVisible());
    EXPECT_TRUE(window->hasWayOut()) << "the pop-up is the way out";
    tap(popUp[0]->closeButton());
    settle();
    EXPECT_TRUE(findAll<DialogFrame>(stage.get()).empty());
    EXPECT_TRUE(window->closeButtonVisible());
  }
}

TEST_F(KingWarScreens, TheThreeTeamsThatComeOverTheRulesKeepTheCloseHiddenUntilBothAreClosed) {
  // The rules opened before the teams reply: the three teams then pop up over them by themselves.
  at(24, 10);
  windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
  settle();
  const auto window = shown<KingCombatLayer>();
  ASSERT_TRUE(window);
  tap(Lang::Arena_Rules());
  settle();
  // The reply was held back until the rules were open, which puts the teams' pane on top of them.
  server.take<request::KingWarRequestTeams>().reply(0, 1, RecordList<CombatConfigDB>{}, 0);
  settle();
  const auto teams = shown<KingChampionPane>();
  ASSERT_TRUE(teams);
  ASSERT_EQ(findAll<DialogFrame>(stage.get()).size(), 2u);
  // Closes only the upper pop-up. If the first one to go simply restored the window's close
  // button, it would come back here with the rules still up.
  tap(teams->closeButton());
  settle();
  const auto rules = findAll<DialogFrame>(stage.get());
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_FALSE(window->closeButtonVisible()) << "the rules are still up";
  EXPECT_TRUE(window->hasWayOut());
  tap(rules[0]->closeButton());
  settle();
  EXPECT_TRUE(window->closeButtonVisible());
}

TEST_F(KingWarScreens, APanelLiesBehindTheWarWindowAndTheAuditions) {
  using ui::kingwar::KingCombatAuditionLayer;
  using ui::kingwar::KingCombatLayer;
  at(21, 10);
  // The auditions' panel starts under the ribbon of their title.
  const std::tuple<int, double, double> windows[] = {
      {WindowIds::WINDOW_KINGCOMBATLAYER, KingCombatLayer::Width, KingCombatLayer::Height},
      {WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER, KingCombatAuditionLayer::Width,
       KingCombatAuditionLayer::Height - 30}};
  for (const auto& [id, width, height] : windows) {
    // Needs `this->` because the local array is also named `windows` and hides the fixture's
    // method.
    this->windows()->open(id);
    settle();
    // The previous window is not closed by hand: at(0) relies on the newly opened one having taken
    // its place.
    const auto window = findAll<GameWindows>(frame).at(0);
    // Child 0 is drawn first and so lies behind the rest of the window. The cast gives null if
    // something other than the panel is there.
    const auto behind = refCast<Scale9Image>(window->childAt(0));
    ASSERT_TRUE(behind) << id << ": nothing of the town may show through its texts and buttons";
    EXPECT_EQ(behind->width(), width) << id;
    EXPECT_EQ(behind->height(), height) << id;
  }
}

TEST_F(KingWarScreens, AnAuditionDayNotDecidedCannotBeChosen) {
  at(22, 12);
  windows()->open(WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER);
  settle();
  const auto auditions = shown<KingCombatAuditionLayer>();
  ASSERT_TRUE(auditions);
  RecordList<PlayerIdDB> qualifiers;
  // Twelve names are a full day of eight and four more. Days count from 0, so day 1 starts at Q8:
  // it shows Q8 to Q11 and leaves its last four places empty.
  for (int i = 0; i < 12; ++i) {
    const auto& line = qualifiers.emplace_back(make<PlayerIdDB>());
    line->Id = EntityId(200 + i);
    line->Name = "Q" + std::to_string(i);
  }
  server.take<request::KingWarRequestAuditionInfo>().reply(0, 1, qualifiers);
  settle();
  EXPECT_EQ(auditions->selectedDay(), 1);
  // A short day shows the names that it has.
  std::vector<std::string> names;
  for (const auto& label : auditions->names()) names.push_back(label->text());
  EXPECT_THAT(names, ElementsAre("S0.Q8", "S0.Q9", "S0.Q10", "S0.Q11", "", "", "", ""));
  // A day still undecided is refused with a message, and both the chosen day and the status stay
  // as they were.
  tap("Day Three");
  EXPECT_TRUE(shows("That day has not been decided yet."));
  EXPECT_EQ(auditions->selectedDay(), 1);
  EXPECT_EQ(auditions->status()->text(), "You are not among the qualifiers yet.");
}

TEST_F(KingWarScreens, TheFlowerPaneTakesTheCountsItGetsAndKeepsThePairBackedOnceSent) {
  at(24, 10);
  war->setCombatPlayerList_32(bracket());
  const auto pair = war->getCombatPlayer(32, 0);
  ASSERT_TRUE(pair);
  // These counts differ from the 9 in the reply, so the texts tell which one was replaced and
  // which was kept.
  pair->player1()->flowerNum = 4;
  pair->player2()->flowerNum = 6;
  const auto pane = make<KingCombatSendFlowerPane>(pair);
  windows()->toopTip(pane);
  settle();
  // A short answer leaves the second count as it was.
  server.take<request::KingWarRequestCombatPlayerInfo>().reply(0, std::vector<WireInt>{WireInt(9)});
  settle();
  EXPECT_EQ(pane->counts()[0]->value(), "9");
  EXPECT_EQ(pane->counts()[1]->value(), "6");
  // "Flowers: 9", one blank from its caption, as on the final and the flower ranking.
  EXPECT_LT(gapAfterCaption(pane->counts()[0]), 7);

  // Without a flower in the bag nothing is sent.
  tap(pane->flowerButtons()[1]);
  EXPECT_TRUE(shows("You have no King's Rose to send."));
  // The buttons stay enabled, as nothing was sent that the pane would have to wait for.
  EXPECT_TRUE(pane->flowerButtons()[0]->isEnabled());
}

TEST_F(KingWarScreens, TheOwnRecordsShowOnlyTheChosenStagesAnswer) {
  at(26, 21);
  war->setCombatPlayerList_32(bracket());
  // The player won his first bout, so he has a pair in the stage of 16 too, and its tab can be
  // chosen below.
  ASSERT_TRUE(war->getSelfCombatInfoByType(16));
  windows()->open(WindowIds::WINDOW_KINGCOMBATLOGLAYER, {}, {{WindowIds::WINDOW_HEGEMONYLAYER}});
  settle();
  const auto log = shown<KingCombatLogLayer>();
  ASSERT_TRUE(log);
  // The first tab's request is taken but left unanswered until the second has been answered.
  auto first = server.take<request::KingWarRequestCombatRecords>();
  EXPECT_EQ(first.playerId1, war->getSelfCombatInfoByType(32)->player1()->Id);
  // A tab names the places that its bouts decide, never as the bracket titles another stage: the
  // bouts of the 32 are not "Last 16", the bracket's stage of 16.
  const std::map<int, std::string> bracketTitles = {{16, Lang::KingCombatStatTitle3()},
                                                    {8, Lang::KingCombatStatTitle4()},
                                                    {4, Lang::KingCombatStatTitle5()}};
  for (const int stage : {32, 16, 8, 4}) {
    // A tab is named after half its stage: the stage of 32 gives "To the last 16", and the stage
    // of 16 gives "To the last 8".
    const auto tab = Common::Substitute(Lang::KingCombatMatchName(), stage / 2);
    EXPECT_TRUE(shows(tab)) << tab;
    for (const auto& [other, title] : bracketTitles) {
      if (other != stage) {
        EXPECT_NE(tab, title) << "the tab of the stage of " << stage;
      }
    }
  }
  tap("To the last 8");
  auto second = server.take<request::KingWarRequestCombatRecords>();
  second.reply(0, {fight(2, 5), fight(0, 0), fight(1, -1)});
  // The reply for the stage left behind comes last. The length tells the two apart: the chosen
  // stage's reply makes two lines, and the late one, with a single record, must not replace them.
  first.reply(0, {fight(1, 1)});
  settle();
  EXPECT_EQ(log->selectedStage(), 16);
  EXPECT_EQ(log->list()->dataProvider().length(), 2);

  // A stage not fought yet, and one that the player did not reach.
  tap("To the last 2");
  EXPECT_TRUE(shows("That stage has not been fought yet."));
  // The refused tab must leave the choice at the stage shown before.
  EXPECT_EQ(log->selectedStage(), 16);

  // A refusal for the chosen stage empties the list.
  tap("To the last 16");
  server.take<request::KingWarRequestCombatRecords>().reply(3, {});
  settle();
  // Unlike a stage not yet fought, one that the server refuses stays chosen. Its list is emptied,
  // or the lines of the stage of 16 would stand under another tab.
  EXPECT_EQ(log->selectedStage(), 32);
  EXPECT_EQ(log->list()->dataProvider().length(), 0);
}

TEST_F(KingWarScreens, RankingsAndSupportsSortAsThePlayerReadsThem) {
  RecordList<KingsWarFlowerRankDB> lines;
  for (const int flowers : {3, 9, 3, 12}) {
    const auto& line = lines.emplace_back(make<KingsWarFlowerRankDB>());
    line->flowerNum = flowers;
  }
  // Keeps hold of the later of the two lines with 3 flowers, to follow it through the sort.
  const auto third = lines[2];
  KingCombatFlowerRank::rank(lines);
  std::vector<int> ranks;
  for (const auto& line : lines) ranks.push_back(line->flowerNum);
  EXPECT_THAT(ranks, ElementsAre(12, 9, 3, 3));
  // Equal counts keep their order, so the later line stays last. Its rank is 4: lines that tie do
  // not share a rank.
  EXPECT_EQ(lines[3], third);
  EXPECT_EQ(third->rank, 4);

  RecordList<FlowerRecord> supports;
  for (const auto& [result, award] : {std::pair{1, 1}, {0, 0}, {2, 0}, {0, 1}}) {
    const auto& support = supports.emplace_back(make<FlowerRecord>());
    support->combatResult = result;
    support->isAward = award;
  }
  // Lines without an award come first, and within each group the higher result leads: (2,0) and
  // (0,0), then (1,1) and (0,1).
  MySupportLayer::sort(supports);
  std::vector<std::pair<int, int>> order;
  for (const auto& support : supports)
    order.emplace_back(support->combatResult.value(), support->isAward.value());
  EXPECT_THAT(order,
              ElementsAre(std::pair{2, 0}, std::pair{0, 0}, std::pair{1, 1}, std::pair{0, 1}));

  // Each record counts for the side that it names as the winner. Of the winners 1, 2, 3 and 1, the
  // first side has two and the second one; the 3 counts for neither.
  EXPECT_EQ(
      KingCombatPlayerCombatLayer::scoreOf({fight(1, 0), fight(2, 0), fight(3, 0), fight(1, 0)}),
      "2:1");
}

TEST_F(KingWarScreens, APurchaseThatWaitsIsNotSentAgainFromABuyPopUpOpenedAgain) {
  WindowTable::provide<KingCombatShopLayer>(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  sheets.add<SheetItemData>({{.ID = 80, .Name = "Pouch", .Quality = 1, .Icon = 1}});
  player()->KingsWarScore = 1000;
  // The sale runs from a minute ago to an hour from now, so the shop counts as open.
  server.push().UpdateKingsWarShopInfo(now() - 60, now() + 3600,
                                       {record<KingsWarShopItemDB>([](auto& goods) {
                                         goods.ItemId = 80;
                                         goods.ItemPrice = 100;
                                         goods.Type = 1;
                                       })});
  settle();
  windows()->open(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  settle();
  // Opens the first card's pop-up and taps its buy button once. It checks nothing about requests,
  // so each caller can say how many should be waiting.
  const auto buyOnce = [&] {
    tap(findAll<KingCombatShopCell>(stage.get()).at(0));
    advance(1);
    const auto pop = shown<BuyItemContent>();
    ASSERT_TRUE(pop && pop->chooser());
    tap(pop->buyButton());
  };
  buyOnce();
  EXPECT_THAT(server.requests(), ElementsAre("KingWarBuyShopItem"));
  // The pop-up is closed while the purchase waits, and opened again.
  shown<BuyItemContent>()->remove();
  settle();
  buyOnce();
  // Still a single request: the tap in the new pop-up has added none, so the wait is not kept by
  // the pop-up that was closed.
  EXPECT_THAT(server.requests(), ElementsAre("KingWarBuyShopItem"));
  // The sales period's end is told even while the purchase waits.
  const auto goods = Global::kingcombatMgr()->kingShopItemList();
  server.push().UpdateKingsWarShopInfo(now() - 60, now() - 1, goods);
  settle();
  tap(shown<BuyItemContent>()->buyButton());
  EXPECT_TRUE(shows(Lang::Shop_Close()));
  // The sale is opened again, which leaves the waiting purchase as the only thing that can hold
  // back the next one.
  server.push().UpdateKingsWarShopInfo(now() - 60, now() + 3600, goods);
  settle();
  // Its answer frees the shop: the pop-up that is open now buys.
  server.take<request::KingWarBuyShopItem>().reply(0);
  settle();
  tap(shown<BuyItemContent>()->buyButton());
  // take() has removed the first purchase, so the one listed here is new.
  EXPECT_THAT(server.requests(), ElementsAre("KingWarBuyShopItem"));
}

// The buy pop-up stands on the dark tooltip: the count held reads in the light colour of its
// captions, where it was the dark brown of the light panels, dark on dark.
TEST_F(KingWarScreens, TheBuyPopUpsCountHeldReadsAsItsCaptionsDo) {
  WindowTable::provide<KingCombatShopLayer>(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  sheets.add<SheetItemData>({{.ID = 80, .Name = "Pouch", .Quality = 1, .Icon = 1}});
  server.push().UpdateKingsWarShopInfo(now() - 60, now() + 3600,
                                       {record<KingsWarShopItemDB>([](auto& goods) {
                                         goods.ItemId = 80;
                                         goods.ItemPrice = 100;
                                         goods.Type = 1;
                                       })});
  settle();
  windows()->open(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  settle();
  tap(findAll<KingCombatShopCell>(stage.get()).at(0));
  advance(1);
  const auto pop = shown<BuyItemContent>();
  ASSERT_TRUE(pop);
  // Finds a label by the start of its text, since the rest can hold values filled in at run time.
  // It gives null if none matches, which the caller has to check.
  const auto labelStarting = [&](const std::string& start) -> Ref<GameLabel> {
    for (const auto& label : findAll<GameLabel>(pop)) {
      if (label->text().starts_with(start)) return label;
    }
    return nullptr;
  };
  const std::string have = Lang::Have_Count();
  // Only the text before the first placeholder is fixed, so the search uses that part. Without a
  // brace, find() gives npos and substr() keeps the whole text.
  const auto held = labelStarting(have.substr(0, have.find('{')));
  const auto caption = labelStarting(Lang::Buy_Price1());
  ASSERT_TRUE(held && caption);
  EXPECT_EQ(held->color(), caption->color());
}

TEST_F(KingWarScreens, GoodsArePricedInTheirCurrencyByOneUnit) {
  sheets.add<SheetItemData>({{.ID = 80, .Name = "Pouch", .Quality = 1, .Icon = 1}});
  // The two balances differ, so a price checked against the wrong one shows: 500 in gold, 300 in
  // the war's score.
  player()->Gold = 500;
  player()->KingsWarScore = 300;
  struct Case {
    int type, price, currency;
    bool affordable;
  };
  // Type 0 is paid in gold, currency 2, and the other types here, -3 included, in the war's score,
  // currency 14. A price equal to the balance can be paid: 500 of 500 is green and 501 is red; 300
  // of 300 is green and 301 is red.
  const Case cases[] = {
      {0, 500, 2, true},   {0, 501, 2, false}, {1, 300, 14, true},
      {2, 301, 14, false}, {-3, 1, 14, true},
  };
  for (const auto& c : cases) {
    KingCombatShopData goods;
    goods.updateItemInfo(record<KingsWarShopItemDB>([&](auto& row) {
      row.ItemId = 80;
      row.ItemPrice = c.price;
      row.Type = c.type;
    }));
    EXPECT_EQ(goods.currencyType(), c.currency) << c.type;
    EXPECT_EQ(goods.titleColor(), c.affordable ? Rgb(0x00FF00) : Rgb(0xFF0000))
        << c.type << " " << c.price;
  }
}

TEST_F(KingWarScreens, APurchaseTotalsItsAmountExactlyAndRecoloursThePricesOnceBought) {
  WindowTable::provide<KingCombatShopLayer>(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  sheets.add<SheetItemData>({{.ID = 80, .Name = "Pouch", .Quality = 1, .Icon = 1},
                             {.ID = 81, .Name = "Crown", .Quality = 1, .Icon = 1}});
  // A balance that a product of two 32-bit numbers, cut to 32 bits, would pass.
  constexpr int most = 2'147'483'647;
  player()->KingsWarScore = most;
  const auto goods = [](int item, int price) {
    return record<KingsWarShopItemDB>([=](auto& row) {
      row.ItemId = item;
      row.ItemPrice = price;
      row.Type = 1;
    });
  };
  server.push().UpdateKingsWarShopInfo(now() - 60, now() + 3600,
                                       {goods(80, 400'000'000), goods(81, most)});
  settle();
  windows()->open(WindowIds::WINDOW_KINGCOMBATSHOPLAYER);
  settle();
  // Collects the cards anew on each call, so that the checks after the purchase read what the shop
  // shows by then.
  const auto cells = [&] { return findAll<KingCombatShopCell>(stage.get()); };
  // Opens the pop-up of the given card and sets the amount. The checks on its prices have to
  // follow the call, as the total depends on the amount.
  const auto openPopUp = [&](std::size_t cell, int count) {
    tap(cells().at(cell));
    advance(1);
    const auto pop = shown<BuyItemContent>();
    EXPECT_TRUE(pop && pop->chooser());
    pop->chooser()->setCurrent(count);
    return pop;
  };

  const auto colourOf = [](const Ref<ResIconLabel>& amount) {
    return amount->iconLabel()->label()->color();
  };
  // 99 units at 2,147,483,647 cost 212,600,881,053. Cut to 32 bits this would be 2,147,483,549,
  // which is 98 below the balance and would pass as affordable.
  auto pop = openPopUp(1, 99);
  // One unit is paid as the card's green says; 99 of them are not, and the total says so.
  EXPECT_EQ(colourOf(pop->unitPrice()), Rgb(0x00FF00));
  EXPECT_EQ(colourOf(pop->total()), Rgb(0xFF0000));
  tap(pop->buyButton());
  EXPECT_TRUE(shows(Lang::Not_Enough()));
  EXPECT_TRUE(server.requests().empty());
  pop->remove();
  // Lets the refusal's toast go before the second purchase starts.
  advance(5);

  // Three of the first goods: the total, the request, and once bought both prices turn red.
  pop = openPopUp(0, 3);
  // 3 × 400,000,000 is below the balance of 2,147,483,647, so this total is green and the purchase
  // is sent.
  EXPECT_EQ(pop->total()->count(), 1'200'000'000);
  EXPECT_EQ(colourOf(pop->total()), Rgb(0x00FF00));
  tap(pop->buyButton());
  const auto bought = server.take<request::KingWarBuyShopItem>();
  EXPECT_EQ(bought.itemIndex, 0);
  EXPECT_EQ(bought.itemId, 80);
  EXPECT_EQ(bought.itemNum, 3);
  // The new balance of 100 is below the price of either item, so both cards have to turn red.
  server.push().KingWarScoreUpdated(100, 0);
  // The server's words of what the purchase brought keep their 1.5 s wait past the pop-up's going.
  server.push().PushItemPrompt({record<IntInt>([](auto& gained) {
    gained.iVal1 = 80;
    gained.iVal2 = 3;
  })});
  bought.reply(0);
  settle();
  EXPECT_FALSE(shown<BuyItemContent>());
  const std::string gained = "toast ffffff You gain " + ItemDB::Item(80, 3)->name() + " ×3";
  // The settling above has already used a part of the 1.5 s, so the toast falls due between 1.1
  // and 1.3 s from here.
  advance(1.1);
  EXPECT_THAT(host->takeShown(), testing::Not(testing::Contains(gained)));
  advance(0.2);
  EXPECT_THAT(host->takeShown(), testing::Contains(gained));
  // The shop has stayed open, so its cards must have been recoloured in place by the new balance.
  for (const auto& cell : cells()) {
    EXPECT_EQ(cell->price()->iconLabel()->label()->color(), Rgb(0xFF0000)) << cell->index();
  }
}

}  // namespace
}  // namespace pelor::test
