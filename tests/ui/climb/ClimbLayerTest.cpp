/*
 * Drives the tower window from outside: a test enters a player, opens ClimbLayer, answers its info
 * request by hand and then taps, lets time pass and reads what is shown. Levels come five to a
 * floor, and the last level passed decides the floor, the monsters left and the avatar's place.
 * The fights asked for end up in a static list in place of a real formation window. A floor's
 * reward waits in the level manager and has to be put there before the window opens, because its
 * show holds the monsters back.
 */
#include <algorithm>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/render/Bitmap.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/content/SampleStorage.h"
#include "tests/support/ui/TestUi.h"
#include "ui/climb/ClimbFlyIconEffect.h"
#include "ui/climb/ClimbLayer.h"
#include "ui/climb/ClimbMonster.h"
#include "ui/formation/BurningFormationLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/popups/ConfirmDialog.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/FlyIcon.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using ui::climb::ClimbFlyIconEffect;
using ui::climb::ClimbLayer;
using ui::climb::ClimbMonster;

/// The sample world, but for one asset.
class LackingStorage : public SampleStorage {
 public:
  explicit LackingStorage(std::string lacking) : lacking_(std::move(lacking)) {}
  // Every other name is passed on to the sample storage, so exactly one asset is missing and the
  // rest of the world loads as usual.
  bool resExists(const std::string& name) const override {
    return name != lacking_ && SampleStorage::resExists(name);
  }

 private:
  std::string lacking_;
};

// Runs the tower on a test stage. The usual order is enterWith, then pending if a reward is due,
// then open, since the window reads the player and the waiting reward.
class Climb : public testing::Test, public TestUi {
 protected:
  Climb() {
    WindowTable::provide<ClimbLayer>(WindowIds::WINDOW_CLIMBLAYER);
    // The list is static and outlives a test, so requests from an earlier one would otherwise be
    // counted here.
    formations.clear();
    // Notes each fight request and still returns a real layer, so that the window manager has
    // something to show.
    WindowManager::formationFactory = [](const Ref<EnterCombatBase>& request) {
      formations.push_back(request);
      return Ref<DisplayObject>(make<ui::formation::BurningFormationLayer>(request));
    };
  }
  // The factory is static too; left in place, it would go on recording fights for tests that use
  // another fixture.
  ~Climb() override { WindowManager::formationFactory = nullptr; }

  void enterWith(int best, int gold = 100) {
    const auto player = newPlayer();
    player->ClimbLevelTotalSerial = best;
    player->Gold = gold;
    enter(player);
  }

