#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/Player.h"
#include "tests/ui/formation/FormationFixture.h"
#include "ui/formation/CombatLable.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/FormationRoleSprite.h"
#include "ui/formation/GuildMercenaryCell.h"
#include "ui/formation/RoelMovieClip.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/combat/FormationDate.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using ui::formation::FormationLayer;
using ui::formation::GuildMercenaryCell;
using ui::formation::RoleIconCell;

constexpr int level = 9001;

/// Stands in for the windows that the formation returns to, to see what they get.
class ReturnWindow : public GameWindows {
 public:
  static inline std::vector<std::pair<int, Value>> opened;
  explicit ReturnWindow(int id) : id_(id) {}
  void setData(Value data) override { opened.emplace_back(id_, data); }
  void initialize() override {
    // The absent value is made in its place: moving an empty Value in, g++ 12 at -O2 reports the
    // variant's other alternatives as read uninitialised, which a move of an empty one never does.
    if (opened.empty() || opened.back().first != id_) opened.emplace_back(id_, nullptr);
  }

 private:
  int id_;
};

template <int Id>
class WindowOf : public ReturnWindow {
 public:
  WindowOf() : ReturnWindow(Id) {}
};

class Formation : public testing::Test, public FormationFixture {
 protected:
  Formation() {
    ReturnWindow::opened.clear();
    WindowTable::provide<WindowOf<WindowIds::WINDOW_LEVELLAYER>>(WindowIds::WINDOW_LEVELLAYER);
    WindowTable::provide<WindowOf<WindowIds::WINDOW_ARENALAYER>>(WindowIds::WINDOW_ARENALAYER);
    WindowTable::provide<WindowOf<WindowIds::WINDOW_LADDERTEAMLAYER>>(
        WindowIds::WINDOW_LADDERTEAMLAYER);
    sheets.add<SheetDungeonLevelData>({{.ID = level, .Type = 1, .DungeonId = 1, .CostPower = 6}});
    Global::sceneMgr.set(make<SceneManager>());
  }

  ~Formation() override { Global::sceneMgr.clear(); }

  /// Ann with Brannoc, Maelis and Tavi, whose stored level team is the first two.
  void enterWithTeam(std::vector<int> team = {brannoc, maelis, 0, 0, 0},
                     RecordList<Role> roles = {}) {
    const auto ann = newPlayer();
    ann->Money = 1000;
    ann->Power = 50;
    if (!team.empty()) {
      const auto stored = make<CombatConfigDB>();
      stored->EnabledRoles.assign(team.begin(), team.end());
      ann->CombatConfig = {stored};
    }
    if (roles.empty()) roles = {hero(brannoc, 300), hero(maelis, 200), hero(tavi, 100)};
    enter(ann, roles);
  }

  /// Combat scores of the player's heroes, which the model otherwise computes.
  static void setScores(std::initializer_list<std::pair<int, int>> scores) {
    for (const auto& [id, score] : scores) Global::roleMgr()->getRoleById(id)->CombatScore = score;
  }

  Ref<FormationLayer> open(int kind = Enums::SceneType_Dungeon, int at = level, Value arg = {},
                           bool isDefend = false) {
    request = make<EnterCombatBase>(kind, at, std::move(arg), isDefend);
    const auto window = make<FormationLayer>(request);
    windows()->popUp(window);
    settle();
    return window;
  }

  Ref<RoleIconCell> cellOf(int roleId) const {
    for (const auto& cell : findAll<RoleIconCell>(stage.get())) {
      if (cell->item() && cell->item()->roleId() == roleId) return cell;
    }
    return {};
  }

  /// The heroes in the slots, by role id, 0 for an empty slot.
  static std::vector<int> slotIds(const Ref<FormationLayer>& window) {
    std::vector<int> ids;
    for (const auto& slot : window->slots()) ids.push_back(slot ? slot->roleId() : 0);
    return ids;
  }

  /// The heroes of the list, by role id, in the order of their cells.
  static std::vector<int> listedIds(const Ref<FormationLayer>& window) {
    std::vector<int> ids;
    for (const auto& cell : findAll<RoleIconCell>(window)) ids.push_back(cell->item()->roleId());
    return ids;
  }

