/*
 * Checks the line-up window that serves both the expedition and the tower, from the states the
 * server reports to the requests a started fight sends. A test enters a player, puts hero states
 * into the level manager through the test server, then opens the window for one of the two kinds
 * of fight. It taps cells as a player would and reads the outcome from the window's slots, the
 * listed cells and the requests waiting at the server. Player and states come before the window,
 * so that the line-up it opens with already reflects them. Managers are reached through Global, so
 * the fixture and the window share the same data.
 */
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/PropConst.h"
#include "game/data/common/Substitute.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/Player.h"
#include "game/records/RoleDyncDB.h"
#include "tests/ui/formation/FormationFixture.h"
#include "ui/formation/BurningFormationLayer.h"
#include "ui/formation/ExpeditionCell.h"
#include "ui/formation/ExpeditionGuildMercenaryCell.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/combat/FormationDate.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/ExpeditionIcon.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using ui::formation::BurningFormationLayer;
using ui::formation::ExpeditionCell;
using ui::formation::ExpeditionGuildMercenaryCell;

constexpr int expedition = Enums::SceneType_BurningExpedition;
constexpr int tower = Enums::SceneType_Cilmb;

// HpRate counts in ten-thousandths: a hero at full health reads 10000, so 4000 is 40% and 1 is the
// smallest living rate. Zero and anything below it count as fallen.
Ref<RoleDyncDB> state(int roleId, int hpRate, int mp = 500) {
  const auto made = make<RoleDyncDB>();
  made->RoleId = roleId;
  made->HpRate = hpRate;
  made->Mp = mp;
  return made;
}

class BurningFormation : public testing::Test, public FormationFixture {
 protected:
  // The scene manager sits in a global, so the destructor has to clear it again or the next test
  // would start with this one's.
  BurningFormation() { Global::sceneMgr.set(make<SceneManager>()); }
  ~BurningFormation() override { Global::sceneMgr.clear(); }

  /// Five heroes; the stored teams of the expedition and of the tower are all five.
  void enterWithTeams() {
    const auto ann = newPlayer();
    ann->Money = 1000;
    // One entry more than the climb type's value makes that type the last valid index. Every entry
    // then gets a team, so no lookup by type meets a null record.
    RecordList<CombatConfigDB> teams(Enums::CombatConfigType_Climb + 1);
    for (auto& team : teams) {
      team = make<CombatConfigDB>();
      team->EnabledRoles = {brannoc, maelis, tavi, orrun, ysolt};
    }
    ann->CombatConfig = teams;
    enter(ann, {hero(brannoc), hero(maelis), hero(tavi), hero(orrun), hero(ysolt)});
    // The model works the scores out as the player enters.
    int score = 500;
    // Scores run 500, 400, 300, 200, 100 in the order of the ids. They are all different, so a
    // list sorted by strength has exactly one right order.
    for (const int id : {brannoc, maelis, tavi, orrun, ysolt}) {
      Global::roleMgr()->getRoleById(id)->CombatScore = score;
      score -= 100;
    }
  }

  // Leaving out the hired state means that the run has no mercenary state to report. A hero
  // missing from the list simply has no state, which is not the same as a state with no health.
  void expeditionStates(const RecordList<RoleDyncDB>& states, Ref<RoleDyncDB> hired = nullptr) {
    server.push().UpdateExpeditionInfo(1, 0, states, {}, std::move(hired));
    settle();
  }

  Ref<BurningFormationLayer> open(int kind) {
    request = make<EnterCombatBase>(kind, kind == tower ? 3 : 0);
    const auto window = make<BurningFormationLayer>(request);
    windows()->popUp(window);
    settle();
    return window;
  }

  // Searches the whole stage, not one window, and the first match wins. With two line-up windows
  // up, the cell could belong to the wrong one, so close the first before opening the second.
  // Gives null when no cell shows the hero.
  Ref<ExpeditionCell> cellOf(int roleId) const {
    for (const auto& cell : findAll<ExpeditionCell>(stage.get())) {
      if (cell->item() && cell->item()->roleId() == roleId) return cell;
    }
    return {};
  }

  // An empty slot is written as 0, so the result has as many entries as the window has slots.
  static std::vector<int> slotIds(const Ref<BurningFormationLayer>& window) {
    std::vector<int> ids;
    for (const auto& slot : window->slots()) ids.push_back(slot ? slot->roleId() : 0);
    return ids;
  }

  // Shares its name with the request namespace. That still compiles, because a name before :: is
  // looked up among namespaces and types only, so request::UpdateFormation in a test doesn't find
  // this field.
  Ref<EnterCombatBase> request;
};

