/*
 * Tours what follows a fight: victories, defeats, the damage statistics, a replay's end and the
 * guild's settlement. No fight is run. The ResultsTour fixture puts its own combat and scene
 * managers into Global, and ended() sets the kind of scene and the level as if one had just
 * finished. A test then adds rewards, damage or rosters, pops up the pane and takes its picture.
 * The scene must be set before its pane is made, and pop-ups are cleared between two pictures of
 * one test.
 */
#include "assets/res/fle/MovieClip.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/ItemDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerDamageDB.h"
#include "game/records/PlayerLevelDB.h"
#include "game/records/ResourceDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/combatend/CombatEndLayer.h"
#include "ui/combatend/CombatStatistics.h"
#include "ui/combatend/GuildCombatPane.h"
#include "ui/combatend/PlayerCombatEndPane.h"
#include "ui/guide/HelpManager.h"
#include "ui/scene/combat/CombatFrontBase.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/text/DamageValueRole.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/rewards/GuildSettlementPane.h"

namespace pelor::test {
namespace {

using namespace ui::combatend;

// Makes three inherited members public, so that the fixture can write the state a real scene would
// have left behind.
class Director : public SceneManager {
 public:
  using SceneManager::combatPlayerBase_;
  using SceneManager::levelId_;
  using SceneManager::sceneType_;
};

/// The moment a fight has ended, with the three sample heroes in the line-up, and two more owned.
class ResultsTour : public Tour {
 protected:
  // Enters the player first, then installs the managers, and then sends the line-up. The members
  // relay, director and tally have initialisers, so they are already made when this body uses
  // them.
  ResultsTour() {
    sheets.add<SheetLevelConfigData>({{.ID = 1003, .EliteLevelId = 10003}});
    enter(newPlayer(), {sampleHero(brannoc, 7), sampleHero(maelis, 6), sampleHero(tavi, 5),
                        sampleHero(104, 5), sampleHero(105, 4)});
    Global::combatMgr.set(relay);
    Global::sceneMgr.set(director);
    director->setDamageTally(tally);
    const auto team = make<CombatConfigDB>();
    // The zeros leave the third and fifth places empty. The three heroes named here are the ones
    // given a front in the loop below.
    team->EnabledRoles = {brannoc, maelis, 0, tavi, 0};
    server.push().UpdateCombatConfig(0, team);
    for (const int id : {brannoc, maelis, tavi}) {
      relay->combatFrontBase().push_back(make<CombatFrontBase>(id, 4, 40));
    }
  }
  // Global outlives the fixture, so both managers are taken out again; otherwise the next test
  // would find those of a finished one.
  ~ResultsTour() override {
    Global::sceneMgr.clear();
    Global::combatMgr.clear();
  }

  // Sets kind and level together. The level falls back to 0 when left out, so a second fight in
  // the same test does not keep the level of the first.
  void ended(int kind, int levelId = 0) {
    director->sceneType_ = kind;
    director->levelId_ = levelId;
  }

  // Enters one hero's damage in the tally. The hero's id goes in twice, as the first argument and
  // the fifth. The camp tells the two sides apart, which matters where hero 104 fights on both.
  // Call it before the statistics pane is made.
  void damage(int roleId, int camp, int amount) {
    const auto role = DamageValueRole::DamageValueRoleDB(roleId, 12, 2, 4, roleId, camp);
    role->damages = amount;
    tally->setDamageRole(role);
  }

  // Makes one entry for each id, a 0 included, so an empty place keeps its position: {104, 105, 0,
  // 106} gives four entries. The entries differ in roleId alone.
  static RecordList<CombatRoleDB> roster(std::initializer_list<int> ids) {
    RecordList<CombatRoleDB> found;
    for (const int id : ids) {
      const auto entry = make<CombatRoleDB>();
      entry->roleId = id;
      entry->level = 20;
      entry->StarLevel = 2;
      entry->QualityLevel = 4;
      found.push_back(entry);
    }
    return found;
  }

