#include "assets/res/fle/MovieClip.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetHelpData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/CombatConfigDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Player.h"
#include "game/records/RoleDyncDB.h"
#include "tests/support/ui/SampleHeroes.h"
#include "tests/tour/Tour.h"
#include "ui/formation/BurningFormationLayer.h"
#include "ui/formation/FormationFateToopTip.h"
#include "ui/formation/FormationLayer.h"
#include "ui/formation/GuildMercenaryCell.h"
#include "ui/formation/RoleIconCell.h"
#include "ui/guide/GuidePane.h"
#include "ui/guide/HelpArrow.h"
#include "ui/guide/HelpManager.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

/// The line-up window of a campaign level, for a player with six heroes and a guild.
class FormationTour : public Tour {
 protected:
  FormationTour() {
    // The heroes' manager reads the fate groups as it starts, before the sample world was there.
    renewManagers();
    const auto ann = newPlayer();
    ann->Money = 12'000;
    const auto team = make<CombatConfigDB>();
    team->EnabledRoles = {brannoc, 0, tavi, 0, 0};
    ann->CombatConfig = {team};
    enter(ann, {sampleHero(brannoc, 14, 2), sampleHero(maelis, 12, 2, 3), sampleHero(tavi, 11),
                sampleHero(104, 9), sampleHero(105, 10, 1, 2), sampleHero(106, 12, 3)});
  }

  Ref<ui::formation::FormationLayer> open(int kind = Enums::SceneType_Dungeon) {
    const auto window = make<ui::formation::FormationLayer>(make<EnterCombatBase>(kind, 0));
    windows()->popUp(window);
    advance(1);
    return window;
  }

  void pick(int roleId) {
    for (const auto& cell : findAll<ui::formation::RoleIconCell>(stage.get())) {
      if (cell->item()->roleId() == roleId) return tap(cell);
    }
  }
};

TEST_P(FormationTour, LineUp) {
  open();
  pick(maelis);
  pick(105);
  advance(1.5);
  picture("formation-line-up");

  tap(Lang::Camp());
  const auto offered = make<GuildMercenaryDB>();
  offered->playerId = EntityId{0x0040'0000'0000'0042};
  offered->playerName = "Wren";
  offered->role = sampleHero(104, 18, 3, 4);
  offered->role->CombatScore = 2400;
  offered->invaiteMoney = 800;
  server.take<request::RequestCombatMercenaryList>().reply(0, {offered});
  advance(0.5);
  tap(findAll<ui::formation::GuildMercenaryCell>(stage.get()).front());
  advance(1.5);
  picture("formation-mercenaries");
}

// The fight against a mine's thief, which takes the player's own heroes alone: its Camp tab says
// so.
TEST_P(FormationTour, TheThiefsFightRefusesTheCamp) {
  open(Enums::SceneType_BlockMineral);
  tap(Lang::Camp());
  advance(0.5);
  picture("formation-thief-refuses-the-camp");
}

TEST_P(FormationTour, Fates) {
  open();
  pick(maelis);
  advance(1);
  windows()->popUp(make<ui::formation::FormationFateToopTip>(1));
  advance(1);
  picture("formation-fates");
}

TEST_P(FormationTour, LadderTeam) {
  // A kind with a rule of its own says it under the list.
  open(Enums::SceneType_Ladderteam);
  advance(1.5);
  picture("formation-ladder-team");
}

TEST_P(FormationTour, CarriedStates) {
  // Half way up the tower: Tavi has fallen and Maelis is hurt; the climb's mercenary comes along.
  const auto state = [](int roleId, int hpRate, int mp) {
    const auto made = make<RoleDyncDB>();
    made->RoleId = roleId;
    made->HpRate = hpRate;
    made->Mp = mp;
    return made;
  };
  const auto hired = make<GuildMercenaryDB>();
  hired->playerId = EntityId{0x0040'0000'0000'0042};
  hired->playerName = "Wren";
  hired->role = sampleHero(104, 18, 3, 4);
  hired->invaiteMoney = 800;
  Global::normalMgr()->RequestClimbInfo(nullptr);
  server.take<request::RequestClimbInfo>().reply(
      7, {state(tavi, 0, 0), state(maelis, 3500, 420), state(105, 8000, 900)}, hired,
      state(104, 6000, 300));
  const auto window =
      make<ui::formation::BurningFormationLayer>(make<EnterCombatBase>(Enums::SceneType_Cilmb, 8));
  windows()->popUp(window);
  advance(1.5);
  picture("formation-carried-states");

  tap(Lang::Camp());
  advance(1.5);
  picture("formation-carried-mercenary");
}

// The guide's step at the start of a campaign level's line-up: its pointer on Ready, alone, with
// the line-up and the faces of the hero list in sight.
TEST_P(FormationTour, GuideAtTheStart) {
  player()->NewbieGuideStep = SheetHelpData::findByActionId(19)->ID - 1;
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  open();
  advance(1);
  picture("formation-guide-start");
}

// The guide's step at the question that Ready asks of a line-up with free places: Ilvane and her
// words below the question, left of it, clear of its buttons and of Ready behind it.
TEST_P(FormationTour, GuideAtFightingWithFewer) {
  player()->NewbieGuideStep = SheetHelpData::findByActionId(64)->ID - 1;
  const auto guide = make<ui::guide::HelpManager>();
  Global::helpMgr.set(guide);
  const auto window = open();
  tap(window->startButton());
  advance(1);
  picture("formation-guide-fewer");
  const auto bubble = guide->bubble();
  ASSERT_TRUE(bubble);
  const Rect words = bubble->boundsIn(*stage.get());
  EXPECT_TRUE(words.intersection(window->startButton()->boundsIn(*stage.get())).isEmpty());
  // The pointer comes down onto OK clear of the question above it, as far as it bobs.
  const Rect question =
      findText("You could field 5 heroes. Fight with fewer?")->boundsIn(*stage.get());
  const auto pointer = findAll<MovieClip>(guide->pane()->arrow()).at(0);
  // Eight moments over a second.
  constexpr int moments = 8;
  for (int moment = 0; moment < moments; ++moment) {
    EXPECT_GT(pointer->boundsIn(*stage.get()).y, question.bottom()) << "moment " << moment;
    advance(1.0 / moments);
  }
}

/// The registration for a guild dungeon, for a player with four rows of heroes.
class GuildRegistrationTour : public Tour {
 protected:
  GuildRegistrationTour() {
    renewManagers();
    RecordList<Role> heroes;
    for (int id = 101; id <= 115; ++id) heroes.push_back(sampleHero(id, 20, 2));
    heroes.push_back(sampleHero(6, 20, 2));
    enter(newPlayer(), heroes);
  }
};

// The dungeon's rule stands clear of the fourth row, which the list cuts.
TEST_P(GuildRegistrationTour, RuleUnderTheHeroes) {
  windows()->popUp(make<ui::formation::FormationLayer>(
      make<EnterCombatBase>(Enums::SceneType_Guild, 0, Value(1))));
  advance(1.5);
  picture("formation-guild-dungeon");
}

INSTANTIATE_TEST_SUITE_P(Screens, FormationTour, testing::Values(450, 600));
INSTANTIATE_TEST_SUITE_P(Screens, GuildRegistrationTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
