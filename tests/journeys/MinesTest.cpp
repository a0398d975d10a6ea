#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/runtime/Json.h"
#include "game/data/CombinedName.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/pvp/MineralManager.h"
#include "game/records/MineralMessageDB.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/rpc/client/CppServerProxy.h"
#include "tests/support/journey/Journey.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/World.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/mines/MineFacts.h"
#include "ui/mines/MineralContent.h"
#include "ui/mines/MineralInfoContent.h"
#include "ui/mines/MineralLayer.h"
#include "ui/mines/MineralListPane.h"
#include "ui/mines/MineralMsgPane.h"
#include "ui/mines/MineralNode.h"
#include "ui/mines/MineralStealPane.h"
#include "ui/mines/MineralToop.h"
#include "ui/mines/MyMineralPane.h"
#include "ui/mines/SelfMineralCell.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

using namespace ui::mines;
namespace request = sandbox::request;

class Mines : public testing::Test, public Journey {
 protected:
  template <class T>
  std::vector<Ref<T>> shown() const {
    return findAll<T>(stage.get());
  }
  template <class T>
  Ref<T> one() const {
    const auto found = shown<T>();
    return found.empty() ? nullptr : found.back();
  }
  template <class R>
  int heard() const {
    return sandbox.game->visit().heard<R>();
  }
  bool inTown() const { return Global::sceneMgr()->sceneType() == Enums::SceneType_City; }

  /// From the town: the challenge button, then the mines of the hub.
  void openMines() {
    waitUntil([&] { return inTown(); });
    wait(0.5);
    tapPicture("hall/103");
    wait(0.5);
    tapPicture("challenge/mineral");
    waitUntil([&] { return one<MineralLayer>() && !Global::mineralMgr()->mineralList().empty(); });
    wait(0.5);
  }

  Ref<MineralNode> nodeOf(int id) const {
    for (const auto& node : one<MineralLayer>()->content()->nodes()) {
      if (node->visible() && node->mine() && node->mine()->ID == id) return node;
    }
    return nullptr;
  }

  int firstFreeMine() const {
    for (const auto& node : one<MineralLayer>()->content()->nodes()) {
      if (node->visible() && node->mine()->State == 0) return node->mine()->ID;
    }
    return 0;
  }

  std::vector<int> nodesShown() const {
    std::vector<int> ids;
    for (const auto& node : one<MineralLayer>()->content()->nodes()) {
      if (node->visible()) ids.push_back(node->mine()->ID);
    }
    return ids;
  }

  int numberSelected() const { return one<MineralLayer>()->strip()->list()->selectedIndex() + 1; }

  void tapNumber(int number) {
    const auto strip = one<MineralLayer>()->strip();
    const auto list = strip->list();
    const int stripPage = (number - 1) / MineralListPane::NumbersPerStrip;
    while (list->horizontalPageIndex() < stripPage && strip->rightArrow()->isEnabled()) {
      tap(strip->rightArrow());
      wait(0.5);
    }
    while (list->horizontalPageIndex() > stripPage && strip->leftArrow()->isEnabled()) {
      tap(strip->leftArrow());
      wait(0.5);
    }
    ASSERT_TRUE(list->rowAt(number - 1));
    tap(list->rowAt(number - 1));
    wait(1);
  }

  /// Fills the line-up to five and starts it.
  void lineUpAndStart() {
    waitUntil([&] { return one<ui::formation::FormationLayer>() != nullptr; });
    wait(0.5);
    const auto formation = one<ui::formation::FormationLayer>();
    const auto filled = [&] {
      return std::ranges::count_if(formation->slots(),
                                   [](const auto& slot) { return static_cast<bool>(slot); });
    };
    for (const auto& hero : findAll<ui::formation::RoleIconCell>(formation)) {
      if (filled() >= 5) break;
      const auto before = filled();
      tap(hero);
      if (filled() < before) tap(hero);
    }
    tap(formation->startButton());
    wait(1);
  }

