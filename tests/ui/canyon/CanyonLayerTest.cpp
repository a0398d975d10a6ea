/*
 * Tests the canyon board: a throw is sent, the answer names the square reached, and the window
 * plays the die, the walk and what waits on the square. `open()` writes the player record first
 * and then opens the window, which builds its state from that record. Tests answer the requests by
 * hand and advance the clock to look at a move at a chosen moment. A move's outcome belongs to the
 * record and must survive a window that goes away early. Fights end at a factory set by the
 * fixture, which notes the fight's number and returns an empty sprite.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/data/Enums.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/canyon/CanyonBg.h"
#include "ui/canyon/CanyonButtonCell.h"
#include "ui/canyon/CanyonLayer.h"
#include "ui/canyon/CanyonNode.h"
#include "ui/canyon/CanyonRandom.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/reels/EffectNumberImage.h"
#include "ui/toolkit/reels/RunNumber.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::canyon::CanyonButtonCell;
using ui::canyon::CanyonLayer;
using ui::canyon::CanyonNode;
using ui::canyon::CanyonRandom;

/// The fights that the window asked the formation for, and the last formation.
std::vector<int> fightsAsked;
// Weak, so that the test itself does not keep a formation alive. Like the list above it stands
// outside the fixture, because the factory lambda captures nothing.
Weak<DisplayObject> lastFormation;

class Canyon : public testing::Test, public TestUi {
 protected:
  Canyon() {
    WindowTable::provide<CanyonLayer>(WindowIds::WINDOW_CANYON);
    // The list outlives a single test, so each starts by emptying it.
    fightsAsked.clear();
    WindowManager::formationFactory =
        [](const Ref<EnterCombatBase>& request) -> Ref<DisplayObject> {
      EXPECT_EQ(request->combatType(), Enums::SceneType_Canyon);
      EXPECT_EQ(request->configType(), 0);
      fightsAsked.push_back(request->intArg());
      const auto formation = make<Sprite>();
      WayOut::keep(*formation, KeptBy::Fight);
      lastFormation = formation;
      return formation;
    };
  }
  // The factory is static, and would otherwise still be in place for tests that follow in the same
  // process.
  ~Canyon() override { WindowManager::formationFactory = nullptr; }

  // Logs in on the first call only, so a test can close the window and call this again with
  // another record. A `levelId` other than 0 is a fight still owed, which the opening starts at
  // once. Returns null when no window came up.
  Ref<CanyonLayer> open(std::vector<int> passed = {}, int gold = 100, int resetsUsed = 0,
                        int levelId = 0) {
    if (!player()) enter();
    const auto& record = player();
    // The record has to be complete before the window opens, since the avatar's place and the
    // pending fight are taken from it.
    record->CanyonPassLevel.clear();
    for (const int step : passed) record->CanyonPassLevel.push_back(step);
    record->Gold = gold;
    record->CanyonTimes = resetsUsed;
    record->CanyonLevelId = levelId;
    windows()->open(WindowIds::WINDOW_CANYON);
    settle();
    const auto found = findAll<CanyonLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  void throwDice(const Ref<CanyonLayer>& layer, int type) {
    tap(layer->diceButton(type)->button());
  }

  /// Plays a move out, with the limit of a minute.
  void playOut(const Ref<CanyonLayer>& layer) {
    // 600 steps of 0.1 seconds. Running into the limit raises no failure, so a caller that needs
    // the move finished has to check `isBusy()` itself.
    for (int i = 0; i < 600 && layer->isBusy(); ++i) advance(0.1);
  }

  static std::vector<std::string> clipsOf(const Ref<DisplayObject>& root) {
    std::vector<std::string> names;
    for (const auto& clip : findAll<MovieClip>(root)) names.push_back(clip->symName());
    return names;
  }

  // True only when all four are on, so a false result says that at least one is off. Die 2 is left
  // out because it has a rule of its own: on square 24 it is off even at rest.
  static bool controlsOn(const Ref<CanyonLayer>& layer) {
    return layer->resetButton()->isEnabled() && layer->diceButton(0)->isEnabled() &&
           layer->diceButton(1)->isEnabled() && layer->windowClose()->isEnabled();
  }

  static RecordList<ResourceDB> silver(int amount) {
    return {ResourceDB::create(Enums::eResourceType_Money, amount)};
  }

  // Unwraps the stored steps into plain numbers and keeps their order, so that tests can compare
  // the whole path.
  std::vector<int> passed() const {
    std::vector<int> steps;
    for (const auto& step : player()->CanyonPassLevel) steps.push_back(step.value());
    return steps;
  }
};

TEST_F(Canyon, AThrowPlaysItsDieWalksEverySquareAndOpensOnlyTheLast) {
  const auto layer = open();
  ASSERT_TRUE(layer);
  ASSERT_EQ(layer->nodes().size(), 25U);
  EXPECT_EQ(layer->avatar()->x(), CanyonLayer::StartX);

  throwDice(layer, 0);
  // The first throw has no answer yet, so this second tap must send nothing.
  throwDice(layer, 0);
  auto move = server.take<request::RequestCanyonMove>();
  EXPECT_EQ(move.type, 0);
  EXPECT_THAT(server.requests(), IsEmpty()) << "one throw at a time";
  EXPECT_FALSE(controlsOn(layer));
  // The answer gives the result, the square, the kind of event, the reward and a number. Kind 1
  // pays the reward as it is. Later tests use kind 3, where the number multiplies the reward, kind
  // 5, where it is a fight, and kind 6, a box followed by a fight.
  move.reply(0, 4, 1, silver(500), 0);
  advance(0.05);
  // The die shows the distance walked: from the start to square 4 is a throw of 4.
  EXPECT_THAT(clipsOf(layer), testing::Contains("s_4"));

  playOut(layer);
  EXPECT_FALSE(layer->isBusy());
  EXPECT_THAT(passed(), ElementsAre(4));
  // Squares count from 1 and `nodes()` from 0, so square 4 is at index 3.
  const auto& square4 = layer->nodes()[3];
  EXPECT_EQ(layer->avatar()->x(), square4->x());
  EXPECT_FALSE(square4->visible()) << "the avatar stands on it";
  EXPECT_EQ(square4->clip()->symName(), "box_" + std::to_string(square4->type()) + "_open");
  for (int i = 0; i < 3; ++i) {
    const auto& square = layer->nodes()[static_cast<std::size_t>(i)];
    // A monster square has no box, so the clip name built from the type does not apply to it.
    if (square->type() != CanyonNode::MonsterIcon) {
      EXPECT_EQ(square->clip()->symName(), "box_" + std::to_string(square->type()));
    }
  }
  EXPECT_TRUE(shows("You got: Silver ×500"));
  EXPECT_TRUE(controlsOn(layer));
}

TEST_F(Canyon, TheBalancesShowASquaresGoldOnlyOnceTheAvatarHasLanded) {
  const auto layer = open({}, 100);
  ASSERT_TRUE(layer);
  EXPECT_EQ(layer->goldLabel()->count(), 100);
  throwDice(layer, 0);
  // The square's gold comes with the throw's reply, before the die has rolled.
  server.push().GoldUpdated(150, 0);
  server.take<request::RequestCanyonMove>().reply(
      0, 3, 1, {ResourceDB::create(Enums::eResourceType_Gold, 50)}, 0);
  advance(0.5);
  // Makes sure that the move is still going on. Without it the next check could look at the label
  // after the landing.
  ASSERT_TRUE(layer->isBusy());
  EXPECT_EQ(layer->goldLabel()->count(), 100) << "while the die rolls and the avatar walks";
  playOut(layer);
  EXPECT_EQ(layer->goldLabel()->count(), 150);
}

TEST_F(Canyon, AThrowWhoseDieThePackLacksStillWalksAndPays) {
  // The dice go up to six: a throw of eight has no clip of its own.
  const auto layer = open({2});
  throwDice(layer, 0);
  // From square 2 to square 10 is a throw of 10 - 2 = 8.
  server.take<request::RequestCanyonMove>().reply(0, 10, 1, silver(300), 0);
  advance(0.05);
  EXPECT_TRUE(layer->isMoving()) << "it walks at once";
  playOut(layer);
  EXPECT_FALSE(layer->isBusy());
  EXPECT_THAT(passed(), ElementsAre(2, 10));
  EXPECT_EQ(layer->avatar()->x(), layer->nodes()[9]->x());
  EXPECT_TRUE(shows("You got: Silver ×300"));
  EXPECT_TRUE(controlsOn(layer));
}

TEST_F(Canyon, RepliesThatMoveNothingEndAtRestWithTheControlsOn) {
  struct Case {
    const char* what;
    int result;
    int step;
  };
  // The avatar stands on square 2. A refusal, the same square, a square behind it and one past the
  // 25th must all leave it there, even though the answer carries a reward.
  for (const Case& c : {Case{"refused", -1, 3}, Case{"no step", 0, 2}, Case{"behind", 0, 1},
                        Case{"past the end", 0, 30}}) {
    SCOPED_TRACE(c.what);
    const auto layer = open({2});
    throwDice(layer, 0);
    server.take<request::RequestCanyonMove>().reply(c.result, c.step, 1, silver(100), 0);
    advance(0.1);
    EXPECT_FALSE(layer->isBusy());
    EXPECT_TRUE(controlsOn(layer));
    EXPECT_THAT(passed(), ElementsAre(2));
    EXPECT_EQ(layer->avatar()->x(), layer->nodes()[1]->x());
    // The next case needs a window of its own, opened from a fresh record.
    layer->close();
    settle();
  }
}

TEST_F(Canyon, AMultipliedRewardRollsInAndIsToldMultiplied) {
  const auto layer = open();
  throwDice(layer, 0);
  // 500 silver with a multiple of 3, so the message at the end has to say 1500.
  server.take<request::RequestCanyonMove>().reply(0, 3, 3, silver(500), 3);
  Ref<CanyonRandom> reveal;
  // Waits up to 30 seconds for the reveal, which comes only after the die and the walk.
  for (int i = 0; i < 300 && !reveal; ++i) {
    advance(0.1);
    const auto found = findAll<CanyonRandom>(stage.get());
    if (!found.empty()) reveal = found.front();
  }
  ASSERT_TRUE(reveal);
  EXPECT_TRUE(layer->isBusy());
  // The reels cannot roll until their digits have arrived, which takes a moment after the reveal
  // appears.
  advance(0.1);
  const auto amount = reveal->amountReel();
  const auto times = reveal->multipleReel();
  // Reads a reel from left to right, taking from each column the entry in the middle, which is the
  // digit on show.
  const auto digits = [](const Ref<EffectNumberImage>& reel) {
    std::string shown;
    for (const auto& column : reel->columns()) shown += std::to_string(column->middleEntry());
    return shown;
  };
  ASSERT_TRUE(amount->isRuning());
  std::string amountShown;
  std::string timesShown;
  for (int i = 0; i < 600 && (amount->isRuning() || times->isRuning()); ++i) {
    stage.tap(reveal->globalBounds().center());
    EXPECT_TRUE(reveal->isOnStage()) << "a tap does not cut the roll short";
    // Read before the frame advances, because the reveal goes away after the roll. What remains
    // after the loop are the digits of the last frame in which a reel still ran.
    amountShown = digits(amount);
    timesShown = digits(times);
    stage.advanceFrames(1);
  }
  // The amount has four columns and the multiple two, so smaller numbers are filled up with zeros
  // in front.
  EXPECT_EQ(amountShown, "0500");
  EXPECT_EQ(timesShown, "03");
  settle();
  EXPECT_TRUE(findAll<CanyonRandom>(stage.get()).empty());
  EXPECT_TRUE(shows("You got: Silver ×1500"));
  EXPECT_FALSE(layer->isBusy());
}

TEST_F(Canyon, LargerAmountsGetColumnsEnoughAndEmptyRewardsNoReveal) {
  const auto layer = open();
  throwDice(layer, 0);
  server.take<request::RequestCanyonMove>().reply(0, 3, 3, silver(12000), 2);
  Ref<CanyonRandom> reveal;
  for (int i = 0; i < 300 && !reveal; ++i) {
    advance(0.1);
    const auto found = findAll<CanyonRandom>(stage.get());
    if (!found.empty()) reveal = found.front();
  }
  ASSERT_TRUE(reveal);
  advance(0.1);
  // 12000 has five digits, one more than the usual four columns hold.
  EXPECT_EQ(reveal->amountReel()->columns().size(), 5U);
  playOut(layer);
  EXPECT_TRUE(shows("You got: Silver ×24000"));

  throwDice(layer, 0);
  // Kind 3 with nothing to multiply: the move has to end without a reveal and give the controls
  // back.
  server.take<request::RequestCanyonMove>().reply(0, 5, 3, {}, 2);
  playOut(layer);
  EXPECT_TRUE(findAll<CanyonRandom>(stage.get()).empty());
  EXPECT_TRUE(controlsOn(layer));
}

TEST_F(Canyon, AMultipliedRevealWhoseReelsDoNotRollClosesOnATap) {
  enter();
  // Counts the calls, so that the second tap below can show that the callback does not run again.
  int closed = 0;
  const auto reveal = make<CanyonRandom>(3, 500, 3, Callback<void()>{screen, [&] { ++closed; }});
  windows()->popUp(reveal);
  // Its digits are still on their way: nothing rolls, and a tap ends it.
  ASSERT_FALSE(reveal->amountReel()->isRuning());
  stage.tap(reveal->globalBounds().center());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(reveal->isOnStage());
  stage.tap({400, 200});
  EXPECT_EQ(closed, 1);
}

TEST_F(Canyon, FightsOpenTheFormationOnceAndAMonsterOpensNoBox) {
  // The record owes fight 7. Opening the window asks for it and sets `CanyonLevelId` back to 0, so
  // that a later opening does not start it again.
  const auto layer = open({}, 100, 0, 7);
  EXPECT_THAT(fightsAsked, ElementsAre(7));
  EXPECT_EQ(player()->CanyonLevelId, 0);
  // The formation is taken away before the next throw, so that the board can be used again.
  windows()->removePopUp(lastFormation.lock(), true);
  settle();

  throwDice(layer, 0);
  server.take<request::RequestCanyonMove>().reply(0, 2, 5, {}, 45001);
  bool boxPlayed = false;
  for (int i = 0; i < 600 && layer->isBusy(); ++i) {
    advance(0.05);
    // A box clip is there for only part of the move, so it is looked for at every step and
    // remembered once seen.
    for (const auto& name : clipsOf(layer)) boxPlayed |= name.ends_with("_play");
  }
  EXPECT_FALSE(boxPlayed);
  EXPECT_THAT(fightsAsked, ElementsAre(7, 45001));
  windows()->removePopUp(lastFormation.lock(), true);
  settle();

  throwDice(layer, 0);
  // Kind 6 plays the box and then asks for the fight. `boxPlayed` was still false after the
  // monster, so this move is what sets it.
  server.take<request::RequestCanyonMove>().reply(0, 4, 6, {}, 45002);
  for (int i = 0; i < 600 && layer->isBusy(); ++i) {
    advance(0.05);
    for (const auto& name : clipsOf(layer)) boxPlayed |= name.ends_with("_play");
  }
  EXPECT_TRUE(boxPlayed);
  EXPECT_THAT(fightsAsked, ElementsAre(7, 45001, 45002));
}

TEST_F(Canyon, AResetIsConfirmedSentOnceAndRefusedWithoutResetsLeft) {
  auto layer = open({1, 3, 6});
  tap(layer->resetButton());
  // Two taps must still lead to a single request after one "OK".
  tap(layer->resetButton());
  tap("OK");
  auto reset = server.take<request::ResetCanyon>();
  EXPECT_FALSE(controlsOn(layer));
  tap(layer->resetButton());
  // While the reset waits for its answer, a tap on the button may not even bring up the question.
  EXPECT_FALSE(shows("OK")) << "no second reset while the first is out";
  EXPECT_THAT(server.requests(), IsEmpty());
  reset.reply(0);
  settle();
  EXPECT_THAT(passed(), IsEmpty());
  EXPECT_EQ(player()->CanyonTimes, 1);
  EXPECT_EQ(layer->avatar()->x(), CanyonLayer::StartX);
  EXPECT_TRUE(shows("1"));
  EXPECT_TRUE(controlsOn(layer));
  // The square under the avatar is hidden. Back at the start the avatar stands on none, so all of
  // them show.
  for (const auto& node : layer->nodes()) EXPECT_TRUE(node->visible());
  layer->close();
  settle();

  // With two resets used none is left. The player is told so after confirming, and nothing is
  // sent.
  layer = open({4}, 100, 2);
  tap(layer->resetButton());
  tap("OK");
  EXPECT_TRUE(shows("No resets left today."));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_THAT(passed(), ElementsAre(4));
}

TEST_F(Canyon, AtTheEndTheDiceAskForAResetAndTheCheapThrowStopsBeforeIt) {
  // On square 24 there is one step to the end, which dice 0 and 1 may still take but die 2 may
  // not.
  auto layer = open({24});
  EXPECT_FALSE(layer->diceButton(2)->isEnabled());
  EXPECT_TRUE(layer->diceButton(0)->isEnabled());
  layer->close();
  settle();

  // On the last square a throw leads nowhere, so it brings up the reset question instead of a
  // request.
  layer = open({25});
  throwDice(layer, 1);
  EXPECT_TRUE(shows("Start the canyon again from its first square? Every box closes again."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Canyon, AThrowThatCannotBePaidIsToldAndNotSent) {
  // Nine gold does not pay for die 1, yet die 2 goes through with the same purse.
  const auto layer = open({}, 9);
  throwDice(layer, 1);
  EXPECT_TRUE(shows("Not enough gold."));
  EXPECT_THAT(server.requests(), IsEmpty());
  throwDice(layer, 2);
  EXPECT_EQ(server.take<request::RequestCanyonMove>().type, 2);
}

TEST_F(Canyon, TheBoardFollowsTheAvatarWithinItsEdges) {
  for (const auto& [steps, boardX] :
       std::vector<std::pair<std::vector<int>, double>>{{{}, 0}, {{12}, -1}, {{25}, -1600}}) {
    const auto layer = open(steps);
    const double x = layer->avatar()->x();
    // -1 marks the case to be worked out: the board moves so that the avatar stands at 400, with
    // its fraction dropped. An avatar at 900.5 would give 400 - 900 = -500. The other two cases
    // meet the edges 0 and -1600.
    const double expected = boardX == -1 ? 400 - static_cast<int>(x) : boardX;
    EXPECT_EQ(layer->board()->x(), expected);
    EXPECT_LE(layer->board()->x(), 0);
    EXPECT_GE(layer->board()->x(), -1600);
    layer->close();
    settle();
  }
}

TEST_F(Canyon, AMoveWhoseWindowHasGoneStillWritesTheBoard) {
  const auto layer = open({2});
  throwDice(layer, 0);
  auto move = server.take<request::RequestCanyonMove>();
  layer->dispose();
  move.reply(0, 5, 6, {}, 45002);
  settle();
  EXPECT_THAT(passed(), ElementsAre(2, 5));
  // No window is there to start the fight, so it stays in the record for the next opening.
  EXPECT_EQ(player()->CanyonLevelId, 45002);
}

TEST_F(Canyon, AMoveCutShortByTheWindowsEndLeavesItsSquareAndFightToTheNextOpening) {
  struct Case {
    const char* when;
    // Tells whether the move has got to the moment at which the window is to be removed.
    std::function<bool(const Ref<CanyonLayer>&)> reached;
  };
  const auto showing = [](const Ref<CanyonLayer>& layer, std::string_view suffix) {
    return std::ranges::any_of(clipsOf(layer),
                               [&](const std::string& name) { return name.ends_with(suffix); });
  };
  for (const Case& c : {
           Case{"the die rolls", [&](const auto& layer) { return showing(layer, "s_2"); }},
           Case{"the avatar walks",
                [&](const auto& layer) { return layer->isMoving() && !showing(layer, "s_2"); }},
           Case{"the box opens", [&](const auto& layer) { return showing(layer, "_play"); }},
       }) {
    SCOPED_TRACE(c.when);
    // This also writes 0 over the fight that the round before left in the record. Otherwise the
    // opening would start it, and `fightsAsked` would not stay empty.
    const auto layer = open({2});
    throwDice(layer, 0);
    server.take<request::RequestCanyonMove>().reply(0, 4, 6, {}, 45002);
    // Small steps of 0.02 seconds, so that a short phase is not jumped over.
    for (int i = 0; i < 600 && !c.reached(layer); ++i) advance(0.02);
    ASSERT_TRUE(c.reached(layer));
    layer->dispose();
    settle();
    EXPECT_THAT(passed(), ElementsAre(2, 4));
    EXPECT_EQ(player()->CanyonLevelId, 45002);
    EXPECT_THAT(fightsAsked, IsEmpty());
  }
}

/// How a move or a reset can come to nothing.
enum class Undone { RefusedReset, FailedReset, FailedMove };

// Adds the parameter to the fixture, so that one test body runs once for each way of failing.
class CanyonUndone : public Canyon, public testing::WithParamInterface<Undone> {};

TEST_P(CanyonUndone, GivesTheControlsBackAndLeavesTheBoardAsItWas) {
  const auto layer = open({2});
  if (GetParam() == Undone::FailedMove) {
    throwDice(layer, 0);
    // Takes the request and leaves it unanswered, so that closing the server is what makes it
    // fail.
    server.take<request::RequestCanyonMove>();
    EXPECT_FALSE(controlsOn(layer));
    server.close();
  } else {
    tap(layer->resetButton());
    tap("OK");
    auto reset = server.take<request::ResetCanyon>();
    EXPECT_FALSE(controlsOn(layer));
    if (GetParam() == Undone::RefusedReset) {
      reset.reply(-1);
    } else {
      server.close();
    }
  }
  settle();
  EXPECT_FALSE(layer->isBusy());
  EXPECT_TRUE(controlsOn(layer));
  EXPECT_THAT(passed(), ElementsAre(2));
  // A reset counts as used only when it is accepted.
  EXPECT_EQ(player()->CanyonTimes, 0);
  EXPECT_EQ(layer->avatar()->x(), layer->nodes()[1]->x());
}

INSTANTIATE_TEST_SUITE_P(Canyon, CanyonUndone,
                         testing::Values(Undone::RefusedReset, Undone::FailedReset,
                                         Undone::FailedMove),
                         [](const testing::TestParamInfo<Undone>& info) {
                           // The names appear in the test output and have to differ from each
                           // other. `default` stands for the last value, so that every path
                           // returns a name.
                           switch (info.param) {
                             case Undone::RefusedReset:
                               return "RefusedReset";
                             case Undone::FailedReset:
                               return "FailedReset";
                             default:
                               return "FailedMove";
                           }
                         });

}  // namespace
}  // namespace pelor::test
