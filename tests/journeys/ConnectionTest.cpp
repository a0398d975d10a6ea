#include <csignal>
#include <cstdint>
#include <cstring>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "app/ClientDescriptor.h"
#include "engine/base/Error.h"
#include "engine/display/text/TextField.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/services/sdk/SDKAdapter.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/base/Folders.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/LongRun.h"
#include "tests/support/journey/SandboxProcess.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/popups/NoticeBox.h"
#include "ui/toolkit/popups/ServerReconnection.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using sandbox::Visit;
namespace request = sandbox::request;

class Connection : public testing::Test, public Journey {
 protected:
  void leaveFor(std::int64_t millis) {
    runtime.application().setActive(false);
    runtime.advance(millis);
    runtime.application().setActive(true);
  }
};

TEST_F(Connection, ALostLinkIsRestoredWithAFreshModelAndTheSamePlayer) {
  enterAsVeteran();
  sandbox.game->visit().addGold(5);
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  const Weak<DataManager> oldModel = Global::dataMgr();

  sandbox.game->dropConnections();
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  EXPECT_EQ(player()->Gold, 12'005);
  EXPECT_TRUE(oldModel.expired());
  // The new game shows the hall, and no window.
  EXPECT_THAT(findAll<GameWindows>(stage.get()), testing::IsEmpty());
}

// The client takes the server's time as it enters, and so does once more after the operator has
// moved the server's clock: every countdown reads that clock.
TEST_F(Connection, AMoveOfTheServersClockReachesTheClientAsItEntersAgain) {
  enterAsVeteran();
  EXPECT_NEAR(Common::nowSeconds(), sandbox.game->world.now(), 1);
  sandbox.game->act("clock.advance", {"10m"});
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  EXPECT_NEAR(Common::nowSeconds(), sandbox.game->world.now(), 1);
}

// A fight's cover waits for the fight, which a lost link never brings.
TEST_F(Connection, ALinkLostWhileAFightIsSetUpLeavesTheReconnectBoxInReachAndTheCoverGoes) {
  enterAsVeteran();
  CombatLoading::add();
  sandbox.game->dropConnections();
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitUntil([&] { return sandbox.game->connectionCount() == 2; });
  waitForGame();
  EXPECT_FALSE(CombatLoading::loading());

  CombatLoading::add();
  leaveFor(200'000);
  waitUntil([&] { return sandbox.game->connectionCount() == 3; });
  waitForGame();
  EXPECT_FALSE(CombatLoading::loading());
}

// A fight that the server leaves unanswered keeps its cover until the link gives the request up,
// 30 s after it went out; then the cover goes, the reconnect box is in reach, and the next entry
// brings the fight. Meanwhile the back key's question rises over the cover.
TEST_F(Connection, AFightLeftUnansweredIsCoveredUntilTheLinkGivesUpAndThenTheBoxIsInReach) {
  sandbox.game->world.introducesNewcomers = true;
  int entries = 0;
  sandbox.game->onVisit = {sandbox.game, [&](Visit& visit) {
                             if (++entries > 1) return;
                             visit.on<request::RequestLocalOpeningDramaCombat>(
                                 [](Visit&, const request::RequestLocalOpeningDramaCombat&) {});
                           }};
  enterAsNewcomer();
  // The opening fight is asked for under its cover.
  waitUntil([&] { return CombatLoading::loading() != nullptr; });
  const std::int64_t coveredSince = runtime.clock().millisSinceStart();
  runtime.application().pressBackKey();
  tap("Cancel");
  EXPECT_FALSE(shows("Leave the game?")) << "the question takes its taps over the cover";
  EXPECT_TRUE(CombatLoading::loading());
  waitUntil([&] { return !CombatLoading::loading(); });
  const std::int64_t covered = runtime.clock().millisSinceStart() - coveredSince;
  EXPECT_GE(covered, 29'000);
  EXPECT_LE(covered, 31'500);
  EXPECT_TRUE(shows(Lang::ReconnectOnLoss()));
  tap("OK");
  waitUntil([&] { return Global::sceneMgr()->sceneType() == Enums::SceneType_Drama; });
  EXPECT_EQ(entries, 2);
}

TEST_F(Connection, OnlyALongAbsenceReconnects) {
  enterAsVeteran();
  leaveFor(180'000);
  wait(1);
  EXPECT_EQ(sandbox.game->connectionCount(), 1);

  leaveFor(180'001);
  waitForGame();
  EXPECT_EQ(sandbox.game->connectionCount(), 2);
}

TEST_F(Connection, ALongAbsenceDoesNotUndoALogout) {
  enterAsVeteran();
  Global::sdkAdapter()->logout();
  reachLogin();
  leaveFor(200'000);
  wait(1);
  EXPECT_EQ(sandbox.game->connectionCount(), 1);
  EXPECT_TRUE(shows(Lang::ClickChange()));
}

TEST_F(Connection, TheReconnectBoxIsOnTopAgainAfterARefusedExit) {
  enterAsVeteran();
  Global::windowMgr()->open(WindowIds::WINDOW_DEBUG_LAYER);
  sandbox.game->dropConnections();
  waitFor(Lang::ReconnectOnLoss());
  runtime.application().pressBackKey();
  tap("Cancel");
  tap("OK");
  waitForGame();
  EXPECT_EQ(sandbox.game->connectionCount(), 2);
}

// The exit question rises over the reconnect box, and the pop-ups beneath the question stay
// beneath the box, whether the question is asked after the loss or before it.
TEST_F(Connection, ThePopUpsBeneathTheExitQuestionStayBeneathTheReconnectBox) {
  enterAsVeteran();
  // The VIP window stands as a pop-up over the town; its toggle reads so.
  const std::string perks = Lang::VIP_Privilege();
  const auto inSight = [&](const std::string& text) {
    const Ref<DisplayObject> root = stage.get();
    for (const auto& field : findAll<TextField>(root)) {
      if (field->text() == text && isInSight(*field, *root)) return true;
    }
    return false;
  };
  // The box's panel is wider than the question: shown beneath it, its rims stand out at both sides.
  const auto panelShows = [&] {
    const Ref<DisplayObject> root = stage.get();
    for (const auto& box : findAll<ServerReconnection>(root)) {
      for (const auto& panel : findAll<NoticeBox>(box)) {
        bool shown = true;
        for (const DisplayObject* holder = panel.get(); holder; holder = holder->parent().get()) {
          shown = shown && holder->visible();
        }
        if (shown && box->parent()) return true;
      }
    }
    return false;
  };
  Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
  wait(0.5);
  ASSERT_TRUE(inSight(perks));

  sandbox.game->dropConnections();
  waitFor(Lang::ReconnectOnLoss());
  EXPECT_FALSE(inSight(perks));
  EXPECT_TRUE(panelShows());
  runtime.application().pressBackKey();
  wait(0.5);
  EXPECT_TRUE(inSight("Leave the game?"));
  EXPECT_FALSE(inSight(perks)) << "the window stands over the box";
  EXPECT_FALSE(panelShows()) << "the question stands alone on the box's black";
  tap("Cancel");
  EXPECT_TRUE(inSight(Lang::ReconnectOnLoss()));
  EXPECT_TRUE(panelShows());
  EXPECT_FALSE(inSight(perks));

  tap("OK");
  waitForGame();
  Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
  wait(0.5);
  runtime.application().pressBackKey();
  sandbox.game->dropConnections();
  // The box's words come with its panel, after the answer.
  waitUntil([&] {
    const auto boxes = findAll<ServerReconnection>(stage.get());
    return !boxes.empty() && boxes.front()->parent();
  });
  EXPECT_TRUE(inSight("Leave the game?")) << "the box hides the question asked before the loss";
  EXPECT_FALSE(inSight(perks));
  EXPECT_FALSE(panelShows());
  tap("Cancel");
  EXPECT_TRUE(panelShows());
  tap("OK");
  waitForGame();
  EXPECT_EQ(sandbox.game->connectionCount(), 3);
}

TEST_F(Connection, ASlowLinkKeepsSynchronisingAndAnUnansweredHeartbeatEndsIt) {
  int synchronisations = 0;
  sandbox.game->delayMillis = 250;
  sandbox.game->onVisit = {sandbox.game, [&](Visit& visit) {
                             visit.on<request::HeartBeat>([](Visit&, const auto&) {});
                             visit.on<request::SynTime>([&](Visit&, const request::SynTime& time) {
                               ++synchronisations;
                               time.reply(time.cTime, time.cTime);
                             });
                           }};
  enterAsVeteran();
  wait(5);
  EXPECT_EQ(synchronisations, 3);

  sandbox.game->delayMillis = 0;
  wait(145);
  EXPECT_EQ(synchronisations, 4);
  EXPECT_FALSE(shows(Lang::ReconnectOnLoss()));
  waitFor(Lang::ReconnectOnLoss());
}

TEST_F(Connection, TheBackKeyOffersTheExitAlsoAfterAndDuringALoss) {
  enterAsVeteran();
  runtime.application().pressBackKey();
  runtime.application().pressBackKey();
  tap("Cancel");
  EXPECT_FALSE(shows("Leave the game?"));

  runtime.application().pressBackKey();
  leaveFor(200'000);
  waitForGame();
  sandbox.game->dropConnections();
  waitFor(Lang::ReconnectOnLoss());
  runtime.application().pressBackKey();
  tap("OK");
  EXPECT_TRUE(runtime.application().hasExited());
}

// Left from the town and from the login screen, the game starts again on the same device, each
// time as a new run of the application, and enters.
TEST_F(Connection, AfterLeavingByTheBackKeyTheGameStartsAgainAndEnters) {
  enterAsVeteran();
  const EntityId veteran = player()->entityId;
  std::vector<Ref<TestApplication>> runs;
  const auto leaveAndStartAgain = [&] {
    Application::current().pressBackKey();
    tap("OK");
    ASSERT_TRUE(Application::current().hasExited());
    quit();
    // The application that has exited stays so: the next run takes over as the current one.
    runs.push_back(make<TestApplication>(clientDescriptor()));
    runs.back()->setDevice(runtime.application().device());
    reachLogin();
  };
  leaveAndStartAgain();
  leaveAndStartAgain();
  tap("Change");
  tap("Old Ashgrove");
  tapPicture("images/enter_game");
  waitForGame();
  EXPECT_EQ(player()->entityId, veteran);
  quit();
  for (const auto& run : runs) run->dispose();
}

// The server begins the day's counters again at 04:00 local, when the client's day turns, and says
// so unasked, so that a player who waits in town through it sees the day's tries back without
// fighting first; and so it does when its clock jumps over it.
TEST_F(Connection, TheDaysChangeAtFourGivesTheDaysTriesBackUnasked) {
  runtime.clock().setUtcOffsetMillis(-5 * 60 * 60 * 1000);
  enterAsVeteran();
  const auto used = Global::dataMgr()->getDailyActivityCombatInfoByType(1);
  ASSERT_TRUE(used);
  const int tries = Global::dataMgr()->getDailyActivityCombatRemainTimes(1);
  ASSERT_GT(tries, 0);
  used->Times = tries;

  const std::int64_t now = sandbox.game->world.nowMillis();
  LocalTime four = LocalTime::fromMillis(now).at(4);
  if (four.toMillis() <= now) ++four.day;
  sandbox.game->advance(std::chrono::milliseconds(four.toMillis() - now - 1000));
  runtime.advance(500);
  EXPECT_EQ(Global::dataMgr()->getDailyActivityCombatRemainTimes(1), 0);
  runtime.advance(1000);
  EXPECT_EQ(Global::dataMgr()->getDailyActivityCombatRemainTimes(1), tries);

  Global::dataMgr()->getDailyActivityCombatInfoByType(1)->Times = tries;
  sandbox.game->advance(std::chrono::hours(24));
  runtime.advance(500);
  EXPECT_EQ(Global::dataMgr()->getDailyActivityCombatRemainTimes(1), tries);
}

// As in real play: the sandbox in a process of its own, which keeps to the client's virtual time
// through a fight and through a link that it drops.
TEST(SandboxOfItsOwn, PlaysAFightAndALostLinkInStepWithTheClient) {
  SandboxProcess servers(buildPath("content/server"));
  ClientJourney journey;
  journey.runtime.keepInStep(&servers);
  journey.writeSettings(servers.settingsText());
  journey.enterAsVeteran();
  LongRun run(
      journey, [&] { servers.dropConnections(); },
      [&](const std::string& line) { servers.act(line); });
  run.fight(0);
  run.reconnect();
  EXPECT_TRUE(journey.isInGame());
}

// The features' actions reach the sandbox of a process of its own, and its refusals come back.
TEST(SandboxOfItsOwn, TakesTheActionsOfTheFeatures) {
  SandboxProcess servers(buildPath("content/server"));
  servers.act("clock.advance 25h");
  EXPECT_THAT([&] { servers.act("mail.send \"A title\" \"A body\""); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("no player has entered")));
  EXPECT_THROW(servers.act("mines.nothing"), Error);
  servers.dropConnections();
}

// A sandbox that has crashed or hangs is an error of the test, not a signal or a wait without end,
// and its process does not outlive the object.
TEST(SandboxOfItsOwn, ThatHasEndedOrHangsThrowsAndIsReaped) {
  for (const int signal : {SIGKILL, SIGSTOP}) {
    SCOPED_TRACE(strsignal(signal));
    int pid = 0;
    {
      SandboxProcess servers(buildPath("content/server"), std::chrono::milliseconds(500));
      pid = servers.pid();
      ASSERT_EQ(::kill(pid, signal), 0);
      siginfo_t info{};
      ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WSTOPPED | WNOWAIT), 0);
      EXPECT_THROW(servers.dropConnections(), Error);
      EXPECT_THROW(servers.settle(0, {}), Error);
    }
    EXPECT_EQ(::kill(pid, 0), -1) << "not reaped";
  }
}

TEST_F(Connection, AnEntryLeftUnansweredShowsTheClientWaitingUntilTheLinkGivesUp) {
  int entries = 0;
  sandbox.game->onVisit = {
      sandbox.game, [&](Visit& visit) {
        if (++entries > 1) return;
        visit.on<request::ReqestEnterGame>([](Visit&, const request::ReqestEnterGame&) {});
      }};
  reachLogin();
  tap("Change");
  tap("Old Ashgrove");
  tapPicture("images/enter_game");
  wait(20);
  EXPECT_TRUE(shows(Lang::ConnectintService())) << "the entry is still awaited";
  EXPECT_FALSE(isInGame());
  waitFor(Lang::ReconnectOnLoss());
  EXPECT_FALSE(shows(Lang::ConnectintService()));
  tap("OK");
  waitForGame();
  EXPECT_FALSE(shows(Lang::ConnectintService())) << "the game takes the cover's place";
  EXPECT_EQ(entries, 2);
}

TEST_F(Connection, AnEntryAnsweredWithoutTheGameOffersTheReconnectBox) {
  int entries = 0;
  sandbox.game->onVisit = {
      sandbox.game, [&](Visit& visit) {
        if (++entries > 1) return;
        visit.on<request::ReqestEnterGame>(
            [](Visit&, const request::ReqestEnterGame& entry) { entry.reply(0); });
      }};
  reachLogin();
  tap("Change");
  tap("Old Ashgrove");
  tapPicture("images/enter_game");
  waitFor(Lang::ReconnectOnLoss());
  EXPECT_FALSE(isInGame());
  tap("OK");
  waitForGame();
  EXPECT_EQ(entries, 2);
}

TEST_F(Connection, AnEntryWithoutItsPlayerOffersTheReconnectBoxAndOneOverTheGameChangesNothing) {
  int entries = 0;
  sandbox.game->onVisit = {
      sandbox.game, [&](Visit& visit) {
        if (++entries > 1) return;
        visit.on<request::ReqestEnterGame>([](Visit& visit, const request::ReqestEnterGame& entry) {
          entry.reply(0);
          visit.push().EnterGame({}, visit.character->roles);
        });
      }};
  {
    const ExpectedFaults faults("entering the game");
    reachLogin();
    tap("Change");
    tap("Old Ashgrove");
    tapPicture("images/enter_game");
    waitFor(Lang::ReconnectOnLoss());
    EXPECT_FALSE(isInGame());
    EXPECT_FALSE(shows(Lang::ConnectintService()));
  }
  tap("OK");
  waitForGame();
  EXPECT_EQ(entries, 2);

  // The hero list is taken once an entry: a second push is refused, and the game goes on.
  const Ref<Player> shown = player();
  {
    const ExpectedFaults faults("entering the game");
    sandbox.game->visit().push().EnterGame(sandbox.game->visit().character->player,
                                           sandbox.game->visit().character->roles);
    wait(1);
  }
  EXPECT_TRUE(isInGame());
  EXPECT_EQ(player(), shown);
  EXPECT_FALSE(shows(Lang::ReconnectOnLoss()));
}

}  // namespace

}  // namespace pelor::test