TEST_F(BurningFormation, FallenHeroesLeaveTheLineUpAndAreListedGreyedWithoutATap) {
  enterWithTeams();
  // Takes both sides of the limit: 0 and -20 are fallen, 1 is alive. Brannoc and Ysolt get no
  // state and must stand too, which leaves three of the stored five and two empty slots.
  expeditionStates({state(maelis, 0), state(tavi, 1), state(orrun, -20)});
  const auto window = open(expedition);
  EXPECT_THAT(slotIds(window), UnorderedElementsAre(brannoc, tavi, ysolt, 0, 0));

  // Everyone is listed, the fallen too, strongest first.
  std::vector<int> listed;
  for (const auto& cell : findAll<ExpeditionCell>(window)) listed.push_back(cell->item()->roleId());
  EXPECT_THAT(listed, ElementsAre(brannoc, maelis, tavi, orrun, ysolt));
  EXPECT_TRUE(cellOf(maelis)->isDead());
  EXPECT_TRUE(cellOf(maelis)->icon()->isDead());
  EXPECT_FALSE(cellOf(tavi)->isDead()) << "a sliver of health still fights";

  tap(cellOf(maelis));
  tap(cellOf(orrun));
  EXPECT_THAT(slotIds(window), UnorderedElementsAre(brannoc, tavi, ysolt, 0, 0));
  // Taking Tavi out proves that taps do reach the line-up, so the two taps before it changed
  // nothing because those heroes have fallen.
  tap(cellOf(tavi));
  EXPECT_THAT(slotIds(window), UnorderedElementsAre(brannoc, ysolt, 0, 0, 0));
}

// The two modes get opposite states, Brannoc fallen in one and Maelis in the other. A window
// reading the wrong mode's states would drop the wrong hero.
TEST_F(BurningFormation, EachWindowReadsTheStatesOfItsOwnMode) {
  enterWithTeams();
  expeditionStates({state(brannoc, 0)});
  // In the tower, Maelis has fallen and Brannoc stands.
  Global::normalMgr()->RequestClimbInfo(nullptr);
  server.take<request::RequestClimbInfo>().reply(2, {state(maelis, 0)}, nullptr, nullptr);
  settle();

  const auto climb = open(tower);
  EXPECT_THAT(slotIds(climb), UnorderedElementsAre(brannoc, tavi, orrun, ysolt, 0));
  EXPECT_TRUE(cellOf(maelis)->isDead());
  climb->close();

  const auto run = open(expedition);
  // Read through the class, so there is one value for all windows. After the tower's window it has
  // to stand at the expedition.
  EXPECT_EQ(BurningFormationLayer::FormationCombatType, expedition);
  EXPECT_THAT(slotIds(run), UnorderedElementsAre(maelis, tavi, orrun, ysolt, 0));
  EXPECT_TRUE(cellOf(brannoc)->isDead());
  EXPECT_FALSE(cellOf(maelis)->isDead());
}

TEST_F(BurningFormation, WithoutAStoredTeamAllSlotsAreEmpty) {
  enter(newPlayer(), {hero(brannoc), hero(maelis)});
  const auto window = open(expedition);
  EXPECT_THAT(slotIds(window), ElementsAre(0, 0, 0, 0, 0));
  EXPECT_EQ(findAll<ExpeditionCell>(window).size(), 2u);
}

TEST_F(BurningFormation, AHeroWithoutAStateStartsFullWithItsMaximumEnergyWhenItHasOne) {
  enter(newPlayer(), {hero(brannoc), hero(maelis)});
  // The server's property list may stop just short of the energy entry.
  Global::roleMgr()->getRoleById(brannoc)->PropList.assign(PropConst::UNIT_PROP_MaxMp, 7);
  auto& full = Global::roleMgr()->getRoleById(maelis)->PropList;
  // One entry longer than Brannoc's list, so the index of the energy exists here. All other
  // entries are 0, so 640 can come from nowhere else.
  full.assign(PropConst::UNIT_PROP_MaxMp + 1, 0);
  full[PropConst::UNIT_PROP_MaxMp] = 640;
  const auto window = open(tower);
  EXPECT_EQ(findAll<ExpeditionCell>(window).size(), 2u);
  EXPECT_FALSE(cellOf(brannoc)->isDead());
  // Brannoc's list ends at index UNIT_PROP_MaxMp - 1. Energy falls back to 0, neither the 7 of a
  // neighbouring entry nor a read past the end.
  EXPECT_EQ(Global::normalMgr()->getClimbRoleDyncDataById(brannoc)->Mp, 0);
  EXPECT_EQ(Global::normalMgr()->getClimbRoleDyncDataById(maelis)->Mp, 640);
  EXPECT_EQ(Global::normalMgr()->getClimbRoleDyncDataById(maelis)->HpRate, 10000);
}