  void winTheFight() {
    waitUntil([&] { return Global::sceneMgr()->combatScene() != nullptr; });
    for (int second = 0; second < 400 && !shows("Return"); ++second) {
      wait(1);
      if (std::ranges::count(shown<GameImageButton>(), "combat/trusteeship", &GameImageButton::url))
        tapPicture("combat/trusteeship");
    }
    waitFor("Return");
    tap("Return");
    waitUntil([&] { return one<MineralLayer>() != nullptr; });
    wait(1);
  }

  void closePopUp(const Ref<DialogFrame>& pane) {
    tap(pane->closeButton());
    wait(0.5);
  }

  /// The mines of the page that a townsperson holds for more than an hour yet, with no thief.
  std::vector<int> raidableMines() const {
    std::vector<int> ids;
    for (const auto& node : one<MineralLayer>()->content()->nodes()) {
      const auto& mine = node->mine();
      if (node->visible() && mine->State != 0 &&
          Global::mineralMgr()->getIdentityByMindralInfo(mine) == 0 &&
          mine->StealPlayer->PlayerInfo->Id.isEmpty() &&
          mine->OccupationPlayer->EndTime - Common::now() / 1000 > 3600) {
        ids.push_back(mine->ID);
      }
    }
    return ids;
  }

  /// The holder of the mine, as the prompts name it, with the server's prefix.
  std::string holderOf(int id) const {
    const auto& held = *nodeOf(id)->mine()->OccupationPlayer->PlayerInfo;
    return CombinedName::getPlayerName(held.Id, held.Name);
  }

  /// Sends a band of the veteran's to the mine, by taps, and closes the mine's detail.
  void raid(int id) {
    tap(nodeOf(id)->mineArea());
    wait(0.5);
    tap(Lang::Mineral_steal());
    lineUpAndStart();
    waitFor(Lang::Mineral_StealStart());
    closePopUp(one<MineralToop>());
  }

  /// A second player of the veteran's server, Bo, on through a client of its own; its replies are
  /// bound with `owner`.
  Ref<CppServerAPI> logOnAnotherPlayer(const Ref<Object>& owner) {
    const auto signIn = Json::parse(sandbox.passport.answer("Login", Json::array({"bo"})).value());
    if (!signIn) return nullptr;
    const auto other =
        make<CppServerAPI>(make<CppServerProxy>("127.0.0.1", sandbox.game->port(), "other-player"));
    int loggedOn = -100;
    other
        ->Logon(sandbox::World::veteranServer, (*signIn)[3].toString(), (*signIn)[1].toInt(),
                (*signIn)[5].toString())
        .callback(owner, [&](int result, auto&&...) { loggedOn = result; });
    waitUntil([&] { return loggedOn != -100; });
    bo = sandbox.game->world.find(sandbox::World::veteranServer, (*signIn)[3].toString());
    return loggedOn == 0 ? other : nullptr;
  }

  /// Bo's character, once logged on.
  Ref<sandbox::Character> bo;
};

