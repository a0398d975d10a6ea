#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include <gmock/gmock.h>

#include "engine/base/Trace.h"
#include "engine/controls/button/Button.h"
#include "engine/display/Quad.h"
#include "engine/runtime/EventLoop.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Random.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/SweepResource.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/monkey/Monkey.h"
#include "tests/support/monkey/Watchdog.h"
#include "tests/support/monkey/WayOut.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Fights.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/combat/SettingsPane.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/guide/DramaLayer.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/popups/ServerReconnection.h"
#include "ui/toolkit/rewards/OnHookPane.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowManager.h"

// The monkey's own checks, each against a fault planted where it must find it.

namespace pelor::test {
namespace {

using sandbox::Visit;
using testing::HasSubstr;
namespace request = sandbox::request;

class MonkeyDriver : public testing::Test, public Journey {};

TEST_F(MonkeyDriver, TakesAsAWayOutOnlyWhatIsShownAndSeesEveryWindowOnTheStage) {
  enterAsVeteran();
  wait(1);
  ASSERT_EQ(whereabouts(*this), Whereabouts::Home) << describeScreen(*this);

  // A story dialogue leads the player on, unless something covers it.
  const auto talk = stage->add<ui::guide::DramaLayer>(10002, Callback<void()>());
  EXPECT_EQ(whereabouts(*this), Whereabouts::Led);
  const auto cover = stage->add<Quad>(stage->width(), stage->height());
  EXPECT_NE(whereabouts(*this), Whereabouts::Led);
  cover->removeFromParent();
  talk->setVisible(false);
  EXPECT_NE(whereabouts(*this), Whereabouts::Led);
  talk->removeFromParent();

  // A window shown while the window manager believes there is none.
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  waitUntil([&] { return !findAll<GameWindows>(stage.get()).empty(); });
  WindowManager::isOen = false;
  EXPECT_EQ(whereabouts(*this), Whereabouts::Elsewhere);
  EXPECT_THAT(describeScreen(*this), HasSubstr("window"));
}

TEST_F(MonkeyDriver, FindsEveryWindowAndModalPopUpThatHasNoWayOut) {
  enterAsVeteran();
  wait(1);
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  waitUntil([&] { return !findAll<GameWindows>(stage.get()).empty(); });
  EXPECT_FALSE(screenWithoutWayOut(*this));

  // A close button lost, or held back by a window that names nothing that keeps the player.
  const auto window = findAll<GameWindows>(stage.get()).front();
  window->windowClose()->setVisible(false);
  EXPECT_THAT(screenWithoutWayOut(*this).value_or(""), HasSubstr("the window"));
  window->setCloseButtonVisible(false);
  EXPECT_THAT(screenWithoutWayOut(*this).value_or(""), HasSubstr("the window"));
  window->setCloseButtonVisible(true);
  EXPECT_FALSE(screenWithoutWayOut(*this));

  // The stack traces a modal pop-up with nothing to close it as soon as it is shown.
  {
    const ExpectedFaults faults("has no way out");
    Global::windowMgr()->popUp(make<Quad>(100, 100));
    wait(0.1);
  }
  EXPECT_THAT(screenWithoutWayOut(*this).value_or(""), HasSubstr("the pop-up"));
}

TEST_F(MonkeyDriver, TakesTheLoginAndTheHallAsHomeOnlyWhileATapReachesTheirButtons) {
  // A cover left over them, as a fight's loading cover once was, holds the player there.
  const auto isHomeUntilCovered = [&] {
    ASSERT_EQ(whereabouts(*this), Whereabouts::Home) << describeScreen(*this);
    const auto cover = stage->add<Quad>(stage->width(), stage->height());
    EXPECT_EQ(whereabouts(*this), Whereabouts::Elsewhere);
    cover->removeFromParent();
    EXPECT_EQ(whereabouts(*this), Whereabouts::Home);
  };
  reachLogin();
  isHomeUntilCovered();
  enterAsVeteran();
  wait(1);
  isHomeUntilCovered();
}

TEST_F(MonkeyDriver, ScrollsAClosingControlThatALongListHoldsOutOfViewBackIntoView) {
  enterAsVeteran();
  wait(1);
  // A long sweep, read back to its first run once OK has come: OK lies below the pane.
  RecordList<SweepResource> runs;
  for (int i = 0; i < 3; ++i) {
    runs.push_back(make<SweepResource>());
    runs.back()->exp = 30;
  }
  int closed = 0;
  Global::windowMgr()->popUp(make<OnHookPane>(
      runs, RecordList<ResourceDB>{}, StrongCallback<void()>{stage.get(), [&] { ++closed; }}));
  wait(4);
  stage.drag({400, 40}, {400, 440});
  wait(1);
  ASSERT_GT(findText(Lang::OK())->globalBounds().y, stage->height());

  EXPECT_THAT(stepBack(*this).value_or(""), HasSubstr("a drag towards"));
  for (int step = 0; step < 4 && closed == 0; ++step) {
    stepBack(*this);
    wait(1);
  }
  EXPECT_EQ(closed, 1);
}

TEST_F(MonkeyDriver, TakesTheSupportOfTheReconnectBoxAsTheWayBack) {
  enterAsVeteran();
  ServerReconnection::reconnectionTimes = 5;
  sandbox.game->dropConnections();
  waitFor(Lang::ServiceClients());
  // The support's topics close first; the box stays.
  EXPECT_THAT(stepBack(*this).value_or(""), HasSubstr("close"));
  wait(1);
  EXPECT_THAT(stepBack(*this).value_or(""), HasSubstr(Lang::ServiceClients()));
  waitForGame();
}

TEST_F(MonkeyDriver, LeavesAPausedFightByThePausePanesExitAndNotByItsResume) {
  enterAsVeteran();
  wait(1);
  // A daily trial: leaving it reopens the trials, whose close leads home.
  Global::sceneMgr()->get_combat(make<EnterCombatBase>(Enums::SceneType_Exp, 31001, Value{1}));
  const auto fightControls = [&] {
    const auto found = findAll<ui::combat::CombatUILayer>(stage.get());
    return found.empty() ? nullptr : found.back();
  };
  waitUntil([&] { return fightControls() && fightControls()->pauseButton(); });
  wait(2);
  stage.tap(fightControls()->pauseButton());
  waitUntil([&] { return !findAll<ui::combat::SettingsPane>(stage.get()).empty(); });

  // The pane marks its resume as its way out, but that only starts the fight again.
  EXPECT_THAT(stepBack(*this).value_or(""), HasSubstr("combat/exit"));
  for (int step = 0; step < 20 && whereabouts(*this) != Whereabouts::Home; ++step) {
    wait(1);
    if (whereabouts(*this) != Whereabouts::Home) stepBack(*this);
  }
  EXPECT_EQ(whereabouts(*this), Whereabouts::Home) << describeScreen(*this);
}

TEST_F(MonkeyDriver, GoesOnToAFightsNextWaveWhenItIsAllThatTheFightOffers) {
  enterAsVeteran();
  wait(1);
  // The canyon's ambush of two waves, whose fight has no pause, fought without auto-cast, which
  // would go on by itself.
  constexpr int ambush = 45002;
  sandbox.game->visit().player().CanyonLevelId = ambush;
  Global::windowMgr()->popUpFormation(
      make<EnterCombatBase>(Enums::SceneType_Canyon, 0, Value(ambush)));
  waitUntil([&] { return !findAll<ui::formation::FormationLayer>(stage.get()).empty(); });
  wait(1);
  const auto formation = findAll<ui::formation::FormationLayer>(stage.get()).back();
  const auto heroes = findAll<ui::formation::RoleIconCell>(formation);
  for (std::size_t i = 0; i < 5; ++i) tap(heroes.at(i));
  tap(formation->startButton());
  const auto scene = [] { return refCast<CombatScene>(Global::sceneMgr()->combatScene()); };
  for (int second = 0; second < 120; ++second) {
    const auto battle = scene();
    if (battle && battle->passButton() && battle->passButton()->isOnStage()) break;
    wait(1);
  }
  ASSERT_TRUE(scene() && scene()->passButton() && scene()->passButton()->isOnStage());
  EXPECT_EQ(Global::sceneMgr()->CombatPassId(), 1);
  EXPECT_THAT(stepBack(*this).value_or(""), HasSubstr("next wave"));
  wait(1);
  EXPECT_EQ(Global::sceneMgr()->CombatPassId(), 2);
}

TEST_F(MonkeyDriver, LeavesALineUpThatHasNoCloseByItsFight) {
  enterAsVeteran();
  wait(1);
  // The canyon's line-up, over the hall, with one hero in it, offers only its start, and then asks
  // whether to fight with fewer.
  Global::windowMgr()->popUpFormation(
      make<EnterCombatBase>(Enums::SceneType_Canyon, 0, Value(sandbox::firstCampaignLevel())));
  waitUntil([&] { return !findAll<ui::formation::FormationLayer>(stage.get()).empty(); });
  wait(1);
  const auto formation = findAll<ui::formation::FormationLayer>(stage.get()).back();
  tap(findAll<ui::formation::RoleIconCell>(formation).at(0));
  wait(0.5);
  EXPECT_THAT(stepBack(*this).value_or(""), HasSubstr("combatui/start_combat"));
  for (int step = 0; step < 40 && whereabouts(*this) != Whereabouts::Home; ++step) {
    wait(1);
    if (whereabouts(*this) != Whereabouts::Home) stepBack(*this);
  }
  EXPECT_EQ(whereabouts(*this), Whereabouts::Home) << describeScreen(*this);
}

TEST_F(MonkeyDriver, PutsAHeroIntoAnEmptyLineUpThatHasNoCloseAndLeavesByItsFight) {
  enterAsVeteran();
  wait(1);
  // A player who has saved no line-up: the veteran's is set aside.
  player()->CombatConfig.clear();
  Global::windowMgr()->popUpFormation(
      make<EnterCombatBase>(Enums::SceneType_Canyon, 0, Value(sandbox::firstCampaignLevel())));
  waitUntil([&] { return !findAll<ui::formation::FormationLayer>(stage.get()).empty(); });
  wait(1);
  const auto formation = findAll<ui::formation::FormationLayer>(stage.get()).back();
  ASSERT_TRUE(
      std::ranges::none_of(formation->slots(), [](const auto& slot) { return bool(slot); }));
  // Its start, with nobody on the stage, would only say so, again and again.
  stepBack(*this);
  wait(0.5);
  EXPECT_TRUE(std::ranges::any_of(formation->slots(), [](const auto& slot) { return bool(slot); }));
  for (int step = 0; step < 40 && whereabouts(*this) != Whereabouts::Home; ++step) {
    wait(1);
    if (whereabouts(*this) != Whereabouts::Home) stepBack(*this);
  }
  EXPECT_EQ(whereabouts(*this), Whereabouts::Home) << describeScreen(*this);
}

MonkeyOptions briefly(std::string suite) {
  return {.seed = 3, .actions = 20, .wayOutEvery = 0, .suite = std::move(suite)};
}

// A player who leaves by the back key starts the game again on the device that played before.
TEST_F(MonkeyDriver, StartsTheGameAgainOnTheSameDeviceAfterThePlayerLeft) {
  MonkeyOptions options = briefly("RandomPlay");
  options.actions = 1;
  options.startAt = [this] {
    Application::current().pressBackKey();
    tap("OK");
  };
  const std::string system = Application::current().device().operatingSystem;
  Monkey monkey(*this, options);
  monkey.run();
  EXPECT_THAT(monkey.lastActions(), testing::Contains(HasSubstr("start again after leaving")));
  EXPECT_EQ(Application::current().device().operatingSystem, system);
}

TEST_F(MonkeyDriver, CountsNoStepWhileAFightsCoverWaitsOnItsRequest) {
  // The opening fight is asked for at each of a newcomer's entries, under its cover. The server
  // leaves it unanswered on the first two: each time the cover lies over a black stage until the
  // request's time-out brings the reconnect box, and the third entry brings the fight. Those two
  // waits alone are longer than the steps of a way back.
  int entries = 0;
  sandbox.game->onVisit = {sandbox.game, [&](Visit& visit) {
                             if (++entries > 2) return;
                             visit.on<request::RequestLocalOpeningDramaCombat>(
                                 [](Visit&, const request::RequestLocalOpeningDramaCombat&) {});
                           }};
  MonkeyOptions options = briefly("HostilePlay");
  options.actions = 0;
  options.newcomer = true;
  options.wayOutEvery = 250;
  Monkey monkey(*this, options);
  try {
    monkey.run();
  } catch (const MonkeyFailure& failure) {
    FAIL() << failure.what();
  }
  EXPECT_EQ(entries, 3);
  EXPECT_EQ(Global::sceneMgr()->sceneType(), Enums::SceneType_Drama);
}

TEST_F(MonkeyDriver, EndsWithTheSeedsReportWhateverIsThrownAndNamesTheTestToRepeat) {
  // Nothing in the loop catches what is not a standard exception.
  EventLoop::current().setTimeout(8000, {stage.get(), [] { throw 7; }});
  Monkey monkey(*this, briefly("HostilePlay"));
  try {
    monkey.run();
    FAIL() << "the thrown number went unseen";
  } catch (const MonkeyFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("no std::exception"));
    EXPECT_THAT(failure.what(), HasSubstr("PELOR_MONKEY_SEEDS=3 PELOR_MONKEY_ACTIONS=20"));
    EXPECT_THAT(failure.what(),
                HasSubstr("--gtest_filter='MonkeyDriver."
                          "EndsWithTheSeedsReportWhateverIsThrownAndNamesTheTestToRepeat'"));
  }
}

TEST_F(MonkeyDriver, AStepThatEndsTheRunReportsTheFaultsTracedOnItsWay) {
  // As a start that waits in vain on a reply that was lost, and traced, on the way.
  MonkeyOptions options = briefly("RandomPlay");
  options.startAt = [] {
    traceFault("The pool file of data/data cannot be read");
    throw Error("waited in vain, seeing: Loading...");
  };
  Monkey monkey(*this, options);
  try {
    monkey.run();
    FAIL() << "the failed step went unseen";
  } catch (const MonkeyFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("waited in vain"));
    EXPECT_THAT(
        failure.what(),
        HasSubstr("faults traced meanwhile:\n    The pool file of data/data cannot be read"));
  }
}

