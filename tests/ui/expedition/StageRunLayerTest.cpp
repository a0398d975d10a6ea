/*
 * Drives the expedition and time rift windows, both handled as StageRunLayer, through taps, server
 * replies and server pushes. Opening a window sends an info request; the test takes it, replies
 * with a RunState and lets the layer build its chain of stage markers and boxes. Later taps put
 * out further requests, which a test may answer late or refuse in order to look at the state in
 * between. Taking a request removes it from the server's list, so an empty list afterwards proves
 * that nothing was asked twice. The run itself lives in Global::normalMgr() and outlasts the
 * window, so it can be changed before a window opens or read after it has gone.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/RoleDyncDB.h"
#include "game/records/TimeRiftCombatConfigDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/support/ui/TestUi.h"
#include "ui/expedition/BurningExpEnterLayer.h"
#include "ui/expedition/BurningExpeditionLayer.h"
#include "ui/expedition/ExpeditionButton.h"
#include "ui/expedition/ItemRandom.h"
#include "ui/expedition/NumberRunRandom.h"
#include "ui/expedition/TeamCell.h"
#include "ui/expedition/TimeRiftCreateTeam.h"
#include "ui/expedition/TimeRiftLayer.h"
#include "ui/expedition/TimeriftLife.h"
#include "ui/formation/BurningFormationLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/icons/ExpeditionIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/RulePane.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using ui::expedition::BurningExpeditionLayer;
using ui::expedition::ExpeditionButton;
using ui::expedition::StageRunLayer;
using ui::expedition::TimeRiftCreateTeam;
using ui::expedition::TimeRiftLayer;

// Builds hero states from pairs of hero id and HpRate. A rate of 0 is a fallen hero; a hero left
// out of the list has no state and counts as standing.
RecordList<RoleDyncDB> states(std::initializer_list<std::pair<int, int>> hpByHero) {
  RecordList<RoleDyncDB> list;
  for (const auto& [hero, hp] : hpByHero) {
    list.push_back(record<RoleDyncDB>([&](auto& state) {
      state.RoleId = hero;
      state.HpRate = hp;
      state.Mp = 500;
    }));
  }
  return list;
}

// Ids count up from 104, so five enemies are 104 to 108.
RecordList<ExpeditionMonsterDB> enemies(int count) {
  RecordList<ExpeditionMonsterDB> list;
  for (int i = 0; i < count; ++i) {
    list.push_back(record<ExpeditionMonsterDB>([&](auto& enemy) {
      enemy.RoleId = 104 + i;
      enemy.HpRate = 10000;
      enemy.Level = 5;
    }));
  }
  return list;
}

// The step is the last stage won, and box tells whether that stage's box has been taken: step 2
// with box 0 leaves box 2 to be opened, step 2 with box 1 leads on to marker 3. The resets are
// those already used, not those left. The defaults describe a run that has not begun.
struct RunState {
  int step = 0;
  int box = 0;
  int resets = 0;
  RecordList<RoleDyncDB> heroes = {};
};

class StageRuns : public testing::Test, public TestUi {
 protected:
  // Ties the window ids to their layers before a test body opens one.
  StageRuns() {
    WindowTable::provide<BurningExpeditionLayer>(WindowIds::WINDOW_BURNINGEXPEDITION);
    WindowTable::provide<TimeRiftLayer>(WindowIds::WINDOW_TIMERIFT);
    WindowTable::provide<ui::expedition::BurningExpEnterLayer>(
        WindowIds::WINDOW_BURNINGEXPENTERLAYER);
  }

  // Gives the player heroes 101 to 112. Twelve heroes fill two teams of five with two over, so a
  // third team has to repeat some. At the default VIP level the expedition allows one reset and
  // the rift two, and the reset tests count on that.
  void enterWith(int vip = 0) {
    const auto record = newPlayer();
    record->VipLevel = vip;
    RecordList<Role> heroes;
    for (int id = 101; id <= 112; ++id) heroes.push_back(sampleHero(id));
    enter(record, heroes);
  }

  // Null when the frame holds no such layer, which lets a test check that a window has gone as
  // well as that it has come.
  template <class Layer>
  Ref<Layer> shown() {
    const auto found = findAll<Layer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  // The info request exists only once the window has been opened, so it is taken after that, and
  // the chain is there to read after settling.
  Ref<BurningExpeditionLayer> openExpedition(const RunState& run) {
    windows()->open(WindowIds::WINDOW_BURNINGEXPEDITION);
    server.take<request::RequestExpeditionInfo>().reply(run.step, run.box, run.resets, run.heroes,
                                                        enemies(5), nullptr, nullptr);
    settle();
    return shown<BurningExpeditionLayer>();
  }

  // The rift's reply carries the teams as well, placed before the hero states.
  Ref<TimeRiftLayer> openRift(const RunState& run,
                              const RecordList<TimeRiftCombatConfigDB>& teams) {
    windows()->open(WindowIds::WINDOW_TIMERIFT);
    server.take<request::RequestTimeRiftInfo>().reply(run.step, run.box, run.resets, teams,
                                                      run.heroes, enemies(5));
    settle();
    return shown<TimeRiftLayer>();
  }

  // The index is the team's slot, counted from 0 like the rows of the team pop-up.
  static Ref<TimeRiftCombatConfigDB> team(int index, std::vector<int> heroes) {
    return record<TimeRiftCombatConfigDB>([&](auto& team) {
      team.index = index;
      team.EnabledRoles.assign(heroes.begin(), heroes.end());
    });
  }

  // Packs each control into one number, stage times ten plus type, with type 1 for a marker and 2
  // for a box: the box of stage 3 is 32. The flag beside it tells whether the control is live.
  static std::vector<std::pair<int, bool>> chain(const Ref<StageRunLayer>& layer) {
    std::vector<std::pair<int, bool>> built;
    for (const auto& button : layer->buttons()) {
      built.emplace_back(button->dataId() * 10 + button->type(), button->isEnabled());
    }
    return built;
  }
};

TEST_F(StageRuns, TheChainStopsAtTheStageToFightAndOnlyItsControlIsLive) {
  enterWith();
  const auto fresh = openExpedition({});
  ASSERT_TRUE(fresh);
  // A fresh run shows stage 1 alone: its marker is live and its box is locked until the stage is
  // won.
  EXPECT_THAT(chain(fresh), ElementsAre(std::pair{11, true}, std::pair{12, false}));

  // Stage 3 won, its box waiting: markers off, earlier boxes open, box 3 live.
  windows()->closeWindow();
  // The run is loaded through the manager while no window is up. The window opened next draws from
  // it without asking again, as the empty request list at the end of the test confirms.
  Global::normalMgr()->requestExpeditionInfo();
  server.take<request::RequestExpeditionInfo>().reply(3, 0, 0, states({{101, 0}}), enemies(5),
                                                      nullptr, nullptr);
  windows()->open(WindowIds::WINDOW_BURNINGEXPEDITION);
  settle();
  const auto won = shown<BurningExpeditionLayer>();
  // The chain ends at 32, since marker 4 does not appear while box 3 is unopened.
  EXPECT_THAT(chain(won),
              ElementsAre(std::pair{11, false}, std::pair{12, false}, std::pair{21, false},
                          std::pair{22, false}, std::pair{31, false}, std::pair{32, true}));
  EXPECT_EQ(won->box(3)->picture()->symName(), "box_1");
  EXPECT_EQ(won->box(1)->picture()->symName(), "box_1_open");

  // The reset waits for the box.
  tap(won->resetButton());
  EXPECT_TRUE(shows("Open the box of the stage you have won first."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(StageRuns, ABoxIsAskedForOnceAndItsRewardsShowWhenItHasOpened) {
  enterWith();
  const auto layer = openExpedition({.step = 2, .box = 0, .heroes = states({{101, 5000}})});
  // The second tap falls while the first request is still out. Had it sent another, the list would
  // not be empty after the take.
  tap(layer->box(2));
  tap(layer->box(2));
  auto opened = server.take<request::OpenExpeditionBox>();
  EXPECT_THAT(server.requests(), IsEmpty());
  // A result of 0 accepts the opening. The rewards come up after the box's clip, hence the two
  // seconds before looking for them.
  opened.reply(0, RecordList<ResourceDB>{ResourceDB::create(1, 1234)}, enemies(5));
  advance(2);
  EXPECT_TRUE(shows("1234")) << testing::PrintToString(visibleTexts());
  // There is no marker 3 until the chain reaches that stage, so the pointer is tested before it is
  // used.
  EXPECT_TRUE(layer->marker(3) && layer->marker(3)->isEnabled());
  EXPECT_FALSE(layer->box(2)->isEnabled());
}

// Redraws that come while a box opens, its request out and then its clip playing, in both
// modes: the rift's by the day's change, which asks the rift again and redraws its chain.
class BoxOpening : public StageRuns, public testing::WithParamInterface<bool> {};

TEST_P(BoxOpening, ARedrawWhileABoxOpensNeitherFreesItNorCutsItsOpeningShort) {
  const bool rift = GetParam();
  enterWith();
  const RunState run{.step = 2, .box = 0, .heroes = states({{101, 5000}})};
  Ref<StageRunLayer> layer;
  if (rift) {
    layer = openRift(run, {team(0, {101, 102, 103, 104, 105}), team(1, {106, 107, 108, 109, 110}),
                           team(2, {111, 112, 101, 102, 103})});
  } else {
    layer = openExpedition(run);
  }
  // The expedition is redrawn directly. The rift is redrawn by a push that makes it send its info
  // request again, and the reply repeats step 2 and box 0, so that by the run's data alone the box
  // would be live.
  const auto redraw = [&] {
    if (rift) {
      server.push().ClearExpeditionResetTimes();
      // Requests are taken by type, so a box request that is still out stays in the list.
      server.take<request::RequestTimeRiftInfo>().reply(
          2, 0, 0, RecordList<TimeRiftCombatConfigDB>{}, RecordList<RoleDyncDB>{}, enemies(5));
      settle();
    } else {
      layer->updata();
    }
  };
  tap(layer->box(2));
  redraw();
  EXPECT_FALSE(layer->box(2)->isEnabled());
  // A box wrongly freed by the redraw would send a second request here, and the check after the
  // reply would find it.
  tap(layer->box(2));
  const auto reply = RecordList<ResourceDB>{ResourceDB::create(1, 1234)};
  if (rift) {
    server.take<request::OpenTimeRiftBox>().reply(0, reply, enemies(5));
  } else {
    server.take<request::OpenExpeditionBox>().reply(0, reply, enemies(5));
  }
  EXPECT_THAT(server.requests(), IsEmpty());
  // A tenth of a second lands inside the clip; the two seconds further down run past its end.
  advance(0.1);
  ASSERT_TRUE(layer->box(2)->picture());
  EXPECT_EQ(layer->box(2)->picture()->symName(), "box_1_play");
  redraw();
  // Nor does a reset take the box away while its clip plays.
  tap(layer->resetButton());
  // "OK" belongs to the reset's confirmation, so its absence means that the question was not even
  // put.
  EXPECT_FALSE(shows("OK"));
  advance(2);
  EXPECT_TRUE(shows("1234")) << testing::PrintToString(visibleTexts());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_P(BoxOpening, ARefusedBoxStaysLockedUntilTheNextRedrawAndHoldsNoResetBack) {
  const bool rift = GetParam();
  enterWith();
  const RunState run{.step = 2, .box = 0, .heroes = states({{101, 5000}})};
  Ref<StageRunLayer> layer;
  if (rift) {
    layer = openRift(run, {team(0, {101, 102, 103, 104, 105}), team(1, {106, 107, 108, 109, 110}),
                           team(2, {111, 112, 101, 102, 103})});
  } else {
    layer = openExpedition(run);
  }
  // A result of -1 refuses the opening. The run still says that box 2 is unopened.
  const auto refuse = [&] {
    if (rift) {
      server.take<request::OpenTimeRiftBox>().reply(-1, RecordList<ResourceDB>{}, enemies(5));
    } else {
      server.take<request::OpenExpeditionBox>().reply(-1, RecordList<ResourceDB>{}, enemies(5));
    }
    settle();
  };
  tap(layer->box(2));
  refuse();
  EXPECT_FALSE(layer->box(2)->isEnabled());
  EXPECT_FALSE(layer->box(2)->isOpening());
  // The refusal ends the opening but leaves the box locked. The redraw frees it, because the run
  // is still at step 2 with box 0.
  layer->updata();
  ASSERT_TRUE(layer->box(2)->isEnabled());
  EXPECT_EQ(layer->box(2)->picture()->symName(), "box_1");

  // Asked again and refused again, while the server says that the box was taken after all: the
  // next redraw leads on, and the reset is offered.
  tap(layer->box(2));
  // The push has to come before the refusal: it moves the run to box 1 while the request is out,
  // so the redraw that follows finds the box taken and adds marker 3 instead of freeing box 2
  // again.
  if (rift) {
    server.push().UpdateTimeRiftInfo(2, 1, states({{101, 5000}}), enemies(5));
  } else {
    server.push().UpdateExpeditionInfo(2, 1, states({{101, 5000}}), enemies(5), nullptr);
  }
  refuse();
  layer->updata();
  EXPECT_TRUE(layer->marker(3) && layer->marker(3)->isEnabled());
  tap(layer->resetButton());
  EXPECT_TRUE(shows("OK"));
}

// The flag is turned into a word so that a failing test names its mode.
INSTANTIATE_TEST_SUITE_P(Modes, BoxOpening, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Rift" : "Expedition"; });

TEST_F(StageRuns, AResetIsSentOnceAndARunThatHasNotBegunIsNotReset) {
  enterWith();
  const auto untouched = openExpedition({});
  // The confirmation is put even for a run that has not begun; the refusal comes after "OK", and
  // no request goes out.
  tap(untouched->resetButton());
  tap("OK");
  EXPECT_TRUE(shows("Nothing has happened on this run yet."));
  EXPECT_THAT(server.requests(), IsEmpty());
  advance(3);

  // Loads a run in progress under the window that is already open. The window is told to redraw by
  // hand, so that its reset acts on step 4.
  Global::normalMgr()->requestExpeditionInfo();
  server.take<request::RequestExpeditionInfo>().reply(4, 1, 0, states({{101, 0}}), enemies(5),
                                                      nullptr, nullptr);
  untouched->updata();
  tap(untouched->resetButton());
  tap("OK");
  // While it is out, the button asks nothing more.
  tap(untouched->resetButton());
  EXPECT_FALSE(shows("OK"));
  auto reset = server.take<request::ResetExpedition>();
  EXPECT_THAT(server.requests(), IsEmpty());
  // The reply's second value is the number of resets now used. The run goes back to its start, and
  // so do the chain and the map's scroll position.
  reset.reply(0, 1, enemies(5));
  settle();
  EXPECT_THAT(chain(untouched), ElementsAre(std::pair{11, true}, std::pair{12, false}));
  EXPECT_EQ(untouched->map()->horizontalScrollPosition(), 0);
}

TEST_F(StageRuns, MoreResetsUsedThanTheVipLevelGivesShowNoneLeftAndLockTheButton) {
  enterWith();
  // One reset is allowed and five are used. The difference would be -4, but the count has to read
  // "0".
  const auto layer = openExpedition({.step = 1, .box = 1, .resets = 5});
  EXPECT_EQ(layer->resetCount()->value(), "0");
  EXPECT_FALSE(layer->resetButton()->isEnabled());
  EXPECT_TRUE(layer->resetWarning());

  // The day's change gives them back.
  server.push().ClearExpeditionResetTimes();
  settle();
  // The push alone brings the expedition's reset back, with no reply to wait for; the rift has to
  // ask the server again.
  EXPECT_EQ(layer->resetCount()->value(), "1");
  EXPECT_TRUE(layer->resetButton()->isEnabled());
  EXPECT_FALSE(layer->resetWarning());
}

TEST_F(StageRuns, WithNoResetLeftTheExpeditionsPassStillBuysOne) {
  enterWith();
  // One pass in the bag keeps the button live. It does not add to the count, which still reads
  // "0".
  server.push().UpdateOneBagItem(ItemDB::Item(Enums::ExpeditionRushId, 1), 0);
  const auto layer = openExpedition({.step = 1, .box = 1, .resets = 5});
  EXPECT_EQ(layer->resetCount()->value(), "0");
  EXPECT_TRUE(layer->resetButton()->isEnabled());
  tap(layer->resetButton());
  tap("OK");
  // A reset paid for with the pass goes out as the ordinary reset request, with no purchase
  // request beside it.
  server.take<request::ResetExpedition>();
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(StageRuns, EachRunsRulesButtonPopsUpItsOwnRulesUntilItsCloseIsTapped) {
  enterWith();
  // ASSERT macros need a function that returns nothing, and a failed one leaves this lambda alone,
  // so the other run's rules are still checked.
  const auto check = [&](const Ref<StageRunLayer>& layer, const std::string& heading, bool html) {
    ASSERT_TRUE(layer);
    tap(layer->rulesButton());
    const auto panes = findAll<RulePane>(stage.get());
    ASSERT_EQ(panes.size(), 1U) << heading;
    EXPECT_EQ(panes[0]->title()->text(), Lang::Arena_Rules());
    EXPECT_TRUE(shows(heading));
    EXPECT_EQ(panes[0]->body()->isHtml(), html) << heading;
    tap(panes[0]->closeButton());
    settle();
    EXPECT_TRUE(findAll<RulePane>(stage.get()).empty()) << heading;
  };
  check(openExpedition({}), Lang::ExpeditionFightRule(), false);
  // The expedition is closed first, so that the rift is opened without it.
  windows()->closeWindow();
  check(openRift({}, {}), Lang::TimeRiftFightRule(), true);
}

TEST_F(StageRuns, TheMapScrollsWithinItsWidth) {
  enterWith();
  const auto layer = openExpedition({.step = 14, .box = 1});
  // One position lies before the map's start and the other is a far jump to the right. Wherever
  // the layer puts them, the result has to lie between 0 and MaxScroll.
  for (const double position : {-300.0, 5000.0}) {
    layer->map()->setHorizontalScrollPosition(position);
    // The limits are checked after a short step of the clock, not straight after the position is
    // set.
    advance(0.1);
    EXPECT_GE(layer->map()->horizontalScrollPosition(), 0);
    EXPECT_LE(layer->map()->horizontalScrollPosition(), StageRunLayer::MaxScroll);
  }
}

TEST_F(StageRuns, TheRiftAsksForItsTeamsUntilThreeAreComplete) {
  enterWith();
  const auto layer = openRift({}, {team(0, {101, 102, 103, 104, 105})});
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->teamsButton()->isEnabled());
  tap(layer->marker(1));
  // Takes the last image button found on the stage. A new image button that is found after it
  // would change what is tapped here.
  tap(findAll<GameImageButton>(stage.get()).back());
  const auto teams = findAll<TimeRiftCreateTeam>(stage.get());
  ASSERT_EQ(teams.size(), 1U);
  // With one team of three stored, the marker leads to the pop-up for building teams, not to the
  // one for choosing who fights.
  EXPECT_FALSE(teams.front()->isFight());
}

TEST_F(StageRuns, APickedTeamFightsOnlyWhenItIsCompleteAndOneOfItsHeroesStands) {
  enterWith();
  // Three complete teams, but the server has put the last in a slot that does not exist.
  openRift({.heroes = states({{101, 0}, {102, 0}, {103, 0}, {104, 0}, {105, 0}})},
           {team(0, {101, 102, 103, 104, 105}), team(1, {106, 107, 108, 109, 110}),
            team(7, {111, 112, 101, 102, 103})});
  const auto fight = make<TimeRiftCreateTeam>(TimeRiftCreateTeam::CREATETEAM_TIMERIFT, true);
  windows()->popUp(fight);
  settle();
  // Team 0 is complete, but its five heroes all have a rate of 0, so it is refused for them and
  // not for a missing team.
  tap(fight->rows()[0]->button());
  EXPECT_TRUE(shows("Every hero of this team has fallen."));
  // The third record has index 7, so row 2 stays without a team although three records arrived:
  // teams count by slot, not by number of records.
  tap(fight->rows()[2]->button());
  EXPECT_TRUE(shows("Build all three teams first."));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(StageRuns, TheDaysChangeAsksTheRiftAgainForItsResets) {
  enterWith();
  // Both of the rift's resets are used, so the button starts out locked.
  const auto layer = openRift({.step = 1, .box = 1, .resets = 2}, {});
  EXPECT_FALSE(layer->resetButton()->isEnabled());
  server.push().ClearExpeditionResetTimes();
  // Zero resets used brings the count back to "2"; step and box are sent unchanged, so the run
  // itself stays where it was.
  server.take<request::RequestTimeRiftInfo>().reply(1, 1, 0, RecordList<TimeRiftCombatConfigDB>{},
                                                    RecordList<RoleDyncDB>{}, enemies(5));
  settle();
  EXPECT_EQ(layer->resetCount()->value(), "2");
  EXPECT_TRUE(layer->resetButton()->isEnabled());
  // The run stands at step 1, and getting the resets back does not make the teams button live.
  EXPECT_FALSE(layer->teamsButton()->isEnabled());
}

// One opened box and the number of pop-ups of each kind expected two seconds after the reply. Five
// zeros mean that none of these kinds may show.
struct BoxCase {
  // Becomes part of the test's name, so it has to be unique in the table and free of spaces and
  // punctuation.
  const char* name;
  bool rift;
  int stage;
  /// Type, count, id of each reward, first first.
  std::vector<std::array<int, 3>> rewards;
  // The pop-ups that follow the clip.
  int money, life, item, pane, heroes;
};

class BoxRouting : public StageRuns, public testing::WithParamInterface<BoxCase> {};

TEST_P(BoxRouting, TheBoxsStageAndFirstRewardChooseWhatFollowsItsClip) {
  const auto& box = GetParam();
  enterWith();
  const RunState run{.step = box.stage, .box = 0, .heroes = states({{101, 5000}})};
  // The two layer types have no common type of their own, so one branch is converted to the base
  // reference and the other follows it.
  const auto layer = box.rift ? Ref<StageRunLayer>(openRift(run, {})) : openExpedition(run);
  RecordList<ResourceDB> rewards;
  // The order of the rewards is kept, because the first one helps to choose the pop-up.
  for (const auto& [type, count, id] : box.rewards) {
    rewards.push_back(ResourceDB::create(type, count, id));
  }
  tap(layer->box(box.stage));
  if (box.rift) {
    server.take<request::OpenTimeRiftBox>().reply(0, rewards, enemies(5));
  } else {
    server.take<request::OpenExpeditionBox>().reply(0, rewards, enemies(5));
  }
  advance(2);
  // The type to count cannot be deduced from an argument, so callers name it through operator().
  // The signed size compares cleanly with the table's ints.
  const auto count = [&]<class Shown> { return std::ssize(findAll<Shown>(stage.get())); };
  EXPECT_EQ(count.operator()<ui::expedition::NumberRunRandom>(), box.money);
  EXPECT_EQ(count.operator()<ui::expedition::TimeriftLife>(), box.life);
  EXPECT_EQ(count.operator()<ui::expedition::ItemRandom>(), box.item);
  EXPECT_EQ(count.operator()<GetRewardPane>(), box.pane);
  EXPECT_EQ(count.operator()<PartnerRewardEffect>(), box.heroes);
}

constexpr int silver = Enums::eResourceType_Money;
constexpr int hero = Enums::eResourceType_PARTNER;
constexpr int item = Enums::eResourceType_Item;

// In these cases the expedition answers with the reward pane even at stage 15, plus one effect for
// each hero won. The rift does the same at stage 3, but at 5, 10 and 15 it uses its special
// reveals. RiftFiveSilver, for example, expects one money reveal and nothing for hero 102 behind
// the silver, while RiftFiveNotSilver expects no pop-up of these kinds.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxRouting,
    testing::Values(
        BoxCase{"ExpeditionWithTwoHeroes",
                false,
                3,
                {{silver, 100, 0}, {hero, 1, 102}, {hero, 1, 103}},
                0,
                0,
                0,
                1,
                2},
        BoxCase{"ExpeditionFifteenIsOrdinary", false, 15, {{item, 2, 301}}, 0, 0, 0, 1, 0},
        BoxCase{
            "RiftOrdinaryWithAHero", true, 3, {{silver, 100, 0}, {hero, 1, 102}}, 0, 0, 0, 1, 1},
        BoxCase{"RiftFiveSilver", true, 5, {{silver, 1234, 0}, {hero, 1, 102}}, 1, 0, 0, 0, 0},
        BoxCase{"RiftFiveNotSilver", true, 5, {{item, 2, 301}}, 0, 0, 0, 0, 0},
        BoxCase{"RiftTenLife", true, 10, {{silver, 500, 0}, {hero, 1, 102}}, 0, 1, 0, 0, 0},
        BoxCase{"RiftFifteenItem", true, 15, {{item, 2, 301}, {hero, 1, 102}}, 0, 0, 1, 0, 0},
        BoxCase{"RiftFifteenNotItem", true, 15, {{silver, 500, 0}}, 0, 0, 0, 0, 0}),
    [](const auto& box) { return std::string(box.param.name); });

// Catches the formation requests that the team pop-up makes, so that a test can read what a slot
// offers and then save heroes as the formation would.
class TeamEditing : public StageRuns {
 protected:
  // The factory captures nothing and reaches the list as a static member. It keeps the request and
  // still returns a real formation layer, so there is a window for save() to close.
  TeamEditing() {
    formations.clear();
    WindowManager::formationFactory = [](const Ref<EnterCombatBase>& request) {
      formations.push_back(request);
      return Ref<DisplayObject>(make<ui::formation::BurningFormationLayer>(request));
    };
  }
  // The factory and the list are static and would otherwise carry over into the next test, the
  // list holding on to this test's requests.
  ~TeamEditing() override {
    WindowManager::formationFactory = nullptr;
    formations.clear();
  }

  static std::vector<int> ids(const std::vector<Ref<Role>>& heroes) {
    std::vector<int> found;
    for (const auto& hero : heroes) found.push_back(hero->RoleId);
    return found;
  }

  /// What the formation does when five heroes are saved in it: it sends them and closes.
  void save(const Ref<EnterCombatBase>& request, std::vector<int> heroes) {
    // The heroes have to be in the request before it is sent, since the request is all that
    // requestCombat is given.
    request->combatRoleList = std::move(heroes);
    EXPECT_TRUE(request->requestCombat(request));
    for (const auto& shown : findAll<ui::formation::BurningFormationLayer>(stage.get())) {
      windows()->removePopUp(shown, true);
    }
    settle();
  }

  // An empty slot gives an empty list, so a missing team shows up as a failed comparison and not
  // as a null access.
  static std::vector<int> stored(int index) {
    const auto team = Global::normalMgr()->getTimeFiteTeamByindex(index);
    return team ? std::vector<int>(team->EnabledRoles.begin(), team->EnabledRoles.end())
                : std::vector<int>{};
  }

  static inline std::vector<Ref<EnterCombatBase>> formations;
};

TEST_F(TeamEditing, ASlotOffersItsOwnHeroesWithoutTheOtherTeamsAndKeepsWhatTheServerSaved) {
  enterWith();
  openRift({.heroes = states({{105, 0}})},
           {team(0, {101, 102, 103, 104, 105}), team(1, {106, 107, 108, 109, 110})});
  const auto teams = make<TimeRiftCreateTeam>(TimeRiftCreateTeam::CREATETEAM_TIMERIFT, false);
  windows()->popUp(teams);
  settle();

  tap(teams->rows()[0]->button());
  ASSERT_EQ(formations.size(), 1U);
  const auto own = formations.back();
  ASSERT_TRUE(own->selectRole);
  EXPECT_THAT(ids(*own->selectRole), ElementsAre(101, 102, 103, 104, 105));
  ASSERT_TRUE(own->removeList);
  EXPECT_THAT(*own->removeList, UnorderedElementsAre(106, 107, 108, 109, 110));

  // A refused save leaves the slot as it was; an accepted one stores it and redraws the row.
  save(own, {101, 102, 103, 104, 111});
  auto refused = server.take<request::CreateTimeRiftTeam>();
  EXPECT_EQ(refused.index, 0);
  EXPECT_THAT(refused.roleCfg, ElementsAre(101, 102, 103, 104, 111));
  // Any team request is refused here with 1, whereas the refused boxes above use -1; 0 accepts in
  // both.
  refused.reply(1);
  settle();
  EXPECT_THAT(stored(0), ElementsAre(101, 102, 103, 104, 105));
  // The fifth icon is still hero 105, who has fallen, so the row was not redrawn with the refused
  // team.
  EXPECT_TRUE(teams->rows()[0]->icons()[4]->isDead());
  tap(teams->rows()[0]->button());
  save(formations.back(), {101, 102, 103, 104, 111});
  server.take<request::CreateTimeRiftTeam>().reply(0);
  settle();
  EXPECT_THAT(stored(0), ElementsAre(101, 102, 103, 104, 111));
  // Hero 111 has taken the fifth place and has no state in this run, so the icon is no longer
  // dead.
  EXPECT_FALSE(teams->rows()[0]->icons()[4]->isDead());

  // An empty slot preselects nobody and leaves out both teams; its reply is kept though the
  // pop-up has closed meanwhile.
  tap(teams->rows()[2]->button());
  const auto empty = formations.back();
  EXPECT_FALSE(empty->selectRole);
  ASSERT_TRUE(empty->removeList);
  EXPECT_THAT(*empty->removeList,
              UnorderedElementsAre(101, 102, 103, 104, 111, 106, 107, 108, 109, 110));
  // Hero 105 is free again, because slot 0 now holds 111 in that place.
  save(empty, {112, 105, 101, 102, 103});
  // The request is taken while the pop-up is open and answered after it has closed, so the team
  // has to be stored without the pop-up's help.
  auto late = server.take<request::CreateTimeRiftTeam>();
  windows()->removePopUp(teams, true);
  settle();
  late.reply(0);
  settle();
  EXPECT_THAT(stored(2), ElementsAre(112, 105, 101, 102, 103));
  EXPECT_EQ(Global::normalMgr()->timeRiftCount(), 3);
}

TEST_F(StageRuns, ABoxOrResetReplyAfterTheWindowHasGoneStillChangesTheRun) {
  enterWith();
  auto layer = openExpedition({.step = 2, .box = 0, .heroes = states({{101, 5000}})});
  tap(layer->box(2));
  auto opened = server.take<request::OpenExpeditionBox>();
  // Closes the window between request and reply. The run must still take the result, while the
  // rewards have no window left to show in.
  layer->close();
  settle();
  opened.reply(0, RecordList<ResourceDB>{ResourceDB::create(1, 1234)}, enemies(5));
  advance(2);
  EXPECT_TRUE(Global::normalMgr()->expeditionGetReward());
  EXPECT_FALSE(shows("1234"));

  // No info reply is needed this time: the manager still holds the run.
  windows()->open(WindowIds::WINDOW_BURNINGEXPEDITION);
  settle();
  layer = shown<BurningExpeditionLayer>();
  ASSERT_TRUE(layer);
  // With its box unopened, stage 2 would hold the reset back. That "OK" can be tapped shows that
  // the late reply was recorded.
  tap(layer->resetButton());
  tap("OK");
  auto reset = server.take<request::ResetExpedition>();
  layer->close();
  settle();
  reset.reply(0, 1, enemies(5));
  settle();
  EXPECT_EQ(Global::normalMgr()->resetExpeditionTime(), 1);
  EXPECT_FALSE(shown<BurningExpeditionLayer>());
}

}  // namespace
}  // namespace pelor::test