TEST_F(Mines, AVeteranClaimsRaidsDefendsAndTurnsToTheMinesOfEachArea) {
  enterAsVeteran();
  sandbox.game->act("mines.take");
  openMines();
  EXPECT_EQ(heard<request::GetSelfMineralInfo>(), 1);
  EXPECT_EQ(heard<request::GetMineralInfoByIndex>(), 1);
  EXPECT_EQ(nodesShown().size(), 5u);
  EXPECT_EQ(numberSelected(), 1);
  tap(one<MineralLayer>()->myMinesButton());
  EXPECT_TRUE(shows(Lang::Mineral_UnOccupiedError()));

  // A free mine is claimed without a fight, then extended once for two quick taps.
  const int claimed = firstFreeMine();
  ASSERT_NE(claimed, 0);
  tap(nodeOf(claimed)->mineArea());
  wait(0.5);
  EXPECT_TRUE(shows("--"));
  EXPECT_EQ(one<MineralToop>()->buttons().size(), 1u);
  tap(Lang::Mineral_Occupy());
  lineUpAndStart();
  waitUntil([&] { return !Global::mineralMgr()->selfMineralInfo().empty(); });
  wait(1);
  EXPECT_TRUE(shows(Lang::Mineral_DelayOccupy()));
  EXPECT_EQ(one<MineralToop>()->price()->count(), 6);
  EXPECT_TRUE(shows("LV.60 S2.")) << "the veteran plays on the second server";
  // The mine shows its team's power as the line-up and the profile count it, under the word that
  // the arena and the ladder give it.
  RecordList<Role> team;
  for (const auto& hero : Global::mineralMgr()->selfMineralInfo().at(0)->OccupationPlayer->RoleInfo)
    team.push_back(Global::roleMgr()->getRoleById(hero->RoleId));
  ASSERT_EQ(team.size(), 5u);
  EXPECT_THAT(textsWithin(one<MineralToop>()),
              testing::Contains(testing::EndsWith(
                  "Score:\u00A0" + std::to_string(Global::roleMgr()->getTeamScore(team)))));
  // Two taps within one frame of the link.
  const auto extend = findText(Lang::Mineral_DelayOccupy());
  stage.tap(extend);
  stage.tap(extend);
  wait(1);
  EXPECT_EQ(heard<request::ExtendedOccupy>(), 1);
  EXPECT_TRUE(shows(Common::Substitute(Lang::Mineral_DelayTimeMsg(), 1)));
  closePopUp(one<MineralToop>());

  // A townsperson's mine is raided; the thief's mark stands on it.
  int raided = 0;
  for (const auto& node : one<MineralLayer>()->content()->nodes()) {
    const auto& mine = node->mine();
    if (node->visible() && mine->State != 0 && mine->ID != claimed &&
        Global::mineralMgr()->getIdentityByMindralInfo(mine) == 0 &&
        mine->StealPlayer->PlayerInfo->Id.isEmpty()) {
      raided = mine->ID;
      break;
    }
  }
  ASSERT_NE(raided, 0);
  tap(nodeOf(raided)->mineArea());
  wait(0.5);
  tap(Lang::Mineral_steal());
  lineUpAndStart();
  waitFor(Lang::Mineral_StealStart());
  wait(1);
  EXPECT_TRUE(nodeOf(raided)->thiefArea());
  closePopUp(one<MineralToop>());

  // A townsperson robs the claimed mine, and is beaten off from the own mines.
  sandbox.game->act("mines.steal");
  wait(1);
  EXPECT_TRUE(one<MineralLayer>()->thiefBadge());
  tap(one<MineralLayer>()->myMinesButton());
  wait(0.5);
  EXPECT_TRUE(shows(Lang::Mineral_Statul2()));
  const auto info = refCast<MineralInfoContent>(one<MyMineralPane>()->content());
  ASSERT_TRUE(info);
  tap(info->fightButton());
  waitUntil([&] { return one<ui::formation::FormationLayer>() != nullptr; });
  wait(0.5);
  EXPECT_EQ(std::ranges::count_if(one<ui::formation::FormationLayer>()->slots(),
                                  [](const auto& slot) { return static_cast<bool>(slot); }),
            5)
      << "the mine's guards stand ready";
  lineUpAndStart();
  winTheFight();
  EXPECT_EQ(heard<request::RequestBlockMineralCombat>(), 1);
  // The beaten thief has left the mine.
  EXPECT_FALSE(one<MineralLayer>()->thiefBadge());
  EXPECT_FALSE(nodeOf(claimed)->thiefArea());
  tap(one<MineralLayer>()->myMinesButton());
  wait(0.5);
  EXPECT_TRUE(shows(Lang::Mineral_Statul1()));
  EXPECT_FALSE(shows(Lang::Mineral_Statul2()));
  closePopUp(one<MyMineralPane>());
  // Nothing of the fight is left over the mines: the log opens at the first tap.
  tap(Lang::Mineral_MsgTitle());
  wait(0.5);
  ASSERT_TRUE(one<MineralMsgPane>());
  tap(one<MineralMsgPane>()->closeButton());
  wait(0.5);

  // The raid is given up, and leaves with the push that follows; the log names the fights.
  tapPicture("mineral/steal");
  wait(0.5);
  EXPECT_EQ(one<MineralStealPane>()->list()->dataProvider().length(), 1);
  tap(Lang::GiveUp());
  wait(1);
  EXPECT_EQ(heard<request::CancelStealMineral>(), 1);
  EXPECT_EQ(one<MineralStealPane>()->list()->dataProvider().length(), 0);
  closePopUp(one<MineralStealPane>());
  tap(Lang::Mineral_MsgTitle());
  wait(1);
  const auto& log = one<MineralMsgPane>()->list()->dataProvider();
  ASSERT_GT(log.length(), 0);
  const auto& fight = *log.at<MineralMessageDB>(0);
  EXPECT_TRUE(shows(Common::Substitute(Lang::Mineral_Msg(), shownName(fight.AtkId, fight.AtkName),
                                       shownName(fight.DefId, fight.DefName))));
  tap(one<MineralMsgPane>()->list());
  wait(0.5);
  tap(one<MineralMsgPane>()->closeButton());
  wait(0.5);
  EXPECT_FALSE(one<MineralMsgPane>());

  // The last page of the shallows is short; the deeps start at their first page.
  tapNumber(3);
  EXPECT_EQ(nodesShown().size(), 1u);
  EXPECT_EQ(numberSelected(), 3);
  tap(Lang::Mineral_Partition2());
  wait(1);
  EXPECT_EQ(Global::mineralMgr()->mineralList().front()->ID, 201);

  // A mine on the second page of Goldfall, claimed; the own mines turn back to it from the deeps.
  tap(Lang::Mineral_Partition3());
  wait(1);
  tapNumber(2);
  const int golden = firstFreeMine();
  ASSERT_NE(golden, 0);
  tap(nodeOf(golden)->mineArea());
  wait(0.5);
  tap(Lang::Mineral_Occupy());
  lineUpAndStart();
  wait(1);
  closePopUp(one<MineralToop>());
  tap(Lang::Mineral_Partition2());
  wait(1);
  tapNumber(2);
  EXPECT_EQ(numberSelected(), 2);
  tap(one<MineralLayer>()->myMinesButton());
  wait(0.5);
  const auto pane = one<MyMineralPane>();
  const auto& own = pane->list()->dataProvider();
  for (int i = 0; i < own.length(); ++i) {
    if (own.at<MineralResDB>(i)->ID != golden) continue;
    ASSERT_TRUE(pane->list()->rowAt(i));
    tap(pane->list()->rowAt(i));
  }
  wait(0.5);
  ASSERT_EQ(pane->selectedMine()->ID, golden);
  const int pages = heard<request::GetMineralInfoByIndex>();
  tap(pane->jumpButton());
  wait(2);
  EXPECT_EQ(heard<request::GetMineralInfoByIndex>(), pages + 1);
  EXPECT_TRUE(nodeOf(golden));
  EXPECT_EQ(numberSelected(), 2);

  tap(one<MineralLayer>()->windowClose());
  waitUntil([&] { return inTown(); });
  wait(1);
  EXPECT_GE(heard<request::LeaveMinarel>(), 2);
}