TEST_F(MonkeyDriver, AWatchdogThatEndsAStoppedLoopSaysWhatItsLastTurnHeard) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        const Watchdog watchdog("monkey: seed 3 (veteran) hangs", std::chrono::seconds(1),
                                [] { return std::string("after #7 quit and start again"); });
        wait(0.2);
        std::this_thread::sleep_for(std::chrono::seconds(3));
      },
      "hangs: the loop has not turned for 1 s; at the last turn, after #7 quit and start again");
}

TEST_F(MonkeyDriver, FailsOnTheFaultsThatItDoesNotAllow) {
  EventLoop::current().setTimeout(
      8000, {stage.get(), [] { traceFault("There is no resource \"ui/ui\""); }});
  MonkeyOptions options = briefly("HostilePlay");
  options.allowsFault = faultAServerMayCause;
  Monkey monkey(*this, options);
  EXPECT_THROW(monkey.run(), MonkeyFailure);
}

TEST_F(MonkeyDriver, NotesTheWindowsByTheirIdsAndTheModalPopUpsButNoToast) {
  enterAsVeteran();
  wait(1);
  Reach reach;
  Global::windowMgr()->open(WindowIds::WINDOW_BAGLAYER);
  wait(1);
  reach.look(*stage.get());
  // The VIP window pops up over the others, yet is one of the table.
  Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
  Global::windowMgr()->textMsg("Noted");
  Global::windowMgr()->showMsg("Toasted");
  wait(1);
  reach.look(*stage.get());
  EXPECT_EQ(reach.windows(),
            (std::map<int, std::string>{{WindowIds::WINDOW_BAGLAYER, "BagLayer"},
                                        {WindowIds::WINDOW_VIP_LAYER, "VIPLayer"}}));
  EXPECT_EQ(reach.popUps(), std::set<std::string>{"TextMsgPane"});
}