  /// Shows the guild's mercenaries.
  void openGuildTab(const RecordList<GuildMercenaryDB>& offered) {
    tap(Lang::Camp());
    server.take<request::RequestCombatMercenaryList>().reply(0, offered);
    settle();
  }

  void hire(int roleId) {
    for (const auto& cell : findAll<GuildMercenaryCell>(stage.get())) {
      if (cell->item()->roleId() == roleId) return tap(cell);
    }
    FAIL() << "no mercenary " << roleId;
  }

  void start(const Ref<FormationLayer>& window) { tap(window->startButton()); }

  Ref<EnterCombatBase> request;
};

TEST_F(Formation, OpensWithTheStoredTeamOnStageAndTheStrongestHeroesFirst) {
  enterWithTeam({brannoc, maelis, 0, 0, 0},
                {hero(tavi), hero(brannoc), hero(maelis, 0, 12), hero(orrun, 0, 12)});
  setScores({{tavi, 100}, {brannoc, 300}, {maelis, 300}, {orrun, 300}});
  const auto window = open();
  // Brannoc completes the oath with Maelis, but the window says nothing of it as it opens.
  EXPECT_FALSE(shows(Common::Substitute(Lang::FormationFateSuccess(), "Oath")));
  EXPECT_THAT(slotIds(window), ElementsAre(brannoc, maelis, 0, 0, 0));
  EXPECT_EQ(window->roleSprite()->figures().size(), 2u);
  EXPECT_EQ(window->scoreLabel()->score(), 600);
  EXPECT_TRUE(shows("Score: 600"));

  // By score, then level, then experience, then role id, highest first.
  EXPECT_THAT(listedIds(window), ElementsAre(orrun, maelis, brannoc, tavi));
  // Those on stage are marked and greyed.
  EXPECT_TRUE(cellOf(brannoc)->icon()->itemIcon()->enabledImage());
  EXPECT_EQ(cellOf(brannoc)->icon()->itemIcon()->iconColor(), 0x999999u);
  EXPECT_FALSE(cellOf(tavi)->icon()->itemIcon()->enabledImage());
}

TEST_F(Formation, TapsPutHeroesOnTheStageAndTakeThemOff) {
  enterWithTeam();
  setScores({{brannoc, 300}, {maelis, 200}, {tavi, 100}});
  const auto window = open();
  tap(cellOf(maelis));
  EXPECT_THAT(slotIds(window), ElementsAre(brannoc, 0, 0, 0, 0));
  EXPECT_TRUE(shows(Common::Substitute(Lang::FormationFateFail(), "Oath")));

  tap(cellOf(maelis));
  EXPECT_TRUE(shows(Common::Substitute(Lang::FormationFateSuccess(), "Oath")));
  tap(cellOf(tavi));
  // Kept in stance order: Brannoc fights at the front, Tavi at the back.
  EXPECT_THAT(slotIds(window), ElementsAre(brannoc, maelis, tavi, 0, 0));
  EXPECT_EQ(window->scoreLabel()->score(), 600);

  // A score that changes while the window is open moves no hero of its list.
  setScores({{tavi, 900}});
  advance(0.5);
  // Brannoc's figure, above his feet.
  tap(window->roleSprite()->figures().front()->localToGlobal({0, -40}));
  EXPECT_THAT(slotIds(window), ElementsAre(maelis, tavi, 0, 0, 0));
  // The list stays as it opened, whoever goes on or off, so a tap lands on the hero under it.
  EXPECT_THAT(listedIds(window), ElementsAre(brannoc, maelis, tavi));
}

TEST_F(Formation, OneMercenaryAtATimeAndNoHeroTwice) {
  enterWithTeam({brannoc, maelis, tavi, 0, 0},
                {hero(brannoc), hero(maelis), hero(tavi), hero(orrun), hero(ysolt)});
  const auto window = open();
  openGuildTab({mercenary(maelis), mercenary(skerry, "Cy", 200, EntityId(0x41)),
                mercenary(orrun, "Di", 100, EntityId(0x43))});
  hire(maelis);
  EXPECT_TRUE(shows(Lang::Formation_Desc12()));
  hire(skerry);
  EXPECT_EQ(window->mercenary()->roleId(), skerry);
  hire(orrun);
  EXPECT_TRUE(shows(Lang::Formation_Desc14()));

  tap(Lang::All());
  tap(cellOf(orrun));
  // In stance order: the fighters, then the casters, then the archers.
  EXPECT_THAT(slotIds(window), ElementsAre(brannoc, orrun, maelis, skerry, tavi));
  tap(cellOf(ysolt));
  EXPECT_TRUE(shows(Lang::Formation_Desc13()));
  // The mercenary stays hired across the change of tab.
  EXPECT_EQ(window->mercenary()->roleId(), skerry);
}

