/*
 * Checks the king war's windows, from the main action through the bracket and the final to flowers
 * and battle logs, with the test playing the server's part by hand. A test sets the date, opens a
 * window or pop-up, takes the request that this sent, replies to it and settles before it looks.
 * The date comes first because at() reckons the war's phase from it. The fixture's war manager is
 * the one that the windows use, so a bracket can also be put on it directly when no window is
 * there to ask for it.
 */
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/controls/Label.h"
#include "engine/display/text/TextField.h"
#include "game/data/Lang.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/FlowerRecord.h"
#include "game/records/ItemDB.h"
#include "tests/ui/kingwar/KingWarScreens.h"
#include "ui/kingwar/HegemonyLayer.h"
#include "ui/kingwar/KingChampionLayer.h"
#include "ui/kingwar/KingCombatButton.h"
#include "ui/kingwar/KingCombatPlayerCombatLayer.h"
#include "ui/kingwar/KingCombatSendFlowerPane.h"
#include "ui/kingwar/KingWarReplay.h"
#include "ui/kingwar/MySupportLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::test {
namespace {

using namespace ui::kingwar;

// Runs one table of dates and replies through the main window's action button, and checks three
// outcomes of each tap: the window opened, the line-up asked for and the toast.
TEST_F(KingWarScreens, TheMainActionLeadsByPhaseRoundAndTeamsAnswer) {
  WindowTable::provide<HegemonyLayer>(WindowIds::WINDOW_HEGEMONYLAYER);
  WindowTable::provide<KingChampionLayer>(WindowIds::WINDOW_KINGCHAMPIONLAYER);
  // A plain dialog with a known text takes the line-up's place, so that finding the text tells
  // whether the tap asked for it.
  WindowManager::formationFactory = [](const Ref<EnterCombatBase>&) -> Ref<DisplayObject> {
    return make<DialogFrame>(200, 100, "The line-up asked for");
  };
  // Marks the case in which the request is taken but gets no reply. The other results are sent as
  // they stand.
  constexpr int noAnswer = -1;
  // A tap that opens nothing leaves the current action at the main window's own id, so a refusal
  // is checked by the same comparison as a jump.
  constexpr int stays = WindowIds::WINDOW_KINGCOMBATLAYER;
  struct Case {
    int day, hour, result, canSetTeams;
    int opens;
    std::string toast;
    bool linesUp;
  };
  // Some rows share a date and differ only in the reply's result. On the 24th at 10:00, for
  // example, result 0 leads to the bracket, while result 2 stays on the main window and shows a
  // toast.
  const Case cases[] = {
      // Registration: nothing before the teams answer; then the line-up, closed war or not.
      {16, 10, noAnswer, 0, stays, "", false},
      {16, 10, 2, 1, stays, "", true},
      // The auditions, before and after their first day is decided.
      {20, 10, 0, 0, stays, Lang::KingCombatWaitStartOfCombat(), false},
      {20, 10, 2, 0, stays, Lang::KingCombatActivityError(), false},
      {22, 12, 0, 0, WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER, "", false},
      // The knockout's bracket, its final, and the final after the war.
      {24, 10, 0, 0, WindowIds::WINDOW_HEGEMONYLAYER, "", false},
      {24, 10, 2, 0, stays, Lang::KingCombatActivityError(), false},
      {28, 10, 0, 0, WindowIds::WINDOW_KINGCHAMPIONLAYER, "", false},
      {10, 10, 0, 0, WindowIds::WINDOW_KINGCHAMPIONLAYER, "", false},
      {10, 10, 2, 0, stays, Lang::KingCombatActivityError(), false},
  };
  for (const auto& c : cases) {
    at(c.day, c.hour);
    windows()->open(WindowIds::WINDOW_KINGCOMBATLAYER);
    settle();
    // The request is taken even if no reply follows, so that it does not linger into the next
    // case.
    auto teams = server.take<request::KingWarRequestTeams>();
    if (c.result != noAnswer) teams.reply(c.result, c.canSetTeams, {}, 0);
    settle();
    const auto main = shown<KingCombatLayer>();
    ASSERT_TRUE(main);
    tap(main->actionButton());
    EXPECT_EQ(windows()->currentAction, c.opens) << c.day << " " << c.result;
    EXPECT_EQ(shows("The line-up asked for"), c.linesUp) << c.day << " " << c.result;
    // The line-up is a pop-up of its own. Left up, it would make the next case find its text
    // without having asked for it.
    for (const auto& lineUp : findAll<DialogFrame>(stage.get()))
      windows()->removePopUp(lineUp, true);
    if (!c.toast.empty()) {
      EXPECT_TRUE(shows(c.toast)) << c.day << " " << c.result;
    }
    windows()->closeWindow();
    // Gives a toast time to go, so that the next case does not find the text of this one.
    advance(5);
  }
  // The factory is a static member and would otherwise outlast this test.
  WindowManager::formationFactory = nullptr;
}

TEST_F(KingWarScreens, TheAuditionStatusTellsAMissedKnockoutOnceTheLastDayIsDecided) {
  RecordList<PlayerIdDB> qualifiers;
  for (int i = 0; i < 32; ++i) {
    const auto& line = qualifiers.emplace_back(make<PlayerIdDB>());
    line->Id = EntityId(200 + i);
  }
  // Both openings get the same 32 ids, 200 to 231, so the hour alone decides the status: one
  // wording at 10:00 on the 23rd, the other at 21:00.
  for (const auto& [hour, status] :
       {std::pair{10, Lang::KingCombatNotIn32()}, std::pair{21, Lang::KingCombatNotIn32_1()}}) {
    at(23, hour);
    windows()->open(WindowIds::WINDOW_KINGCOMBATAUDITIONLAYER);
    settle();
    server.take<request::KingWarRequestAuditionInfo>().reply(0, 1, qualifiers);
    settle();
    const auto auditions = shown<KingCombatAuditionLayer>();
    ASSERT_TRUE(auditions);
    EXPECT_EQ(auditions->status()->text(), status) << hour;
    windows()->closeWindow();
    settle();
  }
}

TEST_F(KingWarScreens, TheBracketShowsTheHalfAndTheStageThatItIsAt) {
  WindowTable::provide<HegemonyLayer>(WindowIds::WINDOW_HEGEMONYLAYER);
  // Opens the bracket at the given time and fills it by the reply. The lambda returns a value, so
  // it can't use a fatal assertion; the caller has to assert on the window before using it.
  const auto open = [&](int day, int hour) {
    at(day, hour);
    windows()->open(WindowIds::WINDOW_HEGEMONYLAYER);
    settle();
    server.take<request::KingWarRequestChampionCombatInfo>().reply(0, bracket());
    settle();
    const auto window = shown<HegemonyLayer>();
    EXPECT_TRUE(window);
    return window;
  };
  const auto names = [](const HegemonyLayer& window) {
    std::vector<std::string> texts;
    for (const auto& name : window.names()) texts.push_back(name->text());
    return texts;
  };
  // Gathers the upper and the lower name of eight pairs in a row, sixteen names in all. `first` is
  // the index of the first pair: (32, 8) covers pairs 8 to 15, and (16, 0) covers pairs 0 to 7.
  const auto expectedNames = [&](int stage, int first) {
    std::vector<std::string> texts;
    for (int k = 0; k < 8; ++k) {
      const auto pair = war->getCombatPlayer(stage, first + k);
      texts.push_back(pair->player1()->playerName());
      texts.push_back(pair->player2()->playerName());
    }
    return texts;
  };

  // The first stage's second half: its outer pairs and their players, the left arrow only.
  auto window = open(24, 10);
  // The arrows are tested as a whole before either is used, because a stage that fits on one page
  // has none, as the last sixteen show below.
  ASSERT_TRUE(window && window->arrows());
  EXPECT_FALSE(window->arrows().left->visible());
  tap(window->arrows().right);
  EXPECT_EQ(window->page(), 1);
  EXPECT_TRUE(window->arrows().left->visible());
  EXPECT_FALSE(window->arrows().right->visible());
  // Only the first eight nodes show here. On page 1 node i carries pair 8 + i, so node 0 holds
  // pair 8 and node 7 holds pair 15.
  for (std::size_t i = 0; i < window->nodes().size(); ++i) {
    const auto& node = window->nodes()[i];
    EXPECT_EQ(node->visible(), i < 8) << i;
    if (i < 8) {
      EXPECT_EQ(node->kingcombatinfo(), war->getCombatPlayer(32, 8 + int(i))) << i;
    }
  }
  EXPECT_EQ(names(*window), expectedNames(32, 8));
  windows()->closeWindow();
  settle();

  // The last sixteen, before and after their bouts: the outer nodes alone, no arrows. The
  // countdown runs to the bouts at 20:00, and after them to the next stage's flowers at 22:00,
  // which are no bout.
  for (const auto& [hour, look, left] :
       {std::tuple{10, "kingcombat/floor", "09:59:59"}, {21, "kingcombat/battlelog", "59:59"}}) {
    window = open(25, hour);
    ASSERT_TRUE(window);
    // Each countdown reads one second under the full span: ten hours from 10:00 to 20:00, and one
    // hour from 21:00 to 22:00.
    EXPECT_TRUE(shows(std::string("Time left: ") + left)) << hour;
    EXPECT_FALSE(window->arrows());
    EXPECT_EQ(window->stageTitle()->text(), Lang::KingCombatStatTitle3());
    for (std::size_t i = 0; i < window->nodes().size(); ++i) {
      const auto& node = window->nodes()[i];
      EXPECT_EQ(node->visible(), i < 8) << hour << " " << i;
      if (i >= 8) continue;
      EXPECT_EQ(node->kingcombatinfo(), war->getCombatPlayer(16, int(i))) << i;
      // The node's picture tells whether the bout has been fought: the floor before it, the battle
      // log after it.
      EXPECT_EQ(node->url(), look) << hour << " " << i;
    }
    EXPECT_EQ(names(*window), expectedNames(16, 0));
    windows()->closeWindow();
    settle();
  }
}

TEST_F(KingWarScreens, AFlowerOnItsWayKeepsThePairsPopUpOffAlsoWhenOpenedAgain) {
  at(24, 10);
  war->setCombatPlayerList_32(bracket());
  // Puts three of the flower item in the bag. With none there, a tap would end in a message and no
  // request would go out.
  server.push().UpdateOneBagItem(ItemDB::Item(99, 3), 0);
  settle();
  const auto pair = war->getCombatPlayer(32, 1);
  ASSERT_TRUE(pair);
  // Each opening makes a new pane for the same pair and asks for the counts again. The reply is
  // always 1 and 2, which the later checks of the counts build on.
  const auto openPane = [&] {
    const auto pane = make<KingCombatSendFlowerPane>(pair);
    windows()->toopTip(pane);
    settle();
    server.take<request::KingWarRequestCombatPlayerInfo>().reply(0, {WireInt(1), WireInt(2)});
    settle();
    return pane;
  };
  const auto enabled = [](const KingCombatSendFlowerPane& pane) {
    return std::pair{pane.flowerButtons()[0]->isEnabled(), pane.flowerButtons()[1]->isEnabled()};
  };

  auto pane = openPane();
  tap(pane->flowerButtons()[1]);
  auto flower = server.take<request::KingWarFlower>();
  EXPECT_EQ(flower.stage, 32);
  // The second button stands for the pair's lower player, so the request must name player2.
  EXPECT_EQ(flower.playerId, pair->player2()->Id);
  // Closed and opened again while the flower waits: both stay off and nothing more is sent.
  windows()->removePopUp(pane, true);
  settle();
  pane = openPane();
  EXPECT_EQ(enabled(*pane), std::pair(false, false));
  // This taps the other button, not the one whose flower waits: the lock holds for the pair as a
  // whole, and it outlives the pane that sent the flower.
  tap(pane->flowerButtons()[0]);
  EXPECT_TRUE(server.requests().empty());

  // A refusal gives both back to the pane now open; a flower that goes through keeps them off.
  flower.reply(4, nullptr);
  settle();
  EXPECT_EQ(enabled(*pane), std::pair(true, true));
  // The refused flower was for the second player, whose count stays at the 2 that the opening's
  // reply gave.
  EXPECT_EQ(pane->counts()[1]->value(), "2");
  tap(pane->flowerButtons()[0]);
  // The record names the player backed and the stage, which together point to this pair.
  const auto record = make<FlowerRecord>();
  record->Id = pair->player1()->Id;
  record->combatStage = 32;
  server.take<request::KingWarFlower>().reply(0, record);
  settle();
  EXPECT_EQ(enabled(*pane), std::pair(false, false));
  // The accepted flower raises the first count from 1 to 2 without another request for the counts.
  EXPECT_EQ(pane->counts()[0]->value(), "2");
  EXPECT_TRUE(pair->isSendFlower());
}

TEST_F(KingWarScreens, AFoughtPairsBattleLogKeepsTheBracketsCloseOutOfSightWhileItIsUp) {
  // The log covers nearly the whole bracket: the bracket's close, dimmed beside the log's, would
  // read as a second close of the log.
  WindowTable::provide<HegemonyLayer>(WindowIds::WINDOW_HEGEMONYLAYER);
  // At 21:00 on the 25th the last sixteen have fought, so a tap on a node asks for the combat
  // records.
  at(25, 21);
  windows()->open(WindowIds::WINDOW_HEGEMONYLAYER);
  settle();
  server.take<request::KingWarRequestChampionCombatInfo>().reply(0, bracket());
  settle();
  const auto window = shown<HegemonyLayer>();
  ASSERT_TRUE(window);
  ASSERT_TRUE(window->closeButtonVisible());
  tap(window->nodes()[0]);
  settle();
  server.take<request::KingWarRequestCombatRecords>().reply(0, {fight(1, 1), fight(1, 2)});
  settle();
  const auto log = shown<KingCombatPlayerCombatLayer>();
  ASSERT_TRUE(log);
  EXPECT_FALSE(window->closeButtonVisible());
  EXPECT_TRUE(window->hasWayOut()) << "the log is the way out";
  // The log goes by its own close button, and the bracket's close must come back by itself.
  tap(log->closeButton());
  settle();
  EXPECT_FALSE(shown<KingCombatPlayerCombatLayer>());
  EXPECT_TRUE(window->closeButtonVisible());
}

TEST_F(KingWarScreens, TheTiersRankingAndSupportsKeepTheBracketsCloseOutOfSightWhileTheyAreUp) {
  // Each stands over nearly the whole bracket, their close beside where the bracket's shows dimmed;
  // the bar, slid open, goes out of sight with its tab.
  WindowTable::provide<HegemonyLayer>(WindowIds::WINDOW_HEGEMONYLAYER);
  at(25, 21);
  windows()->open(WindowIds::WINDOW_HEGEMONYLAYER);
  settle();
  server.take<request::KingWarRequestChampionCombatInfo>().reply(0, bracket());
  settle();
  const auto window = shown<HegemonyLayer>();
  ASSERT_TRUE(window);
  tap(window->bar()->toggle());
  // Lets the bar finish sliding open, so that the labels on it can be tapped.
  advance(0.5);
  // The three pop-ups are opened in turn from the same bar. Each round must leave no pop-up behind
  // and the bar visible and still open, or the next label could not be tapped.
  for (const auto& label :
       {Lang::Bonus_Desc(), Lang::KingCombatFlowerRankTitle(), Lang::KingCombatMySupportTitle()}) {
    SCOPED_TRACE(label);
    tap(label);
    settle();
    const auto popUp = findAll<DialogFrame>(stage.get());
    // Exactly one dialog may be up, which makes popUp[0] the one just opened.
    ASSERT_EQ(popUp.size(), 1u);
    EXPECT_FALSE(window->closeButtonVisible());
    EXPECT_FALSE(window->bar()->visible()) << "the bar, slid open, shows dimmed below the pop-up";
    EXPECT_TRUE(window->hasWayOut()) << "the pop-up is the way out";
    tap(popUp[0]->closeButton());
    settle();
    EXPECT_TRUE(findAll<DialogFrame>(stage.get()).empty());
    EXPECT_TRUE(window->closeButtonVisible());
    EXPECT_TRUE(window->bar()->visible() && window->bar()->isOpen());
  }
}

TEST_F(KingWarScreens, TheBarsButtonsReadInOneSizeWithinTheirRims) {
  WindowTable::provide<HegemonyLayer>(WindowIds::WINDOW_HEGEMONYLAYER);
  at(25, 21);
  windows()->open(WindowIds::WINDOW_HEGEMONYLAYER);
  settle();
  server.take<request::KingWarRequestChampionCombatInfo>().reply(0, bracket());
  settle();
  const auto window = shown<HegemonyLayer>();
  ASSERT_TRUE(window);
  const auto buttons = findAll<GameButton>(window->bar());
  ASSERT_EQ(buttons.size(), 3u);
  // Clear of the skin's rounded rim on either side.
  constexpr double rim = 8;
  for (const auto& button : buttons) {
    const auto labels = findAll<Label>(button);
    ASSERT_EQ(labels.size(), 1u) << button->label();
    // The text may take the button's width less the rim on both sides: on a button 100 wide that
    // is 100 - 16 = 84. The next check keeps its left end off the rim as well.
    EXPECT_LE(labels[0]->textField().textWidth(), button->width() - 2 * rim) << button->label();
    EXPECT_GE(labels[0]->x(), rim) << button->label();
    // Side by side on one bar, the three read in one size.
    EXPECT_EQ(labels[0]->textFormat().size, AssetsPack::lable_size3) << button->label();
  }
}

// Open, the bar's close at its top-left corner is a button of the bar on the line of the other
// three, not the closed bar's tab, which seemed thrown from the middle to the left edge.
TEST_F(KingWarScreens, TheOpenBarsCloseStandsOnTheLineOfItsButtons) {
  WindowTable::provide<HegemonyLayer>(WindowIds::WINDOW_HEGEMONYLAYER);
  at(25, 21);
  windows()->open(WindowIds::WINDOW_HEGEMONYLAYER);
  settle();
  server.take<request::KingWarRequestChampionCombatInfo>().reply(0, bracket());
  settle();
  const auto window = shown<HegemonyLayer>();
  ASSERT_TRUE(window);
  const auto bar = window->bar();
  tap(bar->toggle());
  // The bounds are read only after the slide; before that they would be those of a moving bar.
  advance(0.5);
  ASSERT_TRUE(bar->isOpen());
  // Both rectangles are in global coordinates, so they compare directly wherever the toggle sits
  // among the bar's children.
  const Rect close = bar->toggle()->globalBounds();
  const Rect face = bar->globalBounds();
  EXPECT_NEAR(close.x, face.x, 0.5) << "the close stands at the bar's left";
  EXPECT_GE(close.y, face.y - 0.5);
  EXPECT_LE(close.bottom(), face.bottom() + 0.5);
  const auto buttons = findAll<GameButton>(bar);
  ASSERT_FALSE(buttons.empty());
  const Rect button = buttons.front()->globalBounds();
  // Compares the middles, not the tops, so that the close and the buttons may differ in height.
  // They may stand up to 3 apart.
  EXPECT_NEAR(close.y + close.height / 2, button.y + button.height / 2, 3);
  EXPECT_LT(close.right(), button.x) << "clear of the first button";
}

// At 16:9 the bar, slid open, rises into the window's own area.
TEST_F(KingWarScreens, TheFinalsBarSlidOpenLeavesTheFlowerButtonsClear) {
  WindowTable::provide<KingChampionLayer>(WindowIds::WINDOW_KINGCHAMPIONLAYER);
  // On the morning of the 28th the final is still to be fought, so the window has a final pair
  // with flower buttons.
  at(28, 10);
  windows()->open(WindowIds::WINDOW_KINGCHAMPIONLAYER);
  settle();
  server.take<request::KingWarRequestChampionCombatInfo>().reply(0, bracket());
  settle();
  const auto window = shown<KingChampionLayer>();
  ASSERT_TRUE(window && window->finalPair());
  tap(window->bar()->toggle());
  advance(0.5);
  ASSERT_TRUE(window->bar()->isOpen());
  // The top edge is taken with the bar open, when it reaches highest into the window.
  const double barTop = window->bar()->globalBounds().y;
  for (const auto& button : window->flowerButtons()) {
    // Leaves at least 6 between a button and the bar: with the bar's top at 300, a button has to
    // end at 294 or above.
    EXPECT_LE(button->globalBounds().bottom() + 6, barTop);
  }
}

TEST_F(KingWarScreens, OtherPlayersNamesShowAsTheyAreWritten) {
  // The champion's name in the player's own records of the last sixteen.
  at(26, 21);
  // The log looks up the player's own pairs on the war manager and does not ask for the bracket
  // here, so the bracket has to be set before the window opens.
  war->setCombatPlayerList_32(bracket());
  windows()->open(WindowIds::WINDOW_KINGCOMBATLOGLAYER, {}, {{WindowIds::WINDOW_HEGEMONYLAYER}});
  settle();
  server.take<request::KingWarRequestCombatRecords>().reply(0, {fight(1, 1)});
  // The player met the champion in his second bout, which belongs to this tab. The request for the
  // first tab is answered before, so that the next take() gets the one for this stage.
  tap("To the last 8");
  server.take<request::KingWarRequestCombatRecords>().reply(0, {fight(1, 4)});
  settle();
  // The name holds a tag and a sheet reference. If either were interpreted, the text shown would
  // no longer match the raw name after its "S0." prefix.
  EXPECT_TRUE(shows(std::string("S0.") + championName)) << testing::PrintToString(visibleTexts());
  windows()->closeWindow();
  settle();

  // A fight that the champion won as the other side sent no team.
  const auto pair = war->getCombatPlayer(16, 0);
  ASSERT_TRUE(pair);
  // The -1 in the replay's place marks a fight to which one side sent no team, so a sentence is
  // shown in place of a replay.
  watchFight(*pair, *fight(1, -1), 0);
  EXPECT_TRUE(shows(std::string("S0.") + championName +
                    " won this fight unopposed: the other side sent no team."));
  advance(5);

  // A support of the champion.
  windows()->popUp(make<MySupportLayer>());
  settle();
  const auto support = make<FlowerRecord>();
  support->Id = pair->player1()->Id;
  // The record carries the bare name, and the "S0." in the expected text is added on the way to
  // the screen.
  support->Name = championName;
  support->combatResult = 1;
  server.take<request::KingWarRequestSupportInfo>().reply(0, {support});
  settle();
  EXPECT_TRUE(shows(std::string("You sent a flower to S0.") + championName));
}

}  // namespace
}  // namespace pelor::test