  /// Opens the tower, and answers its info with the last level passed.
  Ref<ClimbLayer> open(std::optional<int> passed) {
    windows()->open(WindowIds::WINDOW_CLIMBLAYER);
    settle();
    // Without a value the info request stays queued, so a test can act before the climb is known
    // and call answerInfo later.
    if (passed) answerInfo(*passed);
    const auto found = findAll<ClimbLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  void answerInfo(int passed) {
    // Takes the request off the queue, so the window must have asked before each call. That is why
    // tests can answer a second time after a sweep.
    server.take<request::RequestClimbInfo>().reply(passed, {}, nullptr, nullptr);
    settle();
  }

  static std::vector<int> levelsShown(const Ref<ClimbLayer>& layer) {
    std::vector<int> levels;
    for (const auto& monster : layer->monsters()) levels.push_back(monster->level());
    return levels;
  }

  /// A point on the monster's body, above its feet.
  static Point body(const Ref<ClimbMonster>& monster) { return monster->localToGlobal({0, -40}); }

  // Reads the position from the unit's data. The figure on the stage has a position of its own,
  // which the sweep test compares separately.
  static Point avatarAt(const Ref<ClimbLayer>& layer) {
    return layer->avatarData()->moveMgr()->position();
  }

  /// The reward of a floor's last fight, as the director keeps it.
  static void pending(int count) {
    RecordList<ResourceDB> rewards;
    // The amounts differ, so that entries can be told apart: a count of 2 gives 100 and 101.
    for (int i = 0; i < count; ++i) rewards.push_back(ResourceDB::create(1, 100 + i));
    Global::normalMgr()->setClimbGlobReward(rewards);
  }

  /// The fights that the formation would have been opened for.
  static inline std::vector<Ref<EnterCombatBase>> formations;
};

TEST_F(Climb, TheFloorShowsTheMonstersOfTheLevelsLeftWithTheAvatarOnTheLastPlacePassed) {
  struct Case {
    int passed;
    std::vector<int> levels;
    int place;
  };
  enterWith(0);
  // The place is the number of levels passed on the current floor. After level 7 that is 7 % 5 =
  // 2, with 8 to 10 left; after level 5 a new floor begins, so the place is 0 and all five
  // monsters stand.
  for (const auto& c :
       {Case{0, {1, 2, 3, 4, 5}, 0}, Case{7, {8, 9, 10}, 2}, Case{5, {6, 7, 8, 9, 10}, 0}}) {
    const auto layer = open(c.passed);
    ASSERT_TRUE(layer);
    EXPECT_EQ(levelsShown(layer), c.levels) << c.passed;
    // After level 7 this is 7 / 5 + 1 = 2. Level 5 gives 2 as well, because a finished floor
    // already shows the next one.
    EXPECT_EQ(layer->floorNumber()->num(), c.passed / 5 + 1);
    EXPECT_EQ(avatarAt(layer), ClimbLayer::StandPoints[c.place]) << c.passed;
    // Each monster stands on the place of its level, named once, and only the next has the arrow.
    for (const auto& monster : layer->monsters()) {
      EXPECT_EQ(findAll<GameLabel>(monster).size(), 1u) << monster->level();
      // Places count from 1 within a floor: level 8 has (8 - 1) % 5 + 1 = 3, and level 10 has 5
      // rather than 0.
      EXPECT_EQ(monster->index(), (monster->level() - 1) % 5 + 1);
      EXPECT_EQ(monster->isCurrentCombatMonster(), monster->level() == c.passed + 1);
    }
    EXPECT_FALSE(layer->sweepButton()) << "never passed";
    layer->close();
    settle();
  }
}

// "Floor 10" reads as two words whatever figure the number begins with: the gap between the name's
// last letter and the first figure, measured in the columns that their light fill covers, stays
// that of "Floor 2".
TEST_F(Climb, TheFloorsNumberStandsAWordsSpaceAfterItsName) {
  enterWith(45);
  std::vector<int> gaps;
  double pixels = 1;
  // These give floors 2, 1 and 10, so the number begins with a wide figure in one case and a
  // narrow one in the others.
  for (const int passed : {5, 0, 45}) {
    const auto layer = open(passed);
    ASSERT_TRUE(layer);
    advance(0.5);
    const Bitmap shown = stage.picture();
    // The picture's pixels to a unit of the stage, which is 450 high.
    pixels = shown.height() / 450.0;
    const Rect number = layer->floorNumber()->globalBounds();
    // Tells whether a column of the picture has a light pixel within the height of the number.
    // Both scans below use the same rows, so the name and the figure are measured alike.
    const auto holdsFill = [&](int x) {
      for (int y = static_cast<int>(number.y * pixels);
           y < static_cast<int>(number.bottom() * pixels); ++y) {
        const Rgba pixel = shown.pixel(x, y);
        if (pixel.red > 140 && pixel.green > 90) return true;
      }
      return false;
    };
    // The name ends before the number's place begins; its first figure lies within it.
    const int start = static_cast<int>(number.x * pixels);
    // Walks left from the edge of the number to the last lit column of the name. The test against
    // 0 ends the walk if nothing is lit.
    int nameEnd = start;
    while (nameEnd > 0 && !holdsFill(nameEnd)) --nameEnd;
    // Walks right to the first lit column of the figure, which may lie inside the bounds because a
    // narrow figure need not fill its cell.
    int figure = start;
    while (figure < shown.width() && !holdsFill(figure)) ++figure;
    gaps.push_back(figure - nameEnd);
    layer->close();
    settle();
  }
  // Floor 2, Floor 1 and Floor 10, each a word's space, within two units of the stage of one
  // another.
  const auto [least, most] = std::ranges::minmax(gaps);
  // The limits are in stage units, scaled to the picture. At 900 pixels high there are 2 pixels to
  // a unit, so the gap must be at least 8 columns and the three may differ by 4 at most.
  EXPECT_GE(least, 4 * pixels) << fmt::format("{}", fmt::join(gaps, " "));
  EXPECT_LE(most - least, 2 * pixels) << fmt::format("{}", fmt::join(gaps, " "));
}

TEST_F(Climb, OnlyTheNextMonsterIsFoughtOnceTheAvatarHasWalkedToIt) {
  enterWith(0);
  const auto layer = open(0);
  // The second monster is level 2, while level 1 is still to be passed, so the tap brings the
  // message and no walk.
  tap(body(layer->monsters()[1]));
  EXPECT_TRUE(shows(Lang::Climb_Error()));
  EXPECT_THAT(formations, IsEmpty());

  tap(body(layer->monsters()[0]));
  // The fight is asked for at the end of the walk and not on the tap, so the list must still be
  // empty here.
  EXPECT_THAT(formations, IsEmpty()) << "still walking";
  advance(3);
  EXPECT_EQ(avatarAt(layer), ClimbLayer::StandPoints[1]);
  ASSERT_EQ(formations.size(), 1u);
  EXPECT_EQ(formations[0]->combatType(), Enums::SceneType_Cilmb);
  EXPECT_EQ(formations[0]->level(), 1);
}

TEST_F(Climb, TheNameAndTheMarkOverAMonsterAreTappedAsTheMonster) {
  enterWith(0);
  const auto layer = open(0);
  // The label belongs to level 2, so a tap that reaches its monster gives the same refusal as a
  // tap on the body.
  tap(findText(Common::Substitute(Lang::Climb_LevelName(), 2)));
  EXPECT_TRUE(shows(Lang::Climb_Error()));

  const auto& next = layer->monsters()[0];
  ASSERT_TRUE(next->mark());
  EXPECT_FALSE(layer->monsters()[1]->mark());
  tap(next->mark());
  advance(3);
  ASSERT_EQ(formations.size(), 1u);
  EXPECT_EQ(formations[0]->level(), 1);
}

TEST_F(Climb, NoButtonCoversTheMarkOverTheNextLevelOnAWideScreen) {
  enterWith(0);
  // The first monster left is always the next to fight, so passing 0 to 4 levels takes its mark
  // over each of the five places in turn.
  for (int passed = 0; passed < 5; ++passed) {
    const auto layer = open(passed);
    const Rect mark = layer->monsters().front()->mark()->globalBounds();
    for (const auto& button : findAll<GameButton>(layer)) {
      EXPECT_TRUE(button->globalBounds().intersection(mark).isEmpty()) << "after level " << passed;
    }
    windows()->closeWindow();
    settle();
  }
}

TEST_F(Climb, ASweepIsSentOnceAndItsOutcomeLeadsToTheNextFloor) {
  enterWith(10);
  server.push().UpdateOneBagItem(ItemDB::Item(Enums::ITEMID_SWEEP, 2), 0);
  const auto layer = open(7);
  ASSERT_TRUE(layer->sweepButton());
  tap(layer->sweepButton());
  tap(layer->sweepButton());
  const auto sweep = server.take<request::SweepClimbLevel>();
  // The sweep starts at the level after the last one passed, 7 + 1.
  EXPECT_EQ(sweep.serial, 8);
  EXPECT_THAT(server.requests(), IsEmpty()) << "one sweep at a time";

  RecordList<SweepResource> runs(3);
  // The reply carries one run for each level swept: 8, 9 and 10.
  for (auto& run : runs) run = make<SweepResource>();
  sweep.reply(0, runs, {ResourceDB::create(2, 30)});
  settle();
  ASSERT_EQ(findAll<OnHookPane>(stage.get()).size(), 1u);
  // Once the outcome has been put away, a fresh info request is waiting. Its answer of 10 opens
  // floor 3, which holds levels 11 to 15.
  PopUpManager::removePopUp(findAll<OnHookPane>(stage.get()).front());
  settle();
  answerInfo(10);
  EXPECT_THAT(levelsShown(layer), ElementsAre(11, 12, 13, 14, 15));
  // The figure stands where its unit was placed, at the new floor's start, not on the place of
  // level 7, where it stood before the sweep.
  EXPECT_EQ(avatarAt(layer), ClimbLayer::StandPoints[0]);
  ASSERT_TRUE(layer->avatar());
  EXPECT_EQ(layer->avatar()->position(), ClimbLayer::StandPoints[0]);
}

TEST_F(Climb, WithoutTicketsTheSweepAsksForGoldAndARefusalRedraws) {
  enterWith(10);
  const auto layer = open(7);
  tap(layer->sweepButton());
  // The best climb is 10 and level 7 is passed, so three levels are left to sweep and the question
  // names 3.
  EXPECT_TRUE(shows(Common::Substitute(Lang::SweptNumNotEnoughCostGold(), 3)));
  // Tapped again while the question is open. After the OK there must still be just one request.
  tap(layer->sweepButton());
  tap("OK");
  const auto sweep = server.take<request::SweepClimbLevel>();
  EXPECT_THAT(server.requests(), IsEmpty());
  // A result other than 0 is a refusal: no outcome pane opens, and the window asks for its info
  // again so that it shows the server's state.
  sweep.reply(3, {}, {});
  settle();
  EXPECT_THAT(findAll<OnHookPane>(stage.get()), IsEmpty());
  answerInfo(7);
  EXPECT_THAT(levelsShown(layer), ElementsAre(8, 9, 10));
}

TEST_F(Climb, NoSweepIsSentWhileTheAvatarWalksToItsFight) {
  enterWith(10);
  server.push().UpdateOneBagItem(ItemDB::Item(Enums::ITEMID_SWEEP, 2), 0);
  const auto layer = open(7);
  tap(body(layer->monsters()[0]));
  // The walk to level 8 has begun, so this tap must send nothing. The walk itself goes on and
  // still ends in its fight.
  tap(layer->sweepButton());
  EXPECT_THAT(server.requests(), IsEmpty());
  advance(3);
  ASSERT_EQ(formations.size(), 1u);
  EXPECT_EQ(formations[0]->level(), 8);
}

TEST_F(Climb, AGoldConfirmTakenAwayUnansweredLetsTheSweepAskAgain) {
  enterWith(10);
  const auto layer = open(7);
  tap(layer->sweepButton());
  auto dialogs = findAll<ConfirmPopupPane>(stage.get());
  ASSERT_EQ(dialogs.size(), 1u);
  // Takes the dialog away without pressing anything in it. The layer must not go on waiting for an
  // answer, or the next tap on the sweep would do nothing.
  PopUpManager::removePopUp(dialogs.front());
  settle();
  tap(layer->sweepButton());
  EXPECT_TRUE(shows(Common::Substitute(Lang::SweptNumNotEnoughCostGold(), 3)));
  tap("OK");
  EXPECT_EQ(server.take<request::SweepClimbLevel>().serial, 8);
}

TEST_F(Climb, AFloorRewardFliesInBeforeTheNextFloorAppears) {
  enterWith(5);
  pending(7);
  const auto layer = open(5);
  EXPECT_THAT(levelsShown(layer), IsEmpty()) << "the reward comes first";
  const auto box = layer->rewardBox();
  ASSERT_TRUE(box->isShowing());
  advance(8);
  ASSERT_TRUE(box->collectButton());
  EXPECT_EQ(box->resourceInfo().size(), 7u);
  // The show has taken the entries, yet the list itself is still there, empty. It becomes null
  // only when the reward is collected, as checked below.
  EXPECT_TRUE(Global::normalMgr()->climbGlobReward()->empty());
  // Two rows, of five and two.
  const auto icons = findAll<FlyIcon>(box);
  ASSERT_EQ(icons.size(), 7u);
  // The fifth icon closes the first row; the sixth starts the second row, 100 lower and under the
  // first.
  EXPECT_EQ(icons[4]->y(), icons[0]->y());
  EXPECT_EQ(icons[5]->y(), icons[0]->y() + 100);
  EXPECT_EQ(icons[5]->x(), icons[0]->x());

  tap(box->collectButton());
  EXPECT_THAT(levelsShown(layer), ElementsAre(6, 7, 8, 9, 10));
  EXPECT_FALSE(Global::normalMgr()->climbGlobReward());
  EXPECT_FALSE(box->isShowing());
}

TEST_F(Climb, AShowWithoutItsBoxArtStillReachesItsButtonAndTheMonsters) {
  // The storage is replaced before the player enters and the window opens, so the box is built
  // without its art.
  Res::init(make<LackingStorage>("ui/expedition"));
  const ExpectedFaults missing("ui/expedition");
  enterWith(5);
  pending(2);
  const auto layer = open(5);
  advance(8);
  ASSERT_TRUE(layer->rewardBox()->collectButton());
  EXPECT_EQ(layer->rewardBox()->resourceInfo().size(), 2u);
  tap(layer->rewardBox()->collectButton());
  EXPECT_THAT(levelsShown(layer), ElementsAre(6, 7, 8, 9, 10));
}

TEST_F(Climb, EmptyEntriesOfTheRewardListAreSkippedAndTheRestShown) {
  enterWith(5);
  Global::normalMgr()->setClimbGlobReward(RecordList<ResourceDB>{
      ResourceDB::create(1, 100), nullptr, ResourceDB::create(1, 101), nullptr});
  const auto layer = open(5);
  advance(8);
  const auto box = layer->rewardBox();
  ASSERT_TRUE(box->collectButton());
  // The null entries are dropped and not kept as gaps, so the amount 101 moves from index 2 to
  // index 1.
  ASSERT_EQ(box->resourceInfo().size(), 2u);
  EXPECT_EQ(box->resourceInfo()[1]->Num, 101);
  // Laid out as a row of two: the first cell at (800 - 72 * 2 - 48) / 2 + 40.
  const auto icons = findAll<FlyIcon>(box);
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->x(), 344);
  // The next cell lies one icon and one gap further on: 344 + 72 + 48 = 464.
  EXPECT_EQ(icons[1]->x(), 464);
}