TEST_F(Formation, AMercenaryHiredTodayCannotBePickedAgain) {
  enterWithTeam();
  Global::normalMgr()->insertMercenary(guildmateId, skerry);
  const auto window = open();
  openGuildTab({mercenary(skerry), mercenary(orrun, "Di", 100, EntityId(0x43))});
  const auto cells = findAll<GuildMercenaryCell>(window);
  ASSERT_EQ(cells.size(), 2u);
  // By score, highest first.
  EXPECT_EQ(cells[0]->item()->roleId(), skerry);
  EXPECT_TRUE(cells[0]->isRecruited());
  hire(skerry);
  EXPECT_EQ(window->mercenary(), nullptr);
  hire(orrun);
  EXPECT_EQ(window->mercenary()->roleId(), orrun);
  EXPECT_TRUE(findAll<GuildMercenaryCell>(window)[1]->icon()->enabledImage());
}

TEST_F(Formation, AMercenaryListThatComesAfterAChangeOfTabIsDropped) {
  enterWithTeam();
  const auto window = open();
  tap(Lang::Camp());
  auto late = server.take<request::RequestCombatMercenaryList>();
  tap(Lang::All());
  late.reply(0, {mercenary(skerry)});
  settle();
  EXPECT_THAT(findAll<GuildMercenaryCell>(window), IsEmpty());
  EXPECT_EQ(findAll<RoleIconCell>(window).size(), 3u);
}

TEST_F(Formation, TheStartChecksTheLineUpFirst) {
  enterWithTeam({0, 0, 0, 0, 0});
  const auto window = open();
  start(window);
  EXPECT_TRUE(shows(Lang::Formation_Desc6()));

  openGuildTab({mercenary(skerry)});
  hire(skerry);
  start(window);
  EXPECT_TRUE(shows(Lang::Formation_Desc15()));

  // Three heroes could fight: with two, the player is asked whether fewer will do.
  tap(Lang::All());
  tap(cellOf(brannoc));
  start(window);
  EXPECT_TRUE(shows(Common::Substitute(Lang::Formation_Desc9(), 3)));
  tap(Lang::Cancel());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Formation, TheOwnerOfAMercenaryIsNamedAsPlainText) {
  enterWithTeam({brannoc, maelis, tavi, 0, 0});
  const auto window = open();
  const auto offered = mercenary(skerry, "<b>Bo</b>", 300);
  openGuildTab({offered});
  hire(skerry);
  start(window);
  EXPECT_TRUE(
      shows(Common::Substitute(Lang::Formation_Desc11(), offered->player_name(), "Skerry", 300)));
}

TEST_F(Formation, AChangedLineUpIsSavedBeforeTheFightWithTheMercenarySlotEmpty) {
  enterWithTeam({brannoc, maelis, tavi, 0, 0});
  const auto window = open();
  openGuildTab({mercenary(skerry, "Bo", 300)});
  hire(skerry);
  start(window);
  tap("OK");

  const auto save = server.take<request::UpdateFormation>();
  EXPECT_EQ(save.type, Enums::CombatConfigType_Level);
  // Skerry stands before Tavi.
  EXPECT_THAT(save.roleCfg, ElementsAre(brannoc, maelis, 0, tavi, 0));
  EXPECT_TRUE(window->isSaving());
  save.reply(0);
  EXPECT_FALSE(window->isSaving());
  EXPECT_THAT(Global::roleMgr()->getRoleCombatConfigDB(0)->EnabledRoles,
              ElementsAre(brannoc, maelis, 0, tavi, 0));

  // The director refuses: the window stays as it was, and asks for the guild's list anew.
  const auto fight = server.take<request::RequestLocalDungeonCombat>();
  EXPECT_EQ(fight.levelId, level);
  EXPECT_EQ(fight.mercenaryRoleId, skerry);
  fight.reply(7, {}, {}, {});
  settle();
  EXPECT_FALSE(window->isDisposed());
  EXPECT_EQ(window->mercenary()->roleId(), skerry);
  server.take<request::RequestCombatMercenaryList>().reply(0, {mercenary(skerry, "Bo", 300)});

  // Nothing changed since: no second save.
  start(window);
  tap("OK");
  EXPECT_THAT(server.requests(), ElementsAre("RequestLocalDungeonCombat"));
}