TEST_F(Mines, ARaidIsFoughtHalfwayByTheMinesHolderAndComesBackWithItsLootToldUnasked) {
  enterAsVeteran();
  openMines();
  int raided = 0;
  for (const auto& node : one<MineralLayer>()->content()->nodes()) {
    const auto& mine = node->mine();
    if (node->visible() && mine->State != 0 &&
        Global::mineralMgr()->getIdentityByMindralInfo(mine) == 0 &&
        mine->StealPlayer->PlayerInfo->Id.isEmpty() &&
        mine->OccupationPlayer->EndTime - Common::now() / 1000 > 3600) {
      raided = mine->ID;
      break;
    }
  }
  ASSERT_NE(raided, 0);
  // The prompts name the holder as the window does, with the server's prefix.
  const auto& held = *nodeOf(raided)->mine()->OccupationPlayer->PlayerInfo;
  const std::string holderName = held.Name;
  const std::string holder = CombinedName::getPlayerName(held.Id, holderName);
  tap(nodeOf(raided)->mineArea());
  wait(0.5);
  tap(Lang::Mineral_steal());
  lineUpAndStart();
  waitFor(Lang::Mineral_StealStart());
  closePopUp(one<MineralToop>());

  // Halfway, the holder fights the veteran's band and is beaten off; at its end the raid says
  // what it brought back. The operator's move of the clock closes the link: each is told as the
  // veteran comes in again.
  const auto later = [&] {
    sandbox.game->act("clock.advance", {"15m"});
    waitFor(Lang::ReconnectOnLoss());
    tap("OK");
    waitForGame();
  };
  later();
  waitFor(holder + " fought your raiding band and was beaten off");
  // What the band brought back is all the silver that comes in at the raid's end.
  const int silver = player()->Money;
  later();
  const std::string over = "Your raid on " + holder + "'s mine is over: your band brought back ";
  waitFor(over);
  const auto texts = visibleTexts();
  const auto told = std::ranges::find_if(
      texts, [&](const std::string& text) { return text.find(over) != std::string::npos; });
  ASSERT_NE(told, texts.end());
  const int loot = std::stoi(told->substr(told->find(over) + over.size()));
  EXPECT_GT(loot, 0);
  EXPECT_EQ(player()->Money.value(), silver + loot) << *told;
  openMines();
  tap(Lang::Mineral_MsgTitle());
  wait(1);
  const auto& log = one<MineralMsgPane>()->list()->dataProvider();
  ASSERT_GT(log.length(), 0);
  EXPECT_EQ(log.at<MineralMessageDB>(0)->AtkName, holderName) << "the newest fight";
  EXPECT_EQ(log.at<MineralMessageDB>(0)->DefId, player()->entityId);
}

