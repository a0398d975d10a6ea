/*
 * Drives the achievement window through its list, its claims, the point boxes and the ranking, and
 * checks both the requests and what the screen shows. The fixture fills the sheets with a small
 * set of achievements and five boxes; openWith then enters as a player with given points, opened
 * boxes and progress, and opens the window. The helpers find a row's cell and button by the
 * achievement's id, so a test can tap it, take the request from the scripted server and answer it.
 * Pop-ups are removed between steps so that they do not cover the window or get counted twice.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "engine/render/Geometry.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/data/sheets/SheetAchievementPropData.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetPropTypeData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/ActivityRankDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/achievement/AchievemenetCangetProp.h"
#include "ui/achievement/AchievementCell.h"
#include "ui/achievement/AchievementLayer.h"
#include "ui/achievement/AchievementRankCell.h"
#include "ui/achievement/AchievementRankPane.h"
#include "ui/achievement/BoxMc.h"
#include "ui/achievement/ExpBar.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/TextMsgPane.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::achievement::AchievementCell;
using ui::achievement::AchievementLayer;

/// Stands in for a window that an achievement leads to.
class Target : public GameWindows {};

// The rows form three kinds of case: 101 and 102 are a chain with one trigger, 201 stands alone,
// and 301 to 303 fill the second group with different ways of leading elsewhere.
class Achievements : public testing::Test, public TestUi {
 protected:
  Achievements() {
    WindowTable::provide<AchievementLayer>(WindowIds::WINDOW_ACHIEVEMENT_LAYER);
    WindowTable::provide<Target>(WindowIds::WINDOW_GAMEBLEPARTNER);
    sheets.add<SheetRewardData>({{.ID = 900, .rewardType = 1, .RewardNum = 500}});
    // For this trigger the goal is Arg2, so progress reads as 2/5. Trigger 6 below has its goal in
    // Arg1 instead.
    achievement({.ID = 101, .Title = "Band", .TriggerType = 1, .Arg1 = 20, .Arg2 = 5});
    achievement({.ID = 102, .Title = "Company", .TriggerType = 1, .Arg1 = 20, .Arg2 = 10});
    achievement({.ID = 201, .Title = "Bright", .TriggerType = 2, .Arg1 = 6, .Arg2 = 3});
    achievement({.ID = 301, .GroupID = 2, .UrlType = 1, .TriggerType = 6, .Arg1 = 5});
    achievement({.ID = 302, .GroupID = 2, .UrlType = 7, .TriggerType = 7, .Arg1 = 5});
    achievement({.ID = 303, .GroupID = 2, .UrlType = 0, .TriggerType = 8, .Arg2 = 5});
    sheets.add<SheetPropTypeData>({{.ID = 5, .Name = "Health"}, {.ID = 6, .Name = "Attack"}});
    // The boxes ask for 0, 200, 300, 400 and 500 points and add 10, 20, 30, 40 and 50 Health. The
    // first asks for nothing, which lets a test meet a requirement of zero.
    for (int box = 1; box <= 5; ++box) {
      sheets.add<SheetAchievementPointData>(
          {.ID = box, .RequieNum = box == 1 ? 0 : 100 * box, .PropGroupId = box});
      sheets.add<SheetAchievementPropData>({.ID = box, .PropId = 5, .Value = 10 * box});
    }
  }

  // Completes a row with the values that the tests share. The row is taken by value, so the
  // caller's stays as it was. A GroupID of 0 means not given and becomes 1; the reward, icon and
  // description are overwritten whatever the caller set.
  void achievement(SheetAchievementData row) {
    if (row.GroupID == 0) row.GroupID = 1;
    row.RewardId = 900;
    row.Icon = 1;
    row.Descrip = "Reach {0} with {1}.";
    sheets.add(row);
  }

  // Progress as the server sends it: the achievement's id first, then the count reached.
  static Ref<IntInt> pair(int id, int progress) {
    return record<IntInt>([&](IntInt& pair) {
      pair.iVal1 = id;
      pair.iVal2 = progress;
    });
  }

  // Points and boxes are set on the player's record before entering, while progress arrives as a
  // push after it. The window opens last and so finds all of it in place.
  void openWith(const RecordList<IntInt>& progress, int points = 0, int boxesOpen = 0) {
    const auto record = newPlayer();
    record->AchievementsPoint = points;
    record->AchievementsBoxId = boxesOpen;
    enter(record);
    server.push().UpdateAchievements(progress);
    windows()->open(WindowIds::WINDOW_ACHIEVEMENT_LAYER);
    settle();
  }

  Ref<AchievementLayer> layer() const { return findAll<AchievementLayer>(frame).at(0); }

  // Reads the list's data and not its cells, so rows scrolled out of view are included and the
  // order is that of the whole list.
  std::vector<int> shownIds() const {
    std::vector<int> ids;
    const auto& rows = layer()->list()->dataProvider();
    for (int i = 0; i < rows.length(); ++i) ids.push_back(rows.at<AchievementInfo>(i)->sheet()->ID);
    return ids;
  }

  // Searches the cells that exist now. A row outside the view may have none, and the result is
  // then null, so a test scrolls to a far row first.
  Ref<AchievementCell> cellOf(int id) const {
    for (const auto& cell : findAll<AchievementCell>(frame)) {
      if (cell->item()->sheet()->ID == id) return cell;
    }
    return {};
  }

  // A row's action may be a text button or an image button, so both kinds are accepted and other
  // buttons within the cell are passed over.
  static Ref<Button> buttonOf(const Ref<AchievementCell>& cell) {
    for (const auto& button : findAll<Button>(cell)) {
      if (refCast<GameButton>(button) || refCast<GameImageButton>(button)) return button;
    }
    return {};
  }

  void selectTab(int index) {
    layer()->changeIndex(layer()->selectedTab(), index);
    settle();
  }
};

TEST_F(Achievements, ATabShowsTheFirstStepOfEachTriggerCompleteOnesFirstAndTheNextStepAfterAClaim) {
  // The pairs come with 102 ahead of 101, so the list cannot just follow the push. 201 is complete
  // with 3 of 3 and leads; 102 stays hidden while 101, the earlier step of its chain, is open.
  openWith({pair(102, 0), pair(101, 2), pair(201, 3)});
  EXPECT_THAT(shownIds(), ElementsAre(201, 101));
  EXPECT_TRUE(shows("2/5"));
  EXPECT_TRUE(shows("Reach 20 with 5.")) << "the arguments of an ordinary trigger";

  // Two taps, one claim; its answer acts on the achievement claimed.
  tap(buttonOf(cellOf(201)));
  tap(buttonOf(cellOf(201)));
  auto claim = server.take<request::GetAchievementTaskReward>();
  EXPECT_EQ(claim.id, 201);
  EXPECT_THAT(server.requests(), IsEmpty());
  claim.reply(0);
  settle();
  EXPECT_EQ(findAll<GetRewardPane>(stage.get()).size(), 1u);
  // The row is gone from the list, so the title comes from the reward pane.
  EXPECT_TRUE(shows("Bright"));
  PopUpManager::removeAll();
  settle();
  // 201 has no further step, so its row leaves and no other takes its place.
  EXPECT_THAT(shownIds(), ElementsAre(101));

  // A refusal changes nothing, and the next claim is sent.
  server.push().UpdateSingleAchievements(101, 5);
  tap(buttonOf(cellOf(101)));
  server.take<request::GetAchievementTaskReward>().reply(-1);
  settle();
  EXPECT_THAT(shownIds(), ElementsAre(101));
  tap(buttonOf(cellOf(101)));
  server.take<request::GetAchievementTaskReward>().reply(0);
  PopUpManager::removeAll();
  settle();
  EXPECT_THAT(shownIds(), ElementsAre(102)) << "the chain's next step, without a push";
}

TEST_F(Achievements, AnIncompleteRowLeadsByItsUrlTypeAndBackToTheAchievements) {
  openWith({pair(301, 4), pair(302, 0), pair(303, 0)});
  // The second tab, index 1, holds the rows of GroupID 2.
  selectTab(1);
  EXPECT_THAT(shownIds(), ElementsAre(301, 302, 303));
  EXPECT_TRUE(shows("4/5"));
  EXPECT_EQ(refCast<GameButton>(buttonOf(cellOf(301)))->label(), Lang::AchievementGoto());

  // The last row is brought into view so that it has a cell to tap.
  layer()->list()->scrollToDisplayIndex(2);
  settle();
  tap(buttonOf(cellOf(303)));
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_ACHIEVEMENT_LAYER)) << "UrlType 0";

  // UrlType 7 leads to the guild; this player has none, so a message appears in place of a window.
  tap(buttonOf(cellOf(302)));
  settle();
  EXPECT_TRUE(shows(Lang::AchievementError())) << "the guild, without one";
  PopUpManager::removeAll();
  layer()->list()->scrollToDisplayIndex(0);
  settle();

  tap(buttonOf(cellOf(301)));
  settle();
  ASSERT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_GAMEBLEPARTNER));
  // Closing the window that the row led to brings the achievements back, although the test does
  // not open them again.
  findAll<Target>(frame).at(0)->close();
  settle();
  EXPECT_TRUE(windows()->windowIsOpen(WindowIds::WINDOW_ACHIEVEMENT_LAYER));
}

// The designation that a claim brings is no reward of the bundle: the pop-up names it under its
// line; a row without one, or naming one that the sheet lacks, shows the line alone.
TEST_F(Achievements, AClaimNamesTheDesignationThatItGrantsUnderTheRewardsLine) {
  sheets.add<SheetDesignationData>({.ID = 4, .Name = "Keeper of Lamps"});
  achievement({.ID = 401, .Title = "Lanterns", .TriggerType = 9, .Arg1 = 1, .DesignationId = 4});
  achievement({.ID = 402, .Title = "Unnamed", .TriggerType = 10, .Arg1 = 1, .DesignationId = 9});
  openWith({pair(401, 1), pair(402, 1), pair(101, 5)});
  // Claims the row and returns the texts of the reward pane joined by bars. It returns an empty
  // string unless exactly one pane is open, and it clears the pop-ups so that the next claim
  // starts from none.
  const auto claimedLine = [&](int id) {
    tap(buttonOf(cellOf(id)));
    server.take<request::GetAchievementTaskReward>().reply(0);
    settle();
    const auto panes = findAll<GetRewardPane>(stage.get());
    std::string texts;
    if (panes.size() == 1) {
      for (const auto& text : textsWithin(panes[0])) texts += text + "|";
    }
    PopUpManager::removeAll();
    settle();
    return texts;
  };
  EXPECT_THAT(claimedLine(401), testing::HasSubstr(Lang::Designation() + ": Keeper of Lamps"));
  // Claimed again from the tab rebuilt after the first claim.
  EXPECT_THAT(claimedLine(402), testing::Not(testing::HasSubstr(Lang::Designation())));
  const std::string plain = claimedLine(101);
  // The title proves that the pane's text was collected, as an empty string would lack the
  // designation too.
  EXPECT_THAT(plain, testing::HasSubstr("Band"));
  EXPECT_THAT(plain, testing::Not(testing::HasSubstr(Lang::Designation())));
}

TEST_F(Achievements, AClaimsLineReadsInOneSizeThoughALongTitleShrinksIt) {
  sheets.add<SheetDesignationData>({.ID = 4, .Name = "Keeper of Lamps"});
  achievement({.ID = 401,
               .Title = "The Long Road Through the Marches",
               .TriggerType = 9,
               .Arg1 = 1,
               .DesignationId = 4});
  achievement({.ID = 402, .Title = "Lanterns", .TriggerType = 10, .Arg1 = 1, .DesignationId = 4});
  openWith({pair(401, 1), pair(402, 1)});
  // Claims the row and gathers the font sizes used in the label with a line break, which is the
  // one holding both the title and the designation. A set keeps equal sizes once, so a single
  // element means that the whole label has one size.
  const auto sizesOfTheLine = [&](int id) {
    tap(buttonOf(cellOf(id)));
    server.take<request::GetAchievementTaskReward>().reply(0);
    settle();
    std::set<double> sizes;
    for (const auto& label : findAll<GameLabel>(findAll<GetRewardPane>(stage.get()).at(0))) {
      if (label->text().find("<br>") == std::string::npos) continue;
      for (const auto& run : label->textField().layout().text().runs())
        sizes.insert(run.format.size);
    }
    PopUpManager::removeAll();
    settle();
    return sizes;
  };
  const auto shrunk = sizesOfTheLine(401);
  ASSERT_EQ(shrunk.size(), 1u);
  const auto whole = sizesOfTheLine(402);
  ASSERT_EQ(whole.size(), 1u);
  // One size alone would also hold if nothing shrank, so the long title must come out smaller than
  // the short one.
  EXPECT_LT(*shrunk.begin(), *whole.begin());
}

TEST_F(Achievements, TheBarMeasuresFromZeroTowardsTheNextBoxWhichOpensOnce) {
  // Box 4 asks for 400; boxes 1 to 3 are open.
  openWith({}, 300, 3);
  const auto box = layer()->box();
  EXPECT_EQ(box->achievementPointID(), 4);
  // 300 of 400, counted from zero. Measured from box 3, which asked for 300, the bar would be
  // empty.
  EXPECT_THAT(layer()->bar()->percent(), DoubleEq(0.75));
  EXPECT_TRUE(shows("300/400"));
  EXPECT_FALSE(box->canGetReward());
  // Short of the requirement, a tap shows what the box holds and sends nothing.
  tap(box);
  settle();
  EXPECT_EQ(findAll<ui::achievement::AchievemenetCangetProp>(stage.get()).size(), 1u);
  EXPECT_THAT(server.requests(), IsEmpty());
  PopUpManager::removeAll();

  // Reaches box 4's requirement exactly, which is enough to open it.
  server.push().AchievementsPointUpdated(400, 0);
  settle();
  EXPECT_TRUE(box->canGetReward());
  tap(box);
  // The second tap falls while the request is open and must not send another.
  tap(box);
  auto opening = server.take<request::OpenAchievementBox>();
  EXPECT_EQ(opening.id, 4);
  EXPECT_THAT(server.requests(), IsEmpty());
  opening.reply(0);
  settle();
  EXPECT_TRUE(shows("Health +40")) << "the box's bonus rises as it opens";
  // From the box that gave it, not from the window's middle over the list.
  const Rect line = findText("Health +40")->globalBounds();
  const Rect shut = box->globalBounds();
  // The line is centred on the box to within 1, its bottom no lower than the box's, and its top at
  // most 100 plus its own height above the box's top.
  EXPECT_NEAR(line.x + line.width / 2, shut.x + shut.width / 2, 1);
  EXPECT_LE(line.y + line.height, shut.y + shut.height);
  EXPECT_GE(line.y, shut.y - 100 - line.height);
  // Nothing dims the window over them while they rise.
  EXPECT_FALSE(PopUpManager::isCovered(*findText("Health +40")));
  EXPECT_EQ(player()->AchievementsBoxId, 4);
  EXPECT_EQ(player()->achievementProp().at(5), 10 + 20 + 30 + 40) << "box 4 counted once";
  EXPECT_EQ(box->achievementPointID(), 5);
  // The bar now measures towards box 5: 400 of 500.
  EXPECT_THAT(layer()->bar()->percent(), DoubleEq(0.8));
  EXPECT_TRUE(shows("400/500"));
}

// The bonus lists what the boxes opened so far add, the one just opened included, and before the
// first one says that there is none yet.
TEST_F(Achievements, TheBonusListsWhatTheOpenedBoxesAddOrSaysThatNoneIsOpen) {
  // 250 points cover boxes 1 and 2, which ask for 0 and 200, but not box 3 with its 300.
  openWith({}, 250);
  tap(Lang::AchievementPropAdd());
  settle();
  EXPECT_TRUE(shows(Lang::AchievementPropNone()));
  EXPECT_FALSE(shows("Health"));
  PopUpManager::removeAll();

  // Each answer moves the window on to the next box, so the same tap opens box 1 and then box 2.
  for (const int box : {1, 2}) {
    settle();
    tap(layer()->box());
    auto opening = server.take<request::OpenAchievementBox>();
    EXPECT_EQ(opening.id, box);
    opening.reply(0);
    settle();
    PopUpManager::removeAll();
  }
  settle();
  tap(Lang::AchievementPropAdd());
  settle();
  EXPECT_FALSE(shows(Lang::AchievementPropNone()));
  EXPECT_TRUE(shows("Health:"));
  // 10 from box 1 and 20 from box 2, added into one line for Health.
  EXPECT_TRUE(shows("+30")) << "boxes 1 and 2";
}

TEST_F(Achievements, PastTheLastBoxOrWithoutARequirementTheBarIsFullAndTheBoxShut) {
  openWith({}, 50);
  windows()->closeWindow();
  // Two ways to have no usable ratio: with five boxes open there is no next one, and with none
  // open box 1 asks for 0, so 50 of 0 must still give a full bar and not a division by zero.
  for (const auto& [boxesOpen, requirement] : {std::pair(5, "500"), std::pair(0, "0")}) {
    SCOPED_TRACE(boxesOpen);
    // Written straight to the player while the window is closed; the opening that follows reads it
    // afresh.
    player()->AchievementsBoxId = boxesOpen;
    windows()->open(WindowIds::WINDOW_ACHIEVEMENT_LAYER);
    settle();
    EXPECT_THAT(layer()->bar()->percent(), DoubleEq(1.0));
    if (boxesOpen == 5) {
      // No box is left to need points: the label holds no requirement, which read "50/500" under a
      // full bar.
      EXPECT_FALSE(shows(std::string("50/") + requirement));
      EXPECT_TRUE(shows(Lang::AchievementMax() + "\nPoints: 50"));
      EXPECT_FALSE(layer()->box()->canGetReward());
      tap(layer()->box());
      settle();
      // A tap on the box with none left explains that the end is reached and asks the server for
      // nothing.
      EXPECT_TRUE(shows(Lang::AchievementMax()));
      EXPECT_THAT(server.requests(), IsEmpty());
      PopUpManager::removeAll();
    } else {
      EXPECT_TRUE(shows(std::string("50/") + requirement));
    }
    windows()->closeWindow();
    settle();
  }
}

TEST_F(Achievements, TheRankingNumbersItsEntriesInTheOrderOfTheReply) {
  openWith({});
  tap(Lang::Climb_Rank());
  settle();
  const auto pane = findAll<ui::achievement::AchievementRankPane>(stage.get()).at(0);
  const auto entry = [](int id, std::string name, int score) {
    return record<ActivityRankDB>([&](ActivityRankDB& line) {
      line.Id = EntityId(id);
      line.Name = std::move(name);
      line.score = score;
    });
  };
  // Ann comes first with 10 and Bo last with 90, so ranking by score would swap them. The null
  // between them gets no cell but uses up rank 2, which leaves Bo with 3.
  server.take<request::RequestAchievementRank>().reply(
      0, {entry(1, "<b>Ann</b>", 10), nullptr, entry(2, "Bo", 90)});
  settle();
  std::vector<int> ranks;
  for (const auto& cell : findAll<ui::achievement::AchievementRankCell>(pane))
    ranks.push_back(cell->item()->Rank);
  EXPECT_THAT(ranks, ElementsAre(1, 3)) << "an absent entry keeps its place";
  // The tags in the name must appear as letters and not act as markup.
  EXPECT_TRUE(shows("<b>Ann</b>")) << "a name is shown as it is";
}

}  // namespace
}  // namespace pelor::test