TEST_F(Formation, AStartedFightClosesTheWindowAndRecordsTheHire) {
  enterWithTeam({brannoc, maelis, tavi, 0, 0});
  const auto window = open();
  openGuildTab({mercenary(skerry, "Bo", 300)});
  hire(skerry);
  start(window);
  tap("OK");
  server.take<request::UpdateFormation>().reply(0);
  server.take<request::RequestLocalDungeonCombat>();
  // What the director reports once the fight is accepted.
  request->getStartCombatCallback(0);
  settle();
  EXPECT_TRUE(window->isDisposed());
  EXPECT_TRUE(Global::normalMgr()->inquiryMercenary(guildmateId, skerry));
  // Fighting again later reports to nobody.
  request->getStartCombatCallback(0);
}

TEST_F(Formation, WithoutAStoredTeamTheLineUpIsSavedAsANewOne) {
  enterWithTeam({});
  const auto window = open();
  for (const int id : {brannoc, maelis, tavi}) tap(cellOf(id));
  start(window);
  const auto save = server.take<request::UpdateFormation>();
  EXPECT_THAT(save.roleCfg, ElementsAre(brannoc, maelis, tavi, 0, 0));
  save.reply(0);
  ASSERT_NE(Global::roleMgr()->getRoleCombatConfigDB(0), nullptr);
  EXPECT_THAT(Global::roleMgr()->getRoleCombatConfigDB(0)->EnabledRoles,
              ElementsAre(brannoc, maelis, tavi, 0, 0));
}

TEST_F(Formation, AStartThatThePlayerCannotAffordSendsNoFight) {
  enterWithTeam({brannoc, maelis, tavi, 0, 0});
  // The director itself checks the power of normal levels only.
  const auto window = open(Enums::SceneType_Elite);
  openGuildTab({mercenary(skerry, "Bo", 5000)});
  hire(skerry);
  start(window);
  tap("OK");
  EXPECT_TRUE(shows(Lang::MoneyNotEnough()));
  EXPECT_THAT(server.requests(), IsEmpty());
  advance(3);

  // Without the mercenary the team is the stored one, but the level costs more power than is left.
  hire(skerry);
  player()->Power = 2;
  start(window);
  settle();
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_FALSE(window->isDisposed());
  EXPECT_THAT(slotIds(window), ElementsAre(brannoc, maelis, tavi, 0, 0));
}

TEST_F(Formation, ARefusedSaveKeepsTheWindowOpen) {
  enterWithTeam();
  const auto window = open();
  tap(cellOf(tavi));
  start(window);
  server.take<request::UpdateFormation>().reply(3);
  EXPECT_FALSE(window->isDisposed());
  EXPECT_FALSE(window->isSaving());
  EXPECT_THAT(slotIds(window), ElementsAre(brannoc, maelis, tavi, 0, 0));
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Formation, TheCloseButtonLiesWholeOnTheScreen) {
  enterWithTeam();
  const auto window = open();
  const Rect button = window->closeButton()->globalBounds();
  const Rect screen{0, 0, stage->width(), stage->height()};
  EXPECT_EQ(button.intersection(screen), button);
}

TEST_F(Formation, TheCanyonOffersAWayOutOnceAStartIsRefused) {
  enterWithTeam({brannoc, maelis, tavi, 0, 0});
  const auto window = open(Enums::SceneType_Canyon, 0, 4);
  EXPECT_EQ(window->closeButton(), nullptr);
  EXPECT_FALSE(shows(Lang::Camp()));
  start(window);
  server.take<request::RequestCanyonCombat>().reply(2, {});
  settle();
  ASSERT_NE(window->closeButton(), nullptr);
  tap(window->closeButton());
  EXPECT_TRUE(window->isDisposed());
}