// The veteran's mine, held since an hour before the world began and robbed meanwhile, pays its
// yield as its claim ends, told as the veteran comes in again after the move of the clock: the
// word says what comes to the veteran of the yield and what raiders took, the two making the total
// yield that the own mines showed, and what the slave's hour of service added, a tenth of an
// hour's yield; the silver shows what came.
TEST_F(Mines, AClaimThatEndsSaysWhatItBringsAndWhatRaidersTookOfItsYield) {
  enterAsVeteran();
  openMines();
  tap(one<MineralLayer>()->myMinesButton());
  wait(0.5);
  const auto info = refCast<MineralInfoContent>(one<MyMineralPane>()->content());
  ASSERT_TRUE(info);
  const std::string total = info->earnings()->value();
  ASSERT_THAT(total, testing::EndsWith(" silver")) << total;
  const int yieldShown = std::stoi(total);
  closePopUp(one<MyMineralPane>());
  const int silver = player()->Money;
  sandbox.game->act("clock.advance", {"4h"});
  waitFor(Lang::ReconnectOnLoss());
  tap("OK");
  waitForGame();
  const std::string over = "Your Copper Seam claim is over: ";
  waitFor(over);
  const auto texts = visibleTexts();
  const auto told = std::ranges::find_if(
      texts, [&](const std::string& text) { return text.find(over) != std::string::npos; });
  ASSERT_NE(told, texts.end());
  // "... N silver, B by slaves; raiders took R."
  const std::string rest = told->substr(told->find(over) + over.size());
  const std::string comes = " silver, ";
  const std::string served = " by slaves; raiders took ";
  const auto more = rest.find(comes);
  const auto took = rest.find(served);
  ASSERT_NE(more, std::string::npos) << *told;
  ASSERT_NE(took, std::string::npos) << *told;
  const int silverTold = std::stoi(rest);
  const int bonus = std::stoi(rest.substr(more + comes.size()));
  const int robbed = std::stoi(rest.substr(took + served.size()));
  EXPECT_GT(silverTold, 0);
  EXPECT_GT(robbed, 0);
  EXPECT_EQ(silverTold + robbed, yieldShown) << *told << " beside the total yield " << total;
  EXPECT_EQ(bonus, yieldShown / 40) << *told << " beside the total yield " << total;
  EXPECT_EQ(player()->Money.value(), silver + silverTold + bonus) << *told;
}

