/*
 * Drives the mines window and its pop-ups as a player would: the mine pages, a mine's detail, the
 * player's own mines, raids and the fight log. Mines are built as records and reach the client by
 * a push, by a reply to a request or directly as a pop-up's argument. Taps queue named requests,
 * which tests compare as a whole list, so a request left untaken shows up in the next comparison.
 * The formation window is replaced by a recorder: a test gets the combat request there and
 * confirms it later, which leaves room to change the mine in between.
 */
#include <gmock/gmock.h>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralMessageDB.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/mines/MineralContent.h"
#include "ui/mines/MineralLayer.h"
#include "ui/mines/MineralListPane.h"
#include "ui/mines/MineralMsgPane.h"
#include "ui/mines/MineralNode.h"
#include "ui/mines/MineralPaneContent.h"
#include "ui/mines/MineralStealCell.h"
#include "ui/mines/MineralStealPane.h"
#include "ui/mines/MineralToop.h"
#include "ui/mines/MyMineralPane.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using ui::mines::MineralLayer;
using ui::mines::MineralMsgPane;
using ui::mines::MineralNode;
using ui::mines::MineralStealCell;
using ui::mines::MineralStealPane;
using ui::mines::MineralToop;
using ui::mines::MyMineralPane;

constexpr EntityId me = TestModel::playerId;
/// Rook of server 3.
constexpr EntityId rival{0x00C0'0000'0000'0063};

// Builds an occupier, thief or slave entry; the record types need only share the three fields set
// here. `endTime` is a point in time, not a duration. The team is hero 1 alone, the hero that a
// later steal must find engaged.
template <class Entry>
Ref<Entry> party(EntityId id, std::string name, int endTime) {
  const auto entry = make<Entry>();
  entry->PlayerInfo = record<PlayerIdDB>([&](auto& it) {
    it.Id = id;
    it.Name = name;
    it.Level = 30;
  });
  entry->RoleInfo = {record<RoleSimpleDB>([](auto& it) { it.RoleId = 1; })};
  entry->EndTime = endTime;
  return entry;
}

// The window table, the formation factory and the scene manager are shared beyond one test, so the
// fixture sets them before it enters and starts with an empty list of formations.
class Mines : public testing::Test, public TestUi {
 protected:
  Mines() {
    WindowTable::provide<MineralLayer>(WindowIds::WINDOW_MINERALLAYER);
    formations.clear();
    // Keeps each combat request in place of opening the real formation window, so that a test can
    // look at it and confirm it. The dialog returned gives the window manager something to show.
    WindowManager::formationFactory = [](const Ref<EnterCombatBase>& request) {
      formations.push_back(request);
      return Ref<DisplayObject>(make<DialogFrame>(300, 200, "Formation"));
    };
    Global::sceneMgr.set(make<SceneManager>());
    enter();
  }
  // The factory is static and would outlast this fixture, so it is taken back here.
  ~Mines() override { WindowManager::formationFactory = nullptr; }

  /// A mine of the sample world; `occupier` empty for a free one.
  Ref<MineralResDB> mine(int id, EntityId occupier = {}, EntityId thief = {}) {
    const auto made = make<MineralResDB>();
    made->ID = id;
    made->mode = SheetMineralInfoData::findByPK(id);
    // The state follows the occupier: 0 for a free mine, 1 for a held one. Some tests change it
    // afterwards on the same record to play an event that happens while a pop-up is open.
    made->State = occupier.isEmpty() ? 0 : 1;
    made->OccupationPlayer =
        party<PlayerMineralInfoDB>(occupier, occupier == me ? "Ann" : "Rook", 0);
    // The occupation spans four hours, one gone and three to come. The totals in the yield test
    // rest on this: 4 * 1200 = 4800 silver and 4 * 9 = 36 gold.
    made->OccupationPlayer->StartTime = now() - 3600;
    made->OccupationPlayer->EndTime = now() + 3 * 3600;
    // The thief's entry is there even without a thief; an empty id in it means that nobody is
    // robbing the mine.
    made->StealPlayer = party<StealPlayerMineralInfoDB>(thief, "Jory", now() + 600);
    return made;
  }

  Ref<MineralLayer> open() {
    windows()->open(WindowIds::WINDOW_MINERALLAYER);
    settle();
    const auto found = findAll<MineralLayer>(frame);
    return found.empty() ? nullptr : found.front();
  }

  // One reply carries two lists: the mines that the player holds, and the mines of others where
  // the player has a raid or a band.
  void answerOwn(const RecordList<MineralResDB>& own, const RecordList<MineralResDB>& raids = {}) {
    server.take<request::GetSelfMineralInfo>().reply(0, own, raids);
    settle();
  }

  // Answers without looking at what was asked. Tests that care for the area or page take the
  // request themselves.
  void answerPage(const RecordList<MineralResDB>& mines) {
    server.take<request::GetMineralInfoByIndex>().reply(0, mines);
    settle();
  }

  // Searches the whole stage, pop-ups included, and gives the last match or null, so it also
  // serves as the check that something is not on show.
  template <class T>
  Ref<T> shown() const {
    const auto found = findAll<T>(stage.get());
    return found.empty() ? nullptr : found.back();
  }

  // A page has a fixed set of five nodes, which are hidden rather than removed when there is no
  // mine for them.
  static std::vector<bool> nodesShown(const Ref<MineralLayer>& layer) {
    std::vector<bool> shown;
    for (const auto& node : layer->content()->nodes()) shown.push_back(node->visible());
    return shown;
  }

  // Static, because the factory's lambda captures nothing. It therefore carries over from test to
  // test and has to be cleared.
  static inline std::vector<Ref<EnterCombatBase>> formations;
};

TEST_F(Mines, OpeningAsksForTheOwnMinesAndTheFirstPageAndATabAsksOnlyWhenItChanges) {
  const auto layer = open();
  ASSERT_TRUE(layer);
  EXPECT_THAT(server.requests(), ElementsAre("GetSelfMineralInfo", "GetMineralInfoByIndex"));
  answerOwn({});
  const auto first = server.take<request::GetMineralInfoByIndex>();
  // Areas count from 1 and pages from 0.
  EXPECT_EQ(std::pair(first.type, first.page), std::pair(1, 0));
  first.reply(0, {mine(101), mine(102, rival), mine(103), mine(104), mine(105)});
  settle();
  EXPECT_THAT(nodesShown(layer), ElementsAre(true, true, true, true, true));
  // Eleven mines at five to a page make 5 + 5 + 1, hence three pages.
  EXPECT_EQ(layer->strip()->list()->dataProvider().length(), 3) << "eleven mines in the shallows";
  tap(layer->content()->nodes()[2]->mineArea());
  ASSERT_TRUE(shown<MineralToop>()) << "a tap on a mine shows it close up";
  windows()->removePopUp(shown<MineralToop>(), true);
  settle();

  // This tab is already the selected one, so the tap must not load the page again.
  tap(Lang::Mineral_Partition1());
  EXPECT_THAT(server.requests(), IsEmpty());
  tap(Lang::Mineral_Partition2());
  const auto deeps = server.take<request::GetMineralInfoByIndex>();
  EXPECT_EQ(std::pair(deeps.type, deeps.page), std::pair(2, 0));
  // A short page, and a mine that the sheets lack: neither leaves anything of the last page.
  deeps.reply(0, {mine(201), mine(999)});
  settle();
  EXPECT_THAT(nodesShown(layer), ElementsAre(true, false, false, false, false));
  EXPECT_THAT(server.requests(), IsEmpty());

  tap(Lang::Mineral_MsgTitle());
  EXPECT_THAT(server.requests(), ElementsAre("RequestMineralMessage"));
  // The log's request is left unanswered on purpose, so it still heads the queue when closing the
  // window adds the notice of leaving.
  layer->close();
  settle();
  EXPECT_THAT(server.requests(), ElementsAre("RequestMineralMessage", "LeaveMinarel"));
}

TEST_F(Mines, ARefusedAreaLeavesItsTabForTheAreaShownSoThatATapAsksAgain) {
  const auto layer = open();
  answerOwn({});
  answerPage({mine(101)});
  tap(Lang::Mineral_Partition2());
  // A result other than 0 refuses the area. The tab has to go back to area 1, whose mines are
  // still shown, and moving it back must not itself send a request.
  server.take<request::GetMineralInfoByIndex>().reply(1, {});
  settle();
  EXPECT_EQ(findAll<GameTabBar>(layer).front()->selectedIndex(), 0);
  EXPECT_EQ(layer->content()->nodes()[0]->mine()->ID, 101);
  EXPECT_THAT(server.requests(), IsEmpty());
  // Had the tab stayed on area 2, this tap would hit the selected tab and send nothing, and the
  // player could not try again.
  tap(Lang::Mineral_Partition2());
  const auto again = server.take<request::GetMineralInfoByIndex>();
  EXPECT_EQ(std::pair(again.type, again.page), std::pair(2, 0));
}

TEST_F(Mines, AJumpToAnOwnMineOfAnotherAreaShowsItsPageAndAsksForNothingElse) {
  const auto layer = open();
  // Mines of area 3 count from 301, five to a page: (307 - 301) / 5 gives page 1, and the
  // remainder 1 gives the second node.
  const auto own = mine(307, me);
  answerOwn({own});
  answerPage({mine(101)});
  tap(layer->myMinesButton());
  const auto pane = shown<MyMineralPane>();
  ASSERT_TRUE(pane);
  EXPECT_EQ(pane->selectedMine()->ID, 307);
  tap(pane->jumpButton());
  const auto jump = server.take<request::GetMineralInfoByIndex>();
  EXPECT_EQ(std::pair(jump.type, jump.page), std::pair(3, 1));
  jump.reply(0, {mine(306), own});
  settle();
  // Gives a late request time to appear. The jump also selects the tab of area 3, and a tab change
  // normally asks for page 0, which would replace the page jumped to.
  advance(1);
  EXPECT_THAT(server.requests(), IsEmpty()) << "selecting the area's tab asks for no page 0";
  EXPECT_EQ(layer->strip()->list()->selectedIndex(), 1);
  EXPECT_EQ(layer->content()->nodes()[1]->mine()->ID, 307);
}

TEST_F(Mines, TheMyMinesButtonRefusesWithoutAMineAndBadgesARobbedOne) {
  const auto layer = open();
  answerOwn({});
  tap(layer->myMinesButton());
  EXPECT_TRUE(shows(Lang::Mineral_UnOccupiedError()));
  EXPECT_FALSE(shown<MyMineralPane>());
  // The badge follows the thief's id in the pushed mine. The next push holds the same mine with an
  // empty id, and that alone has to remove it.
  server.push().UpdateSelfMineralInfo({mine(102, me, rival)}, {});
  settle();
  EXPECT_TRUE(layer->thiefBadge());
  server.push().UpdateSelfMineralInfo({mine(102, me)}, {});
  settle();
  EXPECT_FALSE(layer->thiefBadge());
}

TEST_F(Mines, TheDetailPricesAnOwnMineByItsExtensionsAndAnothersByItsType) {
  struct Case {
    int id;
    EntityId occupier;
    int extensions;
    int cost;
  };
  // On an own mine the cost is that of the next extension, so mine 301 rises from 10 to 30 after
  // the first one. On another's mine it is the price of occupying, 4 or 20, and the extensions
  // play no part.
  for (const auto& c : {Case{101, me, 0, 6}, Case{301, me, 0, 10}, Case{301, me, 1, 30},
                        Case{101, rival, 0, 4}, Case{301, rival, 0, 20}}) {
    const auto shownMine = mine(c.id, c.occupier);
    // `DelayTime` is the number of extensions already made, not a length of time.
    shownMine->OccupationPlayer->DelayTime = c.extensions;
    EXPECT_EQ(make<MineralToop>(shownMine)->cost(), c.cost) << c.id << " " << c.extensions;
  }
}

TEST_F(Mines, TheDetailWritesItsYieldInSmallLettersAfterItsAmount) {
  // A silver mine of the upper area and a gold one of the deep area, each held for four hours.
  for (const auto& [id, hourly, total] : {std::tuple{101, "1200 silver/hour", "4800 silver"},
                                          std::tuple{301, "9 gold/hour", "36 gold"}}) {
    windows()->popUp(make<MineralToop>(mine(id, rival)));
    settle();
    // Matched at the end of the text, so a caption may stand before the amount while the unit
    // after it must be in small letters.
    const auto texts = textsWithin(shown<MineralToop>());
    EXPECT_THAT(texts, Contains(EndsWith(hourly))) << id;
    EXPECT_THAT(texts, Contains(EndsWith(total))) << id;
    // Removed before the next round, so that `shown` finds the pop-up of the next mine.
    windows()->removePopUp(shown<MineralToop>(), true);
  }
}

TEST_F(Mines, TheDetailCountsTheOccupationsTimeDownWhileItStandsAndStopsAtItsEnd) {
  const auto held = mine(101, rival);
  held->OccupationPlayer->EndTime = now() + 3 * 3600;
  windows()->popUp(make<MineralToop>(held));
  settle();
  const auto timeShown = [&] { return textsWithin(shown<MineralToop>()->timeLine()); };
  EXPECT_THAT(timeShown(), Contains(HasSubstr("03:00:00")));
  // 03:00:00 less 61 s is 02:58:59. The pop-up has to count by its own clock, since no push comes.
  advance(61);
  EXPECT_THAT(timeShown(), Contains(HasSubstr("02:58:59"))) << "with no news of the mine";
  // The end is changed on the record that the pop-up holds, so the line has to read it anew on
  // each tick. Five seconds run past an end two seconds away, and the clock stops at zero instead
  // of going below.
  held->OccupationPlayer->EndTime = now() + 2;
  advance(5);
  EXPECT_THAT(timeShown(), Contains(HasSubstr("00:00:00")));
}

TEST_F(Mines, AnExtensionIsSentOnceAndTheButtonsComeBackWithTheMine) {
  // The mine is made known both as an own mine and on a loaded page, so that the later news of it
  // reaches a client that holds it in both places.
  server.push().UpdateSelfMineralInfo({mine(101, me)}, {});
  Global::mineralMgr()->getMineralInfoByIndex(0, 1);
  answerPage({mine(101, me)});
  const auto own = Global::mineralMgr()->selfMineralInfo().at(0);
  windows()->popUp(make<MineralToop>(own));
  settle();
  tap(Lang::Mineral_DelayOccupy());
  // The first tap has sent the extension. Until its answer comes, neither a second extension nor
  // giving the mine up may go out, as either would act on a mine whose state is about to change.
  tap(Lang::Mineral_DelayOccupy());
  tap(Lang::Mineral_QuitOccupy());
  // News of the mine while the extension is on its way, not extended yet: still one payment.
  server.push().UpdateMineralInfo(mine(101, me));
  settle();
  ASSERT_EQ(shown<MineralToop>()->mine()->ID, 101);
  // News of the mine may redraw the pop-up, but the request is still unanswered, so the buttons
  // must go on sending nothing.
  tap(Lang::Mineral_DelayOccupy());
  tap(Lang::Mineral_QuitOccupy());
  const auto extension = server.take<request::ExtendedOccupy>();
  EXPECT_EQ(extension.mineralId, 101);
  EXPECT_THAT(server.requests(), IsEmpty());
  // The answer carries the new end of the occupation. It also counts as one extension, which the
  // message names.
  extension.reply(0, now() + 5 * 3600);
  settle();
  const auto toop = shown<MineralToop>();
  EXPECT_TRUE(shows(Common::Substitute(Lang::Mineral_DelayTimeMsg(), 1)));
  for (const auto& button : toop->buttons()) EXPECT_TRUE(button->isEnabled());

  // Two extensions are the limit: a third is refused with a message before any request is made.
  // The change is made on the manager's own record, which the pop-up has to read.
  own->OccupationPlayer->DelayTime = 2;
  tap(Lang::Mineral_DelayOccupy());
  EXPECT_TRUE(shows(Lang::Mineral_DelayTimeError()));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Mines, AnOccupationIsPaidAtConfirmationAndFoughtOnlyForAMineThatIsHeldThen) {
  // Each case gives the mine's state at two moments, because the formation window stands open
  // between them and the mine may change hands meanwhile. The later state decides which request is
  // sent.
  struct Case {
    const char* what;
    int id;
    bool heldAtOpening;
    bool heldAtConfirmation;
    int power;
    int gold;
    const char* sent;  // nullptr: refused, the formation stays open
  };
  // Mine 101 costs 4 power, mine 301 20 gold.
  const std::vector<Case> cases{
      {"power short by one", 101, false, false, 3, 100, nullptr},
      {"power just enough", 101, false, false, 4, 0, "OccupyMineral"},
      {"gold short by one", 301, true, true, 100, 19, nullptr},
      {"gold just enough", 301, true, true, 0, 20, "RequestOccupyMineralCombat"},
      {"a held mine", 101, true, true, 4, 0, "RequestOccupyMineralCombat"},
      {"emptied before confirmation", 101, true, false, 4, 0, "OccupyMineral"},
      {"taken before confirmation", 101, false, true, 4, 0, "RequestOccupyMineralCombat"},
  };
  // Each price is tried one short and exactly met: 3 power of 4 and 19 gold of 20 are refused, 4
  // and 20 go through. The other purse is full when the attempt fails and empty when it passes in
  // the gold cases, so checking the wrong one would be noticed.
  for (const auto& c : cases) {
    // Each round expects exactly one recorded formation.
    formations.clear();
    player()->Power = c.power;
    player()->Gold = c.gold;
    const auto target = mine(c.id, c.heldAtOpening ? rival : EntityId{});
    const auto toop = make<MineralToop>(target);
    windows()->popUp(toop);
    settle();
    tap(toop->buttons().front());
    ASSERT_EQ(formations.size(), 1u) << c.what;
    // The detail and the formation refer to this same record, so the change acts like news that
    // arrives after the formation has opened.
    target->State = c.heldAtConfirmation ? 1 : 0;
    formations[0]->combatRoleList = {1, 2, 3, 4, 5};
    // The call returns true when a request went out and false when it was refused.
    EXPECT_EQ(formations[0]->requestCombat(formations[0]), c.sent != nullptr) << c.what;
    settle();
    if (c.sent) {
      EXPECT_THAT(server.requests(), ElementsAre(c.sent)) << c.what;
      if (std::string_view(c.sent) == "OccupyMineral") {
        EXPECT_EQ(server.take<request::OccupyMineral>().mineralId, c.id) << c.what;
      } else {
        // Refused, so that no fight begins.
        const auto fight = server.take<request::RequestOccupyMineralCombat>();
        EXPECT_EQ(fight.mineralId, c.id) << c.what;
        fight.reply(1, 0, {}, {});
      }
    } else {
      EXPECT_THAT(server.requests(), IsEmpty()) << c.what;
    }
    // The formation's dialog is still on the stage at this point; without this it would be carried
    // into the next case.
    for (const auto& popUp : findAll<DialogFrame>(stage.get())) windows()->removePopUp(popUp, true);
    settle();
  }
}

TEST_F(Mines, NeitherOccupyButtonOpensTheFormationWithFiveMinesHeld) {
  // Five mines held is the limit. The refusal has to come before the formation opens, for a free
  // target as well as for one held by a rival.
  server.push().UpdateSelfMineralInfo(
      {mine(101, me), mine(102, me), mine(103, me), mine(104, me), mine(105, me)}, {});
  for (const auto& occupier : {EntityId{}, rival}) {
    const auto toop = make<MineralToop>(mine(201, occupier));
    windows()->popUp(toop);
    settle();
    tap(toop->buttons().front());
    EXPECT_TRUE(shows(Lang::Mineral_Error3()));
    EXPECT_THAT(formations, IsEmpty());
    windows()->removePopUp(toop, true);
    settle();
  }
}

TEST_F(Mines, AStealOnAMineEmptiedMeanwhileIsRefusedAndTheFormationStays) {
  const auto target = mine(103, rival);
  windows()->popUp(make<MineralToop>(target));
  settle();
  tap(Lang::Mineral_steal());
  ASSERT_EQ(formations.size(), 1u);
  // An occupation of an emptied mine goes on without a fight, but a steal has nobody left to rob.
  // It is therefore refused at confirmation, with nothing sent.
  target->State = 0;
  EXPECT_FALSE(formations[0]->requestCombat(formations[0]));
  EXPECT_TRUE(shows(Lang::Mindral_error()));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Mines, AStealIsRefusedForEachLimitBeforeTheFormationOpens) {
  // Each change breaks one limit on a mine that could otherwise be robbed, so the message tells
  // which check spoke. The time left must be at least 1800 s, hence 1799 fails. Seven robberies
  // against a limit of three show that the count is compared as a range and not by equality.
  struct Case {
    const char* what;
    std::function<void(MineralResDB&)> change;
    std::string toast;
  };
  const std::vector<Case> cases{
      {"a thief in it", [](MineralResDB& it) { it.StealPlayer->PlayerInfo->Id = rival; },
       Lang::Mineral_Statul3()},
      {"1799 s left", [this](MineralResDB& it) { it.OccupationPlayer->EndTime = now() + 1799; },
       Lang::Mineral_StealTimeNotEnough()},
      {"robbed three times", [](MineralResDB& it) { it.StealTimes = 3; },
       Lang::Mineral_CanNotSteal()},
      {"robbed beyond the limit", [](MineralResDB& it) { it.StealTimes = 7; },
       Lang::Mineral_CanNotSteal()},
  };
  for (const auto& c : cases) {
    const auto target = mine(103, rival);
    c.change(*target);
    const auto toop = make<MineralToop>(target);
    windows()->popUp(toop);
    settle();
    tap(Lang::Mineral_steal());
    EXPECT_TRUE(shows(c.toast)) << c.what;
    EXPECT_THAT(formations, IsEmpty()) << c.what;
    windows()->removePopUp(toop, true);
    settle();
  }
  // With exactly half an hour left and the day's raids spent beyond the count, the player is asked
  // to buy more.
  player()->MineralStealTimes = 6;
  const auto target = mine(103, rival);
  target->OccupationPlayer->EndTime = now() + 1800;
  windows()->popUp(make<MineralToop>(target));
  settle();
  tap(Lang::Mineral_steal());
  EXPECT_TRUE(shows(Lang::Mineral_BuyMsg()));
  EXPECT_THAT(formations, IsEmpty());
}

TEST_F(Mines, TheRaidsLeftTodayCountDownInRed) {
  // Five raids a day are free, and the line shows five less those taken: 4 taken leave 1. It stays
  // red even with all five left.
  for (const auto& [taken, left] : {std::pair{0, 5}, std::pair{4, 1}, std::pair{5, 0}}) {
    player()->MineralStealTimes = taken;
    const auto detail = make<MineralToop>(mine(103, rival));
    windows()->popUp(detail);
    settle();
    ASSERT_TRUE(detail->stealsToday());
    EXPECT_EQ(detail->stealsToday()->text(),
              Common::Substitute(Lang::Mineral_PlayerHaveStealTime(), left));
    EXPECT_EQ(detail->stealsToday()->color(), AssetsPack::LABEL_RED) << taken << " taken";
    windows()->removePopUp(detail, true);
  }
}

TEST_F(Mines, RaidsAreBoughtOnceAtATimeAndNotBeyondTheVipLevelsOffer) {
  player()->VipLevel = 4;
  player()->Gold = 100;
  player()->MineralStealTimes = 5;
  windows()->popUp(make<MineralToop>(mine(103, rival)));
  settle();
  tap(Lang::Mineral_steal());
  tap("OK");
  // The purchase is still on its way here. The tap must neither buy again nor start a raid on a
  // count that is not yet restored.
  tap(Lang::Mineral_steal());
  EXPECT_THAT(server.requests(), ElementsAre("BuyMinarelStealTimes"))
      << "the raid waits for the purchase";
  server.take<request::BuyMinarelStealTimes>().reply(0);
  settle();
  // A purchase raises the number bought and sets the raids taken back to 0, so five are left
  // again. It does not go on to the raid by itself; the player has to tap once more.
  EXPECT_EQ(player()->MineralBuyTimes, 1);
  EXPECT_EQ(player()->MineralStealTimes, 0);
  EXPECT_TRUE(shows(Common::Substitute(Lang::Mineral_PlayerHaveStealTime(), 5)));
  EXPECT_THAT(formations, IsEmpty());

  // A VIP level without a row offers no purchase.
  player()->VipLevel = 99;
  player()->MineralStealTimes = 5;
  // The question is still asked at this VIP level; the refusal comes when the player agrees,
  // before anything is sent.
  tap(Lang::Mineral_steal());
  tap("OK");
  EXPECT_TRUE(shows(Lang::Mineral_MaxBuyTime()));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Mines, AStealOpensTheFormationWithoutTheEngagedHeroes) {
  // The player's own mine 101 is held by hero 1, as `party` sets it up, so that hero has to be in
  // the list of those kept out of the raid's team.
  server.push().UpdateSelfMineralInfo({mine(101, me)}, {});
  windows()->popUp(make<MineralToop>(mine(103, rival)));
  settle();
  tap(Lang::Mineral_steal());
  ASSERT_EQ(formations.size(), 1u);
  ASSERT_TRUE(formations[0]->removeList);
  EXPECT_THAT(*formations[0]->removeList, testing::Contains(1));
  formations[0]->requestCombat(formations[0]);
  const auto steal = server.take<request::CreateMinarelTeam>();
  EXPECT_EQ(steal.mineralId, 103);
}

TEST_F(Mines, TheStealsPaneListsThePlayersRunningEntriesAloneAndDropsThemAsTheyEnd) {
  // Three mines test which entries make a row. In 201 the player robs with 30 s left, and the
  // slave entry belongs to another. In 202 the player serves twice, once ended a second ago and
  // once still running. In 203 the player's steal ends at this very moment. That makes three rows
  // at first: 201, the running one of 202, and 203.
  const auto robbed = mine(201, rival, me);
  robbed->StealPlayer->EndTime = now() + 30;
  robbed->SlavePlayer = {party<StealPlayerMineralInfoDB>(rival, "Tamsin", now() + 600)};
  const auto serving = mine(202, rival);
  serving->SlavePlayer = {party<StealPlayerMineralInfoDB>(me, "Ann", now() - 1),
                          party<StealPlayerMineralInfoDB>(me, "Ann", now() + 600)};
  const auto ending = mine(203, rival, me);
  ending->StealPlayer->EndTime = now();
  server.push().UpdateSelfMineralInfo({}, {robbed, serving, ending});
  windows()->popUp(make<MineralStealPane>());
  // A short step in place of `settle()`, because a full tick would already drop the steal that
  // ends now.
  advance(0.1);
  const auto pane = shown<MineralStealPane>();
  ASSERT_EQ(pane->list()->dataProvider().length(), 3) << "a steal that ends now is listed";
  settle();
  ASSERT_EQ(pane->list()->dataProvider().length(), 2) << "and leaves at the next tick";
  EXPECT_TRUE(shows(Lang::GiveUp()));
  EXPECT_TRUE(shows(Common::Substitute(Lang::Mineral_SlaveName(), "Rook")));

  // The steal in 201 had 30 s, so 31 s end it, and the service in 202 with its 600 s is left. The
  // uprising tapped next belongs to that row.
  advance(31);
  EXPECT_EQ(pane->list()->dataProvider().length(), 1) << "the steal has ended";
  tap(Lang::Mineral_uprising());
  EXPECT_THAT(server.requests(), ElementsAre("RequestRevoltMineralCombat"));
}

// With no raid and no band held the pane says so: before any list came, once the server's list
// holds none, and once the last row has run out; it says nothing beside a row.
TEST_F(Mines, TheRaidsPaneSaysSoWhenThePlayerRunsNoneAndHasNoBandHeld) {
  windows()->popUp(make<MineralStealPane>());
  advance(0.1);
  EXPECT_TRUE(shows(Lang::Mineral_NoRaids())) << "no list yet";
  const auto robbed = mine(201, rival, me);
  robbed->StealPlayer->EndTime = now() + 30;
  server.push().UpdateSelfMineralInfo({}, {robbed});
  advance(0.1);
  EXPECT_FALSE(shows(Lang::Mineral_NoRaids())) << "beside a raid";
  advance(31);
  ASSERT_TRUE(shown<MineralStealPane>()->list()->dataProvider().isEmpty());
  EXPECT_TRUE(shows(Lang::Mineral_NoRaids())) << "once the raid has run out";
  // The list is not empty, but this mine has neither the player as its thief nor any slaves, so it
  // gives no row and the message must stay.
  server.push().UpdateSelfMineralInfo({}, {mine(202, rival)});
  advance(0.1);
  EXPECT_TRUE(shows(Lang::Mineral_NoRaids())) << "a list of others' entries alone";
}

TEST_F(Mines, TheLogNamesEachPlayerWithItsServerAndShowsTheirNamesAsWritten) {
  windows()->toopTip(make<MineralMsgPane>());
  settle();
  // The attacker's name holds markup and a sheet reference, which a player could have typed. Both
  // have to appear letter for letter and must not be read as formatting or looked up.
  const auto entry = record<MineralMessageDB>([](auto& it) {
    it.AtkId = rival;
    it.AtkName = "<b>Rook</b>{SheetItemData|1|Name}";
    it.DefId = me;
    it.DefName = "Ann";
  });
  // The same entry is sent twice and has to give two rows.
  server.take<request::RequestMineralMessage>().reply(0, {entry, entry});
  settle();
  EXPECT_EQ(shown<MineralMsgPane>()->list()->dataProvider().length(), 2);
  // Filled by hand: the substitution would read the sheet reference.
  std::string line = Lang::Mineral_Msg();
  // The prefix names the server that each player's id belongs to: S3 for the rival, S1 for the
  // player.
  line.replace(line.find("{0}"), 3, "S3.<b>Rook</b>{SheetItemData|1|Name}");
  line.replace(line.find("{1}"), 3, "S1.Ann");
  EXPECT_TRUE(shows(line)) << testing::PrintToString(visibleTexts());
}

// A log that the server sends empty says so; one it refuses is not known to be empty, and one
// with fights shows them alone.
TEST_F(Mines, AnEmptyLogSaysThatNoFightHasBeenFought) {
  // Each call opens a new pane, answers its one request and tells whether the notice of an empty
  // log is on show. The second call expects none after the first left one up, so the new pane has
  // to take the place of the old.
  const auto ask = [&](int result, const RecordList<MineralMessageDB>& lines) {
    windows()->toopTip(make<MineralMsgPane>());
    settle();
    server.take<request::RequestMineralMessage>().reply(result, lines);
    settle();
    return shows(Lang::Mineral_NoFights());
  };
  EXPECT_TRUE(ask(0, {})) << "an empty log";
  EXPECT_FALSE(ask(1, {})) << "a refused log";
  const auto fight = record<MineralMessageDB>([](auto& it) {
    it.AtkId = rival;
    it.AtkName = "Rook";
    it.DefId = me;
    it.DefName = "Ann";
  });
  EXPECT_FALSE(ask(0, {fight})) << "a log with a fight";
}

TEST_F(Mines, MyMinesSelectsTheFirstForAMineThatItLacksAndStaysEmptyWithoutOne) {
  const auto first = mine(101, me);
  server.push().UpdateSelfMineralInfo({first, mine(102, me)}, {});
  // Mine 305 is not among the two that the player holds, as when it was lost before the pane
  // opened. The pane falls back to the first in the list, 101.
  windows()->popUp(make<MyMineralPane>(mine(305, me)));
  settle();
  EXPECT_EQ(shown<MyMineralPane>()->selectedMine()->ID, 101);
  windows()->removePopUp(shown<MyMineralPane>(), true);

  server.push().UpdateSelfMineralInfo({}, {});
  // Asks for a mine that was held before but has gone from the list, so there is nothing to fall
  // back to.
  windows()->popUp(make<MyMineralPane>(first));
  settle();
  // Lets the pane's clock tick with no mine selected, which it has to stand without reading one.
  advance(1);
  EXPECT_FALSE(shown<MyMineralPane>()->selectedMine());
  EXPECT_FALSE(shown<MyMineralPane>()->content()->mineralDd());
}

TEST_F(Mines, MyMinesCountTheSlavesThatTheListHoldsAndLeaveOutAbsentEntries) {
  const auto own = mine(102, me);
  // Four entries, of which one is absent, one ended 5 s ago and two are running. The share is 10%
  // for each entry that exists, ended or not: three give 30%, and counting the absent one would
  // give 40%.
  own->SlavePlayer = {party<StealPlayerMineralInfoDB>(rival, "Tamsin", now() + 600), nullptr,
                      party<StealPlayerMineralInfoDB>(rival, "Jory", now() - 5),
                      party<StealPlayerMineralInfoDB>(rival, "Odalys", now() + 60)};
  server.push().UpdateSelfMineralInfo({own}, {});
  windows()->popUp(make<MyMineralPane>(own));
  settle();
  EXPECT_TRUE(shows("30%"));
  tap(Lang::Mineral_slave_info());
  // The list of slaves is now open and ticking. It has to skip the absent entry as well, and to
  // show the ended one at zero.
  advance(1);
  EXPECT_TRUE(shows("30%"));
  EXPECT_TRUE(shows("00:00")) << "a slavery that has ended";
  EXPECT_FALSE(shows("40%"));
}

}  // namespace
}  // namespace pelor::test
