/*
 * Drives the screens that follow a fight, namely victory, defeat, canyon defeat and the end of a
 * replay, and the layer that chooses between them. A test calls fight() with the scene kind, the
 * level and the line-up, sets whatever player, server or global state matters, and then makes the
 * screen, mostly through show(). The screens reveal their parts over time, so advance() has to run
 * before timed buttons or icons are looked up. Close events raise the shared count closings, while
 * windows() and server tell where a tap led.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/runtime/Json.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetDailyQuestData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/model/common/RecordLists.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/EliteLevelDB.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/TriggerEventEnum.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/services/Analyze.h"
#include "game/simulator/CombatInfo.h"
#include "game/simulator/ProxyCombatManager.h"
#include "tests/support/base/ExpectedFaults.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/ui/combatend/EndedFight.h"
#include "ui/combatend/CanyonCombatFail.h"
#include "ui/combatend/CombatEndLayer.h"
#include "ui/combatend/CombatFail.h"
#include "ui/combatend/CombatFailWarningPane.h"
#include "ui/combatend/CombatSuccess.h"
#include "ui/combatend/ExperienceReel.h"
#include "ui/combatend/PlayerCombatEndPane.h"
#include "ui/combatend/PlayerDetailPane.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/combat/CombatClockHost.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/bars/AddExpRole.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/counters/ResIconRiseLab.h"
#include "ui/toolkit/icons/DropIcon.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using namespace ui::combatend;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int level = 1003;

class ResultScreens : public testing::Test, public EndedFight {
 protected:
  // The normal level costs 6 power and the elite one 12; the tests about fighting again set Power
  // against these costs. The level config ties 1003 to its elite level 10003.
  ResultScreens() {
    sheets.add<SheetDungeonLevelData>(
        {{.ID = level, .CostPower = 6}, {.ID = level + 1}, {.ID = 10003, .CostPower = 12}});
    sheets.add<SheetLevelConfigData>({{.ID = level, .EliteLevelId = 10003}});
  }

  // The listener only counts Close and takes nothing off the stage. A test that shows several
  // screens in a loop therefore disposes each before the next, or a text search could still meet
  // the earlier one.
  template <class Screen, class... Args>
  Ref<Screen> show(Args&&... args) {
    const auto shown = make<Screen>(std::forward<Args>(args)...);
    shown->on(Event::Close, screen, [this] { ++closings; });
    screen->addChild(shown);
    return shown;
  }

  static std::vector<int> typesCounted(const Ref<DisplayObject>& shown) {
    std::vector<int> types;
    for (const auto& label : findAll<ResIconRiseLab>(shown)) types.push_back(label->resType());
    return types;
  }

  int closings = 0;
};

// Of the five rewards, types 1 and 6 get a counting label; the second entry of type 1, with 999,
// adds none. Type 4 has no label either, and a single drop icon follows the counting.
TEST_F(ResultScreens, AWonLevelShowsStarsCountsTheFirstOfEachTypeAndEndsOnItsButtons) {
  fight(Enums::SceneType_Dungeon, level, {brannoc, 0, maelis, 0, tavi});
  const auto won = show<CombatSuccess>(
      RecordList<ResourceDB>{ResourceDB::create(1, 300), ResourceDB::create(6, 40),
                             ResourceDB::create(1, 999), ResourceDB::create(7, 2, 1017),
                             ResourceDB::create(4, 5)},
      level, 2);
  EXPECT_TRUE(won->hasStars());
  // Stars 0.3 s, then 0.2 s, then six calls of 0.1 s for five slots, then 0.1 s for the drop.
  advance(1.05);
  // By the times above, the drop comes at 0.3 + 0.2 + 0.6 + 0.1 = 1.2 s. So 1.05 s finds the
  // labels but no icon and no return button, and the further 0.3 s, 1.35 s in all, finds both.
  EXPECT_THAT(typesCounted(won), ElementsAre(6, 1));
  EXPECT_TRUE(shows("Lv.10"));
  EXPECT_EQ(won->reel()->panes().size(), 3u);
  EXPECT_THAT(won->reel()->dropIcons(), IsEmpty());
  EXPECT_FALSE(won->returnButton());
  advance(0.3);
  EXPECT_EQ(won->reel()->dropIcons().size(), 1u);
  ASSERT_TRUE(won->returnButton());
  ASSERT_TRUE(won->againButton());
  EXPECT_LT(won->againButton()->x(), won->returnButton()->x());
}

// Each pane's badge shows its hero's level; the player's level stands apart, over none of them,
// also for a line-up of five, whose panes spread widest.
TEST_F(ResultScreens, ThePlayersLevelStandsOverNoHerosPane) {
  enter(newPlayer(), {sampleHero(brannoc, 90), sampleHero(maelis, 50), sampleHero(tavi, 50),
                      sampleHero(104, 50), sampleHero(105, 50)});
  fight(Enums::SceneType_Exp, 0, {brannoc, maelis, tavi, 104, 105});
  show<CombatSuccess>(RecordList<ResourceDB>{ResourceDB::create(1, 1700)});
  advance(2);
  // Hides the constant of the same name: in this test, level is the label and not 1003.
  const auto level = findText("Lv.10");
  ASSERT_TRUE(level);
  const auto shown = level->globalBounds();
  const auto panes = findAll<AddExpRole>(screen);
  ASSERT_EQ(panes.size(), 5u);
  for (const auto& pane : panes) {
    const auto bounds = pane->globalBounds();
    // Compares the horizontal extent only: the label must end before the pane begins or begin
    // after it ends, and touching edges pass. A label above or below a pane but within its width
    // fails too.
    EXPECT_TRUE(shown.right() <= bounds.x || shown.x >= bounds.right())
        << "Lv.10 over the pane at " << bounds.x;
  }
}

// Hero 4242 is in the line-up but not among the player's heroes, so three fighters give two panes.
// An experience fight also has no stars and offers no second try, unlike a dungeon level.
TEST_F(ResultScreens, AHeroThatThePlayerDoesNotOwnGetsNoPane) {
  fight(Enums::SceneType_Exp, 0, {brannoc, 4242, maelis});
  const auto won = show<CombatSuccess>();
  advance(2);
  EXPECT_FALSE(won->hasStars());
  EXPECT_EQ(won->reel()->panes().size(), 2u);
  ASSERT_TRUE(won->returnButton());
  EXPECT_FALSE(won->againButton());
}

TEST_F(ResultScreens, TheFirstClearOfALevelReturnsToTheMapOnTheNextLevel) {
  fight(Enums::SceneType_Dungeon, level, {brannoc});
  // This flag makes the victory a first clear: there is no button to fight again, and the return
  // button opens the level window with 1003 + 1 = 1004. In the first test, which does not set it,
  // both buttons appear.
  Global::normalMgr()->MaxLevelIdChanged = true;
  const auto won = show<CombatSuccess>(RecordList<ResourceDB>{}, level, 3);
  advance(2);
  EXPECT_FALSE(won->againButton());
  tap(won->returnButton());
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_LEVELLAYER);
  EXPECT_EQ(windows()->currentActionArg.as<Ref<LevelWindowData>>()->levelId, level + 1);
}

TEST_F(ResultScreens, AnEliteLevelWithoutTriesLeftRefusesToFightAgain) {
  fight(Enums::SceneType_Elite, 10003, {brannoc});
  server.push().UpdateEliteLevelInfo(record<EliteLevelDB>([](auto& elite) {
    elite.Id = 10003;
    elite.CombatTimes = 3;
  }));
  // Well above the 12 power that the level costs, so the refusal can come only from the three
  // tries already used. The screen has to stay open then, hence no closing.
  player()->Power = 100;
  const auto won = show<CombatSuccess>(RecordList<ResourceDB>{}, 10003, 0);
  advance(2);
  tap(won->againButton());
  EXPECT_TRUE(findText("No elite attempts left today."));
  EXPECT_EQ(closings, 0);
}

// With 0 power against a cost of 6, the again button only asks at first. The OK is what closes the
// screen, drops the local fight and opens the window of daily quests, where the power can be
// collected.
TEST_F(ResultScreens, CollectingTheDailyPowerForAnotherTryStopsTheFightBeneath) {
  sheets.add<SheetDailyQuestData>({{.ID = 1, .CounterType = TriggerEventEnum::DailyPower}});
  fight(Enums::SceneType_Dungeon, level, {brannoc});
  server.push().UpdateDailyQuestList({makeIntInt(1, 1)});
  player()->Power = 0;
  // Puts a local fight in place beneath the screen, so that the empty localCombatMgr checked below
  // proves that the OK ended it.
  Global::localCombatMgr.set(make<sim::ProxyCombatManager>(
      make<CombatClockHost>(make<Juggler>()), make<LocalServerAPI>(), make<sim::CombatInfo>(1)));
  const auto won = show<CombatSuccess>(RecordList<ResourceDB>{}, level, 3);
  advance(2);
  tap(won->againButton());
  EXPECT_EQ(closings, 0);
  tap("OK");
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(Global::localCombatMgr());
  EXPECT_EQ(windows()->currentAction, WindowIds::WINDOW_DAY_ACTIVITY);
}

TEST_F(ResultScreens, CollectingTheDailyPowerWithoutItsWindowLeavesTheFightForTheHall) {
  sheets.add<SheetDailyQuestData>({{.ID = 1, .CounterType = TriggerEventEnum::DailyPower}});
  // A null factory leaves the window unable to open. The screen has to close all the same, and
  // WINDOW_CLOSE, sent once, leads to the hall instead.
  WindowTable::setFactory(WindowIds::WINDOW_DAY_ACTIVITY, nullptr);
  fight(Enums::SceneType_Dungeon, level, {brannoc});
  server.push().UpdateDailyQuestList({makeIntInt(1, 1)});
  player()->Power = 0;
  int hallCalls = 0;
  windows()->on(GameEvent::WINDOW_CLOSE, screen, [&] { ++hallCalls; });
  const auto won = show<CombatSuccess>(RecordList<ResourceDB>{}, level, 3);
  advance(2);
  tap(won->againButton());
  tap("OK");
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(hallCalls, 1);
}

TEST_F(ResultScreens, TheLadderShowsItsScoreChangeWithItsSign) {
  // The third argument, the number of stars on a level, is the score change on the ladder. Zero is
  // treated as a gain and gets a plus sign.
  for (const auto& [change, text] : {std::pair{-12, "Points: -12"}, {0, "Points: +0"}}) {
    fight(Enums::SceneType_Ladderteam, 0, {});
    const auto won = show<CombatSuccess>(RecordList<ResourceDB>{}, 0, change);
    advance(1);
    EXPECT_TRUE(findText(text)) << change;
    EXPECT_THAT(typesCounted(won), IsEmpty());
    won->dispose();
  }
}

TEST_F(ResultScreens, ADefeatLeavesOutOneTipAndKeepsTheOthersInOrder) {
  // The argument is a place counted from 0 among the tips 1 to 4: place 1 drops tip 2 and leaves
  // 1, 3 and 4.
  EXPECT_THAT(CombatFail::tipsWithout(0), ElementsAre(2, 3, 4));
  EXPECT_THAT(CombatFail::tipsWithout(1), ElementsAre(1, 3, 4));
  EXPECT_THAT(CombatFail::tipsWithout(3), ElementsAre(1, 2, 3));
  for (const int kind : {Enums::SceneType_Dungeon, Enums::SceneType_Exp}) {
    fight(kind, 0, {brannoc});
    const auto lost = show<CombatFail>();
    advance(0.1);
    EXPECT_EQ(lost->cards().size(), 3u);
    EXPECT_EQ(shows("Fight again"), kind == Enums::SceneType_Dungeon) << kind;
    lost->dispose();
  }
}

TEST_F(ResultScreens, ADefeatCardLeavesForItsWindow) {
  fight(Enums::SceneType_Dungeon, level, {brannoc});
  const auto lost = show<CombatFail>();
  advance(0.1);
  const auto card = lost->cards().front();
  tap(card);
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(windows()->currentAction, CombatFailWarningPane::windowOf(card->type()));
}

TEST_F(ResultScreens, ACanyonDefeatEncouragesOnlyEarlyAndShowsEveryReward) {
  // The comparison below is strict: with a kLastEncouragedNode of 25, node 24 shows the line and
  // node 25 does not. Two neighbouring nodes thus catch the edge.
  for (const int node : {24, 25}) {
    fight(Enums::SceneType_Canyon, 0, {brannoc});
    player()->CanyonPassLevel = {3, node};
    const auto lost = show<CanyonCombatFail>(
        RecordList<ResourceDB>{ResourceDB::create(1, 300), ResourceDB::create(7, 1, 1017)});
    advance(3);
    EXPECT_EQ(shows("The canyon is harder"), node < CanyonCombatFail::kLastEncouragedNode);
    ASSERT_EQ(lost->reel()->dropIcons().size(), 2u);
    EXPECT_EQ(refCast<ResourceDB>(lost->reel()->dropIcons()[0]->data())->Type, 1);
    ASSERT_TRUE(lost->returnButton());
    lost->dispose();
  }
}

TEST_F(ResultScreens, TheEndLayerPicksTheScreenByKindAndResult) {
  // An rs of 1 is a victory, while 0 and 2 both give a defeat. Replays show their own pane for
  // either result and do not darken what lies behind, hence their backdrop of 0.
  const struct {
    int kind;
    int rs;
    const char* screen;
    double backdrop;
  } cases[] = {{Enums::SceneType_LadderVideo, 1, "replay", 0},
               {Enums::SceneType_KingCombatVideo, 2, "replay", 0},
               {Enums::SceneType_Ladderteam, 1, "victory", 0.8},
               {Enums::SceneType_Ladderteam, 2, "defeat", 0.8},
               {Enums::SceneType_Canyon, 0, "canyon", 0.8},
               {Enums::SceneType_Exp, 0, "defeat", 0.8}};
  for (const auto& c : cases) {
    fight(c.kind, 0, {brannoc});
    const auto layer = make<CombatEndLayer>(c.rs);
    windows()->popUp(layer, {.isForbidden = true});
    const auto& shown = layer->screen();
    const std::string kind = refCast<PlayerCombatEndPane>(shown) ? "replay"
                             : refCast<CombatSuccess>(shown)     ? "victory"
                             : refCast<CanyonCombatFail>(shown)  ? "canyon"
                             : refCast<CombatFail>(shown)        ? "defeat"
                                                                 : "?";
    EXPECT_EQ(kind, c.screen) << c.kind << " " << c.rs;
    EXPECT_DOUBLE_EQ(layer->backdrop()->alpha(), c.backdrop) << c.kind;
    EXPECT_EQ(shown->x(), (layer->width() - shown->width()) / 2);
    shown->dispatch(Event::Close);
    EXPECT_FALSE(PopUpManager::isPopUp(layer)) << c.kind;
    EXPECT_TRUE(layer->isDisposed());
  }
}

TEST_F(ResultScreens, TheClimbingTowerKeepsItsHighestFloorAndDropsTheRewardOfALostClimb) {
  fight(Enums::SceneType_Cilmb, 12, {brannoc});
  player()->ClimbLevelTotalSerial = 10;
  // None of these layers is popped up, so the result is recorded without the layer being on show.
  // The third argument is the floor. The record only rises: floor 12 lifts it from 10 to 12, and a
  // later win on floor 5 leaves it there.
  make<CombatEndLayer>(1, RecordList<ResourceDB>{}, 12)->dispose();
  EXPECT_EQ(player()->ClimbLevelTotalSerial, 12);
  make<CombatEndLayer>(1, RecordList<ResourceDB>{}, 5)->dispose();
  EXPECT_EQ(player()->ClimbLevelTotalSerial, 12);

  Global::normalMgr()->setClimbGlobReward(RecordList<ResourceDB>{ResourceDB::create(1, 50)});
  make<CombatEndLayer>(0, RecordList<ResourceDB>{}, 13)->dispose();
  EXPECT_FALSE(Global::normalMgr()->climbGlobReward());
}

TEST_F(ResultScreens, AReplaysEndPaneWithoutPlayersShowsEmptySidesAndLeaves) {
  fight(Enums::SceneType_ArenaVideo, 0, {});
  const auto pane = make<PlayerCombatEndPane>(Enums::SceneType_ArenaVideo, 0);
  pane->on(Event::Close, screen, [this] { ++closings; });
  screen->addChild(pane);
  EXPECT_THAT(pane->attacker()->icons(), IsEmpty());
  // Without a combat to read the result from, the defender gets 1, the value that the attacker has
  // in the test of watching again, where matkCombatRes is 1.
  EXPECT_EQ(pane->defender()->combatResult(), 1);
  tap("Leave");
  EXPECT_EQ(closings, 1);
}

TEST_F(ResultScreens, AReplaysEndPaneStandsItsVersusBetweenTheTwoSidesClearOfBoth) {
  fight(Enums::SceneType_ArenaVideo, 0, {});
  const auto pane = show<PlayerCombatEndPane>(Enums::SceneType_ArenaVideo, 0);
  settle();
  Ref<Image> versus;
  // Looks at direct children only and keeps the last Image found, so an Image added to the pane
  // after the versus would be measured in its place.
  for (const auto& child : pane->children()) {
    if (const auto image = refCast<Image>(child)) versus = image;
  }
  ASSERT_TRUE(versus);
  const Rect shown = versus->boundsIn(*pane);
  EXPECT_GE(shown.x, pane->attacker()->boundsIn(*pane).right());
  EXPECT_LE(shown.right(), pane->defender()->boundsIn(*pane).x);
}

TEST_F(ResultScreens, WatchingAgainAsksForTheSameReplay) {
  fight(Enums::SceneType_ArenaVideo, 0, {});
  const auto arena = make<CombatPlayerBase>(nullptr, RecordList<CombatRoleDB>{}, nullptr,
                                            RecordList<CombatRoleDB>{}, 77);
  arena->matkCombatRes = 1;
  const auto pane = show<PlayerCombatEndPane>(Enums::SceneType_ArenaVideo, 0, arena);
  EXPECT_EQ(pane->attacker()->combatResult(), 1);
  EXPECT_EQ(pane->defender()->combatResult(), 2);
  // The second tap comes while the first request is still open and must send nothing: one request
  // is taken and none is left.
  tap("Watch again");
  tap("Watch again");
  auto again = server.take<request::RequestArenaCombatVideo>();
  EXPECT_EQ(again.videoId, 77);
  EXPECT_THAT(server.requests(), IsEmpty());
  // The pane stays until the new replay begins, and a refusal leaves it with its Leave.
  EXPECT_EQ(closings, 0);
  // A first value other than 0 is a refusal. The button has to work again afterwards, which the
  // next tap shows by sending a new request.
  again.reply(3, 0, nullptr, RecordList<CombatRoleDB>{}, nullptr, RecordList<CombatRoleDB>{});
  settle();
  EXPECT_EQ(closings, 0);
  EXPECT_TRUE(shows("Leave"));
  tap("Watch again");
  {
    // The fixture has no combat to play it.
    const ExpectedFaults faults("cannot be set up");
    server.take<request::RequestArenaCombatVideo>().reply(0, 1, nullptr, RecordList<CombatRoleDB>{},
                                                          nullptr, RecordList<CombatRoleDB>{});
  }
  EXPECT_EQ(closings, 1);
  CombatLoading::remove();

  fight(Enums::SceneType_KingCombatVideo, 0, {});
  const auto kingWar = make<CombatPlayerBase>(nullptr);
  kingWar->date = std::vector<int>{5, 2};
  show<PlayerCombatEndPane>(Enums::SceneType_KingCombatVideo, 0, kingWar);
  tap("Watch again");
  const auto asked = server.take<request::KingWarRequestCombatVedio>();
  EXPECT_EQ(asked.videoId, 5);
  EXPECT_EQ(asked.times, 2);
}

TEST_F(ResultScreens, TheMissionOfAFightIsReportedWonOrLostOnlyWhenItHasAName) {
  std::vector<std::string> reports;
  Global::analyze.set(
      make<Analyze>("en", Analyze::Service{},
                    Analyze::Service{screen, [&](std::string_view report, const Json& fields) {
                                       reports.push_back(std::string(report) + " " + fields.dump());
                                     }}));
  // Two cases must stay silent: the fight without a name, and the replay, which is not reported
  // although it has one. So five layers give three reports.
  const struct {
    int kind;
    int rs;
    std::string mission;
  } cases[] = {{Enums::SceneType_Dungeon, 1, "1-3"},
               {Enums::SceneType_Dungeon, 2, "1-3"},
               {Enums::SceneType_Canyon, 2, "canyon"},
               {Enums::SceneType_Dungeon, 1, ""},
               {Enums::SceneType_LadderVideo, 1, "replay"}};
  for (const auto& c : cases) {
    fight(c.kind, 0, {brannoc});
    Global::sceneMgr()->tdName = c.mission;
    make<CombatEndLayer>(c.rs)->dispose();
  }
  EXPECT_THAT(reports, ElementsAre(R"(missionCompleted {"mission":"1-3"})",
                                   R"(missionFailed {"cause":"战斗失败","mission":"1-3"})",
                                   R"(missionFailed {"cause":"战斗失败","mission":"canyon"})"));
  // The service writes into the local reports, so it has to go before that vector does; a later
  // report would write to a vector that no longer exists.
  Global::analyze.clear();
}

}  // namespace
}  // namespace pelor::test
