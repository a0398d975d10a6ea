/*
 * Stages a fight by hand and pictures its overlay, first running and then paused. The fixture adds
 * the sheets, sets the managers in Global and hooks in the overlay's factory; the test then gives
 * the director its scene, enters six units and starts the clock. The simulator behind the local
 * bridge answers with zeros, so the fighters come from the test itself. The destructor undoes the
 * global settings.
 */
#include "assets/storage/provider/Settings.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/rpc/LocalRequestHandler.h"
#include "game/rpc/LocalServerAPI.h"
#include "tests/tour/Tour.h"
#include "ui/combat/CombatUILayer.h"
#include "ui/scene/battle/CombatScene.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

/// Answers what the overlay asks of the simulator.
class QuietSimulator : public LocalRequestHandler {
 public:
  int CastSpell(int /*roleId*/) override { return 0; }
  int CombatStart() override { return 0; }
  int CombatEscrow(int /*state*/) override { return 0; }
  int CombatImmediatelyWin() override { return 0; }
  // The list stays as it was given, so no fighter enters by this way; enterUnit brings them in.
  int RequireCombatRoles(RecordList<CombatRole>& /*roles*/) override { return 0; }
};

// Writes the scene's fields directly, with no change of scene. It must be told of the fight before
// CombatScene::init receives it, and its sceneId should be one the fixture has a sheet for: the
// test passes 5, the ID of the only SheetSceneData row added.
class Director : public SceneManager {
 public:
  void fight(int kind, int sceneId, int levelId) {
    sceneType_ = kind;
    sceneId_ = sceneId;
    levelId_ = levelId;
    CombatPassId_ = 2;
  }
};

/// A level's fight on the meadow, with the overlay over it.
class CombatHudTour : public Tour {
 protected:
  CombatHudTour() {
    sheets.add<SheetSceneData>({{.ID = 5, .MapId = 1}});
    sheets.add<SheetSpellData>({{.ID = 9001, .UseType = 3, .CastDistance = 400}});
    std::vector<SheetRoleData> roles;
    for (const int shape : {101, 102, 103, 104, 105, 106}) {
      // The remainder gives the six shapes different priorities: 101 to 104 get 3 to 6, 105 gets 0
      // and 106 gets 1. Spell1 names the spell row added above.
      roles.push_back({.ID = shape, .Shape = shape, .StancePriority = shape % 7, .Spell1 = 9001});
    }
    sheets.add<SheetRoleData>(roles);
    TestModel::enter();
    player()->Level = 30;
    player()->VipLevel = 3;
    // No banner of store reviews: it needs a native side.
    Settings::setInReview(false);
    clock->init();
    clock->startCombat();
    Global::vornCombatMgr.set(clock);
    Global::sceneMgr.set(director);
    Global::combatMgr.set(make<CombatManager>());
    bridge->start(simulator);
    Global::localRpc.set(bridge);
    // The factory is static and outlives the fixture, so the destructor sets it back to null. It
    // has to be in place before the test creates the scene, whose overlay it makes.
    CommonScene::combatUIFactory = [](double width, double height, const Ref<Juggler>& juggler,
                                      const Ref<CommonScene>& scene) -> Ref<CommonSceneUI> {
      return make<ui::combat::CombatUILayer>(width, height, juggler, scene);
    };
  }
  ~CombatHudTour() override {
    Settings::setInReview(true);
    // The scene is disposed of first, while the managers are still set in Global. It is null when
    // the test ended before creating one.
    if (scene) scene->dispose();
    CommonScene::combatUIFactory = nullptr;
    Global::localRpc.clear();
    Global::combatMgr.clear();
    Global::sceneMgr.clear();
    clock->endCombat();
    Global::vornCombatMgr.clear();
  }

  void enterUnit(int entityId, int roleId, int camp, double x, int mp) {
    auto unit = make<UnitData>();
    unit->entityId = entityId;
    unit->roleId = roleId;
    unit->shape = roleId;
    unit->combatCamp = camp;
    unit->sheetData = SheetRoleData::findByPK(roleId);
    unit->pos = {x, 40};
    unit->maxMp = 1000;
    unit->setMaxHp(500);
    // Camp 1 gets a different health for each entityId: unit 1 has 150 + 60 = 210 of 500 and unit
    // 4 has 390. The other camp stands at 400, so the bars differ in the picture.
    unit->setHp(camp == 1 ? 150 + 60 * entityId : 400);
    unit->setMp(mp);
    director->enterScene(unit);
  }

  // These are made before the constructor's body runs, which already uses the clock, the director,
  // the bridge and the simulator. Only the scene starts out null.
  Ref<VornCombatManager> clock = make<VornCombatManager>();
  Ref<Director> director = make<Director>();
  Ref<LocalServerAPI> bridge = make<LocalServerAPI>();
  Ref<QuietSimulator> simulator = make<QuietSimulator>();
  Ref<CombatScene> scene;
};

TEST_P(CombatHudTour, AFightWithItsOverlay) {
  director->fight(1, 5, 101);
  scene = screen->add<CombatScene>(1);
  scene->init(director);
  director->dispatch(GameEvent::INIT_ENTER_SCENE);
  // Two of the four units of camp 1 enter with their full 1000 mp and two with less, so the
  // overlay shows both cases. The two of camp 2 enter with none.
  enterUnit(1, 101, 1, 200, 1000);
  enterUnit(2, 102, 1, 160, 450);
  enterUnit(3, 103, 1, 120, 1000);
  enterUnit(4, 104, 1, 80, 800);
  enterUnit(5, 105, 2, 500, 0);
  enterUnit(6, 106, 2, 560, 0);
  director->dispatch(GameEvent::DROP_ITEMBOX, 2);
  clock->LocalCombatStart();
  advance(1.2);
  picture("combat-hud");

  // The overlay is taken to be the first child of the UI layer. Should something else stand there,
  // the assertion ends the test before the tap.
  const auto hud = refCast<ui::combat::CombatUILayer>(scene->uiLayer()->childAt(0));
  ASSERT_TRUE(hud);
  tap(hud->pauseButton());
  picture("combat-pause");
}

INSTANTIATE_TEST_SUITE_P(Screens, CombatHudTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