TEST_F(Formation, TheArenaDefenceIsSavedWithoutAFight) {
  enterWithTeam();
  const auto window = open(Enums::SceneType_Arena, 0, {}, true);
  tap(Lang::Camp());
  EXPECT_TRUE(shows(Common::Substitute(Lang::Formation_Desc16(), Lang::Arena())));
  EXPECT_THAT(server.requests(), IsEmpty());
  advance(3);

  // The defence has no stored team yet.
  EXPECT_THAT(slotIds(window), ElementsAre(0, 0, 0, 0, 0));
  for (const int id : {brannoc, maelis, tavi}) tap(cellOf(id));
  start(window);
  const auto save = server.take<request::UpdateFormation>();
  EXPECT_EQ(save.type, Enums::CombatConfigType_ArenaDefend);
  save.reply(0);
  settle();
  EXPECT_TRUE(window->isDisposed());
  ASSERT_FALSE(ReturnWindow::opened.empty());
  EXPECT_EQ(ReturnWindow::opened.back().first, WindowIds::WINDOW_ARENALAYER);
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Formation, TheKindsHookTakesAFullLineUp) {
  const RecordList<Role> five = {hero(brannoc), hero(maelis), hero(tavi), hero(orrun), hero(ysolt)};
  enterWithTeam({brannoc, maelis, tavi, 0, 0}, five);
  const auto window = open(Enums::SceneType_KingCombat, 0);
  EXPECT_FALSE(shows(Lang::Camp()));
  bool accepts = false;
  std::vector<std::vector<int>> handed;
  request->requestCombat = {screen.get(), [&](const Ref<EnterCombatBase>& asked) {
                              handed.push_back(asked->combatRoleList);
                              return accepts;
                            }};
  start(window);
  EXPECT_TRUE(shows(Lang::KingCombatError()));
  advance(3);

  for (const int id : {orrun, ysolt}) tap(cellOf(id));
  start(window);
  EXPECT_FALSE(window->isDisposed());
  accepts = true;
  start(window);
  EXPECT_TRUE(window->isDisposed());
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_THAT(handed.back(), ElementsAre(brannoc, orrun, maelis, tavi, ysolt));
  EXPECT_THAT(server.requests(), IsEmpty());
}

// The fight against a mine's thief sends the player's own heroes alone: a guild hero could only be
// paid for and leave the band a hero short, so its tab says why it takes none.
TEST_F(Formation, TheThiefsFightRefusesTheCampTabAndSendsTheOwnFive) {
  const RecordList<Role> five = {hero(brannoc), hero(maelis), hero(tavi), hero(orrun), hero(ysolt)};
  enterWithTeam({}, five);
  const auto window = open(Enums::SceneType_BlockMineral, 1);
  std::vector<std::vector<int>> handed;
  request->requestCombat = {screen.get(), [&](const Ref<EnterCombatBase>& asked) {
                              handed.push_back(asked->combatRoleList);
                              return true;
                            }};
  tap(Lang::Camp());
  EXPECT_TRUE(shows(Common::Substitute(Lang::Formation_Desc16(), Lang::Mineral_Fights())));
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_THAT(findAll<GuildMercenaryCell>(stage.get()), IsEmpty());
  advance(3);

  for (const int id : {brannoc, maelis, tavi, orrun, ysolt}) tap(cellOf(id));
  start(window);
  EXPECT_TRUE(window->isDisposed());
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_THAT(handed.back(), UnorderedElementsAre(brannoc, maelis, tavi, orrun, ysolt));
}