TEST_F(Climb, AShowThatLeftTheScreenOffersItsButtonWhenItComesBack) {
  enterWith(5);
  pending(5);
  const auto layer = open(5);
  const auto box = layer->rewardBox();
  // Until the first icon is in flight.
  for (int i = 0; i < 100 && findAll<FlyIcon>(box).empty(); ++i) advance(0.1);
  ASSERT_FALSE(findAll<FlyIcon>(box).empty());
  // Leaves the stage in the middle of the show. The reward must stay collectable after the return,
  // because the monsters wait for it.
  PopUpManager::removePopUp(box, false);
  advance(3);
  PopUpManager::addPopUp(box, {.isModal = false, .isCentered = false});
  advance(3);
  ASSERT_TRUE(box->collectButton());
  tap(box->collectButton());
  EXPECT_THAT(levelsShown(layer), ElementsAre(6, 7, 8, 9, 10));
  EXPECT_FALSE(box->isShowing());
}

TEST_F(Climb, ARewardListThatAShowEmptiedIsNone) {
  enterWith(5);
  Global::normalMgr()->setClimbGlobReward(RecordList<ResourceDB>{ResourceDB::create(1, 100)});
  // An emptied list must count as no reward. Were it shown, the monsters would be held back for a
  // box with nothing in it.
  Global::normalMgr()->takeClimbGlobReward();
  const auto layer = open(5);
  EXPECT_FALSE(layer->rewardBox()->isShowing());
  EXPECT_THAT(levelsShown(layer), ElementsAre(6, 7, 8, 9, 10));
}