TEST_F(BurningFormation, TheRunsMercenaryIsOfferedAloneAndIsNotHiredAgain) {
  enterWithTeams();
  const auto hired = mercenary(skerry, "Bo", 300);
  // The same mercenary is entered twice, as the run's own and among today's hires. The second
  // entry alone would mark the cell as recruited; the first has to win.
  Global::normalMgr()->setGuildMercenary(hired);
  Global::normalMgr()->insertMercenaryByGuild(hired);
  expeditionStates({state(brannoc, 0), state(maelis, 0), state(tavi, 0)}, state(skerry, 4000, 250));
  const auto window = open(expedition);
  tap(Lang::Camp());
  // The run already has its mercenary, so the camp tab shows that one without asking the server
  // for the guild's list.
  EXPECT_THAT(server.requests(), IsEmpty());
  const auto cells = findAll<ExpeditionGuildMercenaryCell>(window);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_FALSE(cells[0]->isRecruited()) << "hired today, but by this run";
  EXPECT_FALSE(cells[0]->isDead());

  tap(cells[0]);
  EXPECT_EQ(window->mercenary(), cells[0]->item());
  tap(window->startButton());
  // The fallen count among the heroes there are: three of five is asked about.
  EXPECT_TRUE(shows(Common::Substitute(Lang::Formation_Desc9(), 5)));
  tap("OK");
  // No hire to confirm: the team is saved and the fight asked for.
  EXPECT_FALSE(
      shows(Common::Substitute(Lang::Formation_Desc11(), hired->player_name(), "Skerry", 300)));
  // The save is answered with 0 first, and the fight request is taken after it, carrying the
  // mercenary's role id.
  server.take<request::UpdateFormation>().reply(0);
  const auto fight = server.take<request::RequestExpeditionCombat>();
  EXPECT_EQ(fight.mercenaryRoleId, skerry);
}

TEST_F(BurningFormation, AHiredMercenaryWithoutAStateStandsUnhurt) {
  enterWithTeams();
  // No state is pushed for this mercenary. Reading a missing state as a health of 0 would show it
  // as dead.
  Global::normalMgr()->setGuildMercenary(mercenary(skerry));
  const auto window = open(expedition);
  tap(Lang::Camp());
  const auto cells = findAll<ExpeditionGuildMercenaryCell>(window);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_FALSE(cells[0]->isDead());
}

TEST_F(BurningFormation, WithoutAMercenaryTheGuildsListIsAskedForAndTodaysHiresRefused) {
  enterWithTeams();
  const EntityId other(0x43);
  // The hire is recorded under the same owner and role that the second offer below carries, and
  // that offer shows as recruited.
  Global::normalMgr()->insertMercenary(other, orrun);
  Global::normalMgr()->RequestClimbInfo(nullptr);
  server.take<request::RequestClimbInfo>().reply(2, {state(brannoc, 0)}, nullptr, nullptr);
  const auto window = open(tower);
  tap(Lang::Camp());
  server.take<request::RequestCombatMercenaryList>().reply(
      0, {mercenary(skerry), mercenary(orrun, "Di", 100, other)});
  settle();
  const auto cells = findAll<ExpeditionGuildMercenaryCell>(window);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_TRUE(cells[1]->isRecruited());
  // The refused tap leaves the window without a mercenary. The tap on the free one that follows
  // shows that choosing works at all.
  tap(cells[1]);
  EXPECT_EQ(window->mercenary(), nullptr);
  EXPECT_FALSE(cells[0]->isRecruited());
  tap(cells[0]);
  EXPECT_EQ(window->mercenary(), cells[0]->item());

  // A list asked for and then left behind for the heroes' tab is not shown.
  tap(Lang::All());
  tap(Lang::Camp());
  // Coming back to the camp tab asks for the list anew. The answer is held back until the heroes'
  // tab is showing, and must then leave its five cells in place.
  auto late = server.take<request::RequestCombatMercenaryList>();
  tap(Lang::All());
  late.reply(0, {mercenary(skerry)});
  settle();
  EXPECT_THAT(findAll<ExpeditionGuildMercenaryCell>(window), IsEmpty());
  EXPECT_EQ(findAll<ExpeditionCell>(window).size(), 5u);
}

}  // namespace
}  // namespace pelor::test