  // Hides the player() inherited from Tour, which is why the tests write Tour::player() for the
  // one who has entered. Those made here share one Id and are told apart by name, portrait and
  // level.
  static Ref<ArenaPlayerDB> player(const std::string& name, int portrait, int level) {
    const auto found = make<ArenaPlayerDB>();
    found->Id = EntityId(0x0040'0000'0000'0011);
    found->Name = name;
    found->RoleId = portrait;
    found->Level = level;
    return found;
  }

  // Members of the fixture, so each test starts with an empty tally and a scene of its own.
  Ref<CombatManager> relay = make<CombatManager>();
  Ref<Director> director = make<Director>();
  Ref<DamageValueBase> tally = make<DamageValueBase>();
};

TEST_P(ResultsTour, Victory) {
  ended(Enums::SceneType_Dungeon, 1003);
  // The first argument is the outcome: 1 in the victories here and 2 in the defeats. The level
  // passed after the rewards is the one given to ended() above.
  windows()->popUp(make<CombatEndLayer>(
      1,
      RecordList<ResourceDB>{ResourceDB::create(6, 120), ResourceDB::create(1, 2400),
                             ResourceDB::create(2, 10), ResourceDB::create(7, 1, 1017),
                             ResourceDB::create(7, 3, 2011)},
      1003, 2));
  advance(3);
  picture("results-victory");
  // Clears the pane, or the next one would stand on top of it in the picture.
  PopUpManager::removeAllPopUp();

  ended(Enums::SceneType_Exp);
  windows()->popUp(make<CombatEndLayer>(
      1, RecordList<ResourceDB>{ResourceDB::create(6, 60), ResourceDB::create(1, 5000)}));
  advance(3);
  picture("results-victory-title");
  PopUpManager::removeAllPopUp();

  // The arena's and the team ladder's: no stars, and the ladder's score change.
  ended(Enums::SceneType_Arena);
  // Taken by reference, so the changes below reach the player's own record.
  auto& teams = Tour::player()->CombatConfig;
  // Makes the attack's slot a valid index before it is written. The line-up put there is the
  // constructor's, now under the arena's own key.
  teams.resize(Enums::CombatConfigType_ArenaAttack + 1);
  teams[Enums::CombatConfigType_ArenaAttack] = make<CombatConfigDB>();
  teams[Enums::CombatConfigType_ArenaAttack]->EnabledRoles = {brannoc, maelis, 0, tavi, 0};
  windows()->popUp(make<CombatEndLayer>(1, RecordList<ResourceDB>{ResourceDB::create(1, 1200)}));
  advance(3);
  picture("results-arena-victory");
  PopUpManager::removeAllPopUp();
  ended(Enums::SceneType_Ladderteam);
  // The ladder's pane needs both sides, so the scene gets two players with their rosters. Hero 106
  // is on the rival's side and is not among the five that the player owns.
  director->combatPlayerBase_ =
      make<CombatPlayerBase>(player("Ann", 1, 32), roster({brannoc, maelis, tavi}),
                             player("Odo", 0, 35), roster({104, 105, 106}));
  // With no rewards, the level is passed as 0 to reach the fourth argument, the score change of
  // 12.
  windows()->popUp(make<CombatEndLayer>(1, RecordList<ResourceDB>{}, 0, 12));
  advance(3);
  picture("results-ladder-victory");
}

// A line-up of five, as the veteran's: each pane shows its hero's level, and the player's own
// stands apart, over none of them.
TEST_P(ResultsTour, VictoryOfFive) {
  // Takes the place of the constructor's line-up of three. Heroes 104 and 105 can join because the
  // constructor entered the player with them.
  const auto team = make<CombatConfigDB>();
  team->EnabledRoles = {brannoc, maelis, tavi, 104, 105};
  server.push().UpdateCombatConfig(0, team);
  ended(Enums::SceneType_Exp);
  windows()->popUp(make<CombatEndLayer>(1, RecordList<ResourceDB>{ResourceDB::create(1, 1700)}));
  advance(3);
  picture("results-victory-five");
}

// The first victory of the campaign, while the guide points at its Return: the drops stay in sight.
TEST_P(ResultsTour, VictoryGuided) {
  // The step is looked up by its action rather than by a fixed ID, so the test holds if the steps
  // are renumbered.
  const auto returnStep = SheetHelpData::findByActionId(22);
  ASSERT_TRUE(returnStep);
  // One less than the step's ID, so that the Return is the next step due. The progress is written
  // before the guide is made and installed.
  Tour::player()->NewbieGuideStep = returnStep->ID - 1;
  Tour::player()->MaxNormalDungeonId = 1;
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  ended(Enums::SceneType_Dungeon, 1);
  windows()->popUp(make<CombatEndLayer>(
      1,
      RecordList<ResourceDB>{ResourceDB::create(6, 45), ResourceDB::create(1, 180),
                             ResourceDB::create(7, 1, 1017), ResourceDB::create(7, 1, 2011)},
      1, 2));
  // A longer wait than the other victories get, as the guide's pointer has to appear as well as
  // the drops.
  advance(4);
  picture("results-victory-guided");
  PopUpManager::removeAllPopUp();
  // The destructor clears the scene and combat managers but not this one, so the test removes its
  // guide itself.
  Global::helpMgr.clear();
}

TEST_P(ResultsTour, Defeats) {
  ended(Enums::SceneType_Dungeon, 1003);
  // A defeat with no rewards, against the canyon's below, which still brings some.
  windows()->popUp(make<CombatEndLayer>(2, RecordList<ResourceDB>{}, 1003));
  advance(2);
  picture("results-defeat");
  PopUpManager::removeAllPopUp();

  ended(Enums::SceneType_Canyon);
  windows()->popUp(make<CombatEndLayer>(
      2, RecordList<ResourceDB>{ResourceDB::create(1, 800), ResourceDB::create(7, 1, 1017)}));
  advance(3);
  picture("results-canyon-defeat");
}

TEST_P(ResultsTour, Statistics) {
  ended(Enums::SceneType_Arena);
  // The duration and the damage go into the tally before the pane is made from it.
  tally->combatTimes = 41.6;
  damage(brannoc, 1, 18200);
  damage(maelis, 1, 25400);
  damage(tavi, 1, 9100);
  // A full team, so that the last row shows against the frame.
  damage(104, 1, 6300);
  // A hero who dealt nothing is entered too, which brings the first camp to five rows. The second
  // camp has two.
  damage(105, 1, 0);
  damage(104, 2, 20300);
  damage(106, 2, 12000);
  windows()->popUp(make<CombatStatistics>());
  advance(1.5);
  picture("results-statistics");
}

TEST_P(ResultsTour, ReplayEnd) {
  ended(Enums::SceneType_LadderVideo);
  const auto players = make<CombatPlayerBase>(player("Ann", 1, 32), roster({brannoc, maelis, tavi}),
                                              player("Odo", 0, 35), roster({104, 105, 0, 106}));
  // The result is set on the players' record before the pane receives it.
  players->matkCombatRes = 1;
  windows()->popUp(make<PlayerCombatEndPane>(Enums::SceneType_LadderVideo, 0, players));
  picture("results-replay-end");
}

TEST_P(ResultsTour, GuildSettlement) {
  // The pane is popped up before its reply is given, since its request has to be there for
  // server.take() to find.
  const auto pane = make<GuildSettlementPane>(2);
  windows()->popUp(pane);
  RecordList<ItemDB> spoils;
  // Twelve entries of two ids in turn, two of each item. The repeats stay separate entries, so the
  // list is long enough to fill the pane.
  for (const int id : {1017, 2011, 1017, 2011, 1017, 2011, 1017, 2011, 1017, 2011, 1017, 2011}) {
    spoils.push_back(ItemDB::Item(id, 2));
  }
  RecordList<PlayerDamageDB> ranking;
  // The first element spells out its type so that the plain braces after it can be read as pairs
  // of the same type.
  for (const auto& [name, amount] : {std::pair{"Wren", 48200}, {"Odo", 31900}, {"Pell", 12050}}) {
    const auto entry = make<PlayerDamageDB>();
    entry->player->Id = EntityId(0x0040'0000'0000'0012);
    entry->player->Name = name;
    entry->damage = amount;
    ranking.push_back(entry);
  }
  server.take<request::RequestGuildCombatResult>().reply(0, 3, spoils, ranking);
  picture("results-guild-settlement");
  // The first pane goes before the second asks for the same kind of result; spoils and ranking are
  // used again for that reply.
  PopUpManager::removeAllPopUp();

  // At the relay's end the gate shuts over the whole screen, and the settlement stands on it.
  const auto end = make<GuildCombatPane>(2);
  windows()->popUp(end);
  advance(2.5);
  server.take<request::RequestGuildCombatResult>().reply(0, 3, spoils, ranking);
  picture("results-guild-relay-end");
  // Stops the test if there is no gate, since the lines below dereference it.
  ASSERT_TRUE(end->gate());
  // The bounds are measured in the pane's own coordinates, so 0 is its top edge and height() its
  // bottom one. The gate may reach past either but must not fall short.
  const Rect gate = end->gate()->boundsIn(*end);
  EXPECT_LE(gate.y, 0);
  EXPECT_GE(gate.bottom(), end->height());
  // So on every screen from 1:1 to 21:9, the gate standing centred on the screen's height.
  for (const double screen : {800.0, 600.0, 450.0, 337.0}) {
    EXPECT_GE(gate.height, screen) << screen;
  }
}

// Each test runs with both values, so the gate is measured in both layouts.
INSTANTIATE_TEST_SUITE_P(Screens, ResultsTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