// A townsperson takes the veteran's mine while the mines window is open: the word names the taker
// and what the claim brought, and the mine shows the taker's name, as the window's own news.
TEST_F(Mines, AMineTakenByATownspersonIsToldWithItsTakersName) {
  enterAsVeteran();
  openMines();
  const int held = Global::mineralMgr()->selfMineralInfo().at(0)->ID;
  sandbox.game->act("mines.take");
  const std::string took = " took your Copper Seam in a fight: ";
  waitFor(took);
  const auto texts = visibleTexts();
  const auto told = std::ranges::find_if(
      texts, [&](const std::string& text) { return text.find(took) != std::string::npos; });
  ASSERT_NE(told, texts.end());
  const std::string taker = told->substr(0, told->find(took));
  EXPECT_THAT(*told, testing::EndsWith(" silver is yours.")) << *told;
  ASSERT_TRUE(nodeOf(held));
  EXPECT_THAT(nodeOf(held)->title()->text(), testing::HasSubstr(taker));
}

// A second player of the veteran's server, on through a client of its own, raids a minute before
// the veteran. As the clock runs on, its client's wake comes first and brings every mine up to the
// clock, the holder's fight against the veteran's band with them: the veteran's game still tells
// how the raid went, as a server tells the player whom a raid concerns.
TEST_F(Mines, ARaidThatAnotherPlayersWakeBringsAboutIsToldToTheRaiderWhoIsOn) {
  enterAsVeteran();
  openMines();
  const auto raidable = raidableMines();
  ASSERT_FALSE(raidable.empty());
  const Ref<Object> owner = make<Object>();
  const auto other = logOnAnotherPlayer(owner);
  ASSERT_TRUE(other);
  // Bo raids a townsperson's mine of the next page with the five heroes after those that hold its
  // own mine.
  int theirs = 0;
  other->GetMineralInfoByIndex(1, 1).callback(
      owner, [&](int, const RecordList<MineralResDB>& page) {
        for (const auto& mine : page) {
          const EntityId held = mine->OccupationPlayer->PlayerInfo->Id;
          if (mine->State != 0 && held != player()->entityId && held != bo->player->entityId &&
              mine->StealPlayer->PlayerInfo->Id.isEmpty() &&
              mine->OccupationPlayer->EndTime - Common::now() / 1000 > 3600) {
            theirs = mine->ID;
          }
        }
        theirs = theirs == 0 ? -1 : theirs;
      });
  waitUntil([&] { return theirs != 0; });
  ASSERT_GT(theirs, 0);
  std::vector<int> band;
  for (std::size_t hero = 5; hero < 10 && hero < bo->roles.size(); ++hero)
    band.push_back(bo->roles[hero]->RoleId);
  int stole = -100;
  other->CreateMinarelTeam(theirs, band).callback(owner, [&](int result, auto&&...) {
    stole = result;
  });
  waitUntil([&] { return stole != -100; });
  ASSERT_EQ(stole, 0);
  sandbox.game->advance(std::chrono::minutes(1));

  const std::string holder = holderOf(raidable[0]);
  raid(raidable[0]);
  sandbox.game->advance(std::chrono::minutes(16));
  waitFor(holder + " fought your raiding band");
  other->dispose();
}

// The operator moves the clock past the holder's fight against the veteran's band, which closes
// every link. A second player of the veteran's server comes in first, through a client of its own,
// and its look at the mines brings the fight about while the veteran's game still shows its
// reconnect box: the veteran is told how the raid went as it comes in again.
TEST_F(Mines, ARaidThatAnotherPlayersLookBringsAboutIsToldAsTheRaiderComesInAgain) {
  enterAsVeteran();
  openMines();
  const auto raidable = raidableMines();
  ASSERT_FALSE(raidable.empty());
  const std::string holder = holderOf(raidable[0]);
  raid(raidable[0]);

  sandbox.game->act("clock.advance", {"20m"});
  waitFor(Lang::ReconnectOnLoss());
  const Ref<Object> owner = make<Object>();
  const auto other = logOnAnotherPlayer(owner);
  ASSERT_TRUE(other);
  bool looked = false;
  other->GetMineralInfoByIndex(1, 0).callback(owner, [&](int, auto&&...) { looked = true; });
  waitUntil([&] { return looked; });

  tap("OK");
  waitForGame();
  waitFor(holder + " fought your raiding band");
  other->dispose();
}

}  // namespace
}  // namespace pelor::test