// A claim's line-up and a raid's are one kind, refused with one word when short of five; the word
// says that both take five heroes free of the mines, and stands long enough to be read.
TEST_F(Formation, AMinesLineUpShortOfFiveSaysWhyForAClaimAndARaidAlike) {
  const RecordList<Role> two = {hero(brannoc), hero(maelis)};
  enterWithTeam({}, two);
  const auto window = open(Enums::SceneType_Mineral, 1);
  for (const int id : {brannoc, maelis}) tap(cellOf(id));
  start(window);
  const std::string word = Lang::Mineral_Error1();
  EXPECT_TRUE(shows(word));
  EXPECT_NE(word.find("claim"), std::string::npos);
  EXPECT_NE(word.find("raid"), std::string::npos);
  advance(2.2);
  EXPECT_TRUE(shows(word)) << "still on the screen";
  EXPECT_FALSE(window->isDisposed());
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Formation, ALadderTeamIsMadeAfterAWarning) {
  const RecordList<Role> five = {hero(brannoc), hero(maelis), hero(tavi), hero(orrun), hero(ysolt)};
  enterWithTeam({}, five);
  const auto window = open(Enums::SceneType_Ladderteam, 0);
  EXPECT_TRUE(shows(Lang::Formation_Desc17()));
  for (const int id : {brannoc, maelis, tavi, orrun, ysolt}) tap(cellOf(id));
  start(window);
  EXPECT_TRUE(shows(Lang::Formation_Desc18()));
  tap("OK");
  const auto making = server.take<request::CreateLadderTeam>();
  EXPECT_THAT(making.roles, ElementsAre(brannoc, orrun, maelis, tavi, ysolt));
  making.reply(0, make<LadderTeam>());
  settle();
  ASSERT_EQ(player()->LadderTeamList.size(), 1u);
  EXPECT_TRUE(player()->LadderTeamList.front()->isCreated);
  EXPECT_TRUE(window->isDisposed());
  EXPECT_EQ(ReturnWindow::opened.back().first, WindowIds::WINDOW_LADDERTEAMLAYER);
}

TEST_F(Formation, AGuildDungeonTeamIsRegistered) {
  sheets.add(SheetGuildDungeonData{.ID = 3, .NeedRoleLevel = 40});
  const RecordList<Role> five = {hero(brannoc), hero(maelis), hero(tavi), hero(orrun), hero(ysolt)};
  enterWithTeam({}, five);
  WindowTable::provide<WindowOf<WindowIds::WINDOW_GUILDCOMBATLAYER>>(
      WindowIds::WINDOW_GUILDCOMBATLAYER);
  const auto window = open(Enums::SceneType_Guild, 0, std::vector<int>{3, tavi});
  EXPECT_TRUE(shows(Common::Substitute(Lang::Formation_Desc19(), 40)));
  EXPECT_FALSE(shows(Lang::Camp()));
  for (const int id : {brannoc, maelis, tavi, orrun, ysolt}) tap(cellOf(id));

  start(window);
  auto applying = server.take<request::ApplyGuildCombat>();
  EXPECT_EQ(applying.id, 3);
  applying.reply(4);
  EXPECT_TRUE(shows(Lang::Register_Fail()));
  EXPECT_FALSE(window->isDisposed());

  start(window);
  server.take<request::ApplyGuildCombat>().reply(0);
  settle();
  EXPECT_TRUE(window->isDisposed());
  EXPECT_EQ(ReturnWindow::opened.back().first, WindowIds::WINDOW_GUILDCOMBATLAYER);
}

TEST_F(Formation, FactionFightsListOnlyTheirFaction) {
  // Brannoc and Maelis are of the Alliance, Tavi neutral, Orrun of the Horde.
  enterWithTeam({}, {hero(brannoc), hero(maelis), hero(tavi), hero(orrun)});
  const auto window = open(Enums::SceneType_Alliance, level, 1);
  EXPECT_THAT(listedIds(window), testing::UnorderedElementsAre(brannoc, maelis));
  EXPECT_TRUE(shows(Lang::Formation_Desc3()));
}

TEST_F(Formation, ClosingReturnsToTheMapAtTheLevel) {
  enterWithTeam();
  const auto window = open();
  tap(window->closeButton());
  EXPECT_TRUE(window->isDisposed());
  ASSERT_FALSE(ReturnWindow::opened.empty());
  const auto& [id, data] = ReturnWindow::opened.back();
  EXPECT_EQ(id, WindowIds::WINDOW_LEVELLAYER);
  const auto map = data.as<Ref<LevelWindowData>>();
  EXPECT_EQ(map->levelId, level);
  EXPECT_EQ(map->openType, LevelWindowData::OPEN_WINDOW_ONLY);
}

}  // namespace
}  // namespace pelor::test