TEST_F(MonkeyDriver, KeepsWhatItsWalksReachedAndAddsAllThatItReachedToTheNamedFile) {
  const std::string file = testing::TempDir() + "monkey-reach.txt";
  std::remove(file.c_str());
  ::setenv("PELOR_MONKEY_REACH", file.c_str(), 1);
  MonkeyOptions options = briefly("Reach");
  options.startAt = [] { Global::windowMgr()->open(WindowIds::WINDOW_BAGLAYER); };
  Monkey monkey(*this, options);
  monkey.run();
  ::unsetenv("PELOR_MONKEY_REACH");
  EXPECT_TRUE(monkey.reachedAtStart().hasWindow(WindowIds::WINDOW_BAGLAYER));
  EXPECT_TRUE(monkey.reached().hasWindow(WindowIds::WINDOW_BAGLAYER));
  std::ifstream written(file);
  const std::string lines{std::istreambuf_iterator<char>(written), {}};
  EXPECT_THAT(lines, HasSubstr("window 11 BagLayer Reach veteran 3\n"));
}

/// The actions of a veteran's short run of seed 5, and the client's next draw of chance after it:
/// that chance places the town's walkers, which take taps, and decides a fight's drops.
std::pair<std::deque<std::string>, int> courseOfSeedFive() {
  Journey journey;
  Monkey monkey(journey, {.seed = 5, .actions = 40, .wayOutEvery = 0, .suite = "RandomPlay"});
  monkey.run();
  return {monkey.lastActions(), Common::rand_int(1 << 30)};
}

TEST(MonkeyCourse, ASeedPlaysTheSameCourseWhateverThisProcessDrewBefore) {
  const auto first = courseOfSeedFive();
  // As the runs of other suites before it in one process would.
  for (int draw = 0; draw < 1000; ++draw) Common::rand_int(100);
  const auto second = courseOfSeedFive();
  EXPECT_EQ(first.first, second.first);
  EXPECT_EQ(first.second, second.second);
}

TEST(FaultsAServerMayCause, AreNoneThatTheGamesOwnFilesLack) {
  for (const char* fault :
       {"There is no resource \"ui/ui\"", "The texture ui/ui can't be decoded: short",
        "invalid sound:bgm/1 (short)", "delivering: The game data has no text \"OK\"",
        "The pool file 0a1b of ui/ui cannot be read: gone"}) {
    EXPECT_FALSE(faultAServerMayCause(fault)) << fault;
  }
  for (const char* fault : {"handling a push: a list count of 9000 exceeds the bytes left",
                            "There is no resource \"player/head/-25574\""}) {
    EXPECT_TRUE(faultAServerMayCause(fault)) << fault;
  }
}

}  // namespace
}  // namespace pelor::test