TEST_F(Climb, ARewardCollectedBeforeTheClimbIsKnownLetsItsMonstersShowWhenItIs) {
  enterWith(5);
  pending(1);
  // The info stays unanswered while the reward is shown and collected. The layer has no levels to
  // draw at the tap, so the monsters have to come with the later answer.
  const auto layer = open(std::nullopt);
  advance(8);
  tap(layer->rewardBox()->collectButton());
  answerInfo(5);
  EXPECT_THAT(levelsShown(layer), ElementsAre(6, 7, 8, 9, 10));
}

TEST_F(Climb, AClimbedTowerShowsNoMonstersAndLosesItsBoxOnceTheRewardIsTaken) {
  // Level 50 is the last of the tower, so there is no next floor to show.
  enterWith(50);
  pending(2);
  const auto layer = open(50);
  EXPECT_TRUE(layer->isFinishedShown());
  EXPECT_THAT(levelsShown(layer), IsEmpty());
  EXPECT_FALSE(layer->sweepButton());
  EXPECT_EQ(avatarAt(layer), Point(400, ClimbLayer::FinishedY));
  // Copied, so that the box can still be asked about after the layer has let go of its own
  // reference.
  const auto box = layer->rewardBox();
  ASSERT_TRUE(box);
  advance(8);
  tap(box->collectButton());
  EXPECT_FALSE(layer->rewardBox());
  EXPECT_FALSE(PopUpManager::isPopUp(box));
}

}  // namespace
}  // namespace pelor::test
