/*
 * Plays a CommonScene against a director whose fight is set by hand, and checks the display that
 * results. Waves and units that enter or leave are announced on the director, and the scene
 * answers by changing its layers, which the cases inspect. A case first gives the director its
 * fight or city, then builds the scene, then moves time on with advance. What depends on a pack is
 * looked at only after settle or advance has let the load finish. The clock and the director also
 * stand in Global for the length of a case.
 */
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "assets/res/label/TextAtlas.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/records/Player.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/base/CommonSceneUI.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/sprites/TTSceneUnit.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

/// A director in a fight of some kind, at some wave.
class Director : public SceneManager {
 public:
  // Writes the fields directly and announces nothing, so it comes before the scene's init.
  void fight(int kind, int sceneId, int levelId, int wave = 1) {
    sceneType_ = kind;
    sceneId_ = sceneId;
    levelId_ = levelId;
    CombatPassId_ = wave;
  }
  // Counts up before dispatching, so listeners get the number of the wave that begins: after
  // fight(1, 5, 101) the first call sends 2, the SerialId of the fixture's level row.
  void nextWave() {
    ++CombatPassId_;
    dispatch(GameEvent::COMBAT_PASS, CombatPassId_);
  }
};

/// The base scene, with the hall's name labels when asked.
class Scene : public CommonScene {
 public:
  using CommonScene::addPlayerRole;
  using CommonScene::CommonScene;

  // The atlas has to exist before the formats are registered on it, since their ids come from it.
  // The hall case calls this before init, and so before any unit that could need a label.
  void showNames() {
    textAtlas_ = make<TextAtlas>();
    playerNameLabelTextFormatId_ = textAtlas_->registerFormat({.size = 14, .color = kWhite});
    nameLabelTextFormatId_ = textAtlas_->registerFormat({.size = 14, .color = 0xFFDE00});
    showPlayerName_ = true;
  }
  void setBots(Ref<Object> bots) { botManager_ = std::move(bots); }

 protected:
  /// The hall loads its own town.
  void loadBG() override {
    // Kind 9 gets no ground here, so hall cases need no town packs. Other kinds load as in the
    // base class.
    if (sceneType() != 9) CommonScene::loadBG();
  }
};

/// The hall's overlay, as the application would make it.
Ref<CommonSceneUI> makeOverlay(double width, double height) {
  return make<CommonSceneUI>(width, height);
}

// Leaves making the scene to each case, because the director must know its fight first. A case has
// to make one: the destructor disposes the scene without asking whether it exists.
class CommonSceneTest : public testing::Test, public TestUi {
 protected:
  CommonSceneTest() {
    // Scene 5 has a map but no entry point, and row 0 has the entry point. The avatar case fights
    // in scene 5 and still enters at (40, 60), so that point comes from row 0.
    sheets.add<SheetSceneData>(
        {{.ID = 5, .MapId = 1}, {.ID = 0, .EnterPosX = 40, .EnterPosY = 60}});
    // Puts the second wave of level 101 one view, 800 units, further on. Level 102 has no row,
    // which the case without a ground relies on.
    sheets.add<SheetLevelCombatData>({.LevelId = 101, .SerialId = 2, .MapOff = 800});
    enter();
    clock->init();
    clock->startCombat();
    Global::vornCombatMgr.set(clock);
    Global::sceneMgr.set(director);
  }

  ~CommonSceneTest() override {
    // The scene goes first, while the globals are still set. Disposing has to bear repetition, as
    // the last case has already disposed its scene by now.
    scene->dispose();
    // The factory is static and would outlive the case, while the first case expects a scene
    // without an overlay.
    CommonScene::hallUIFactory = nullptr;
    Global::sceneMgr.clear();
    clock->endCombat();
    Global::vornCombatMgr.clear();
  }

  /// A scene of the director's kind on the screen, once its background is there.
  void build(int kind = 1) {
    // The kind goes to the scene alone and has to agree with what the director was told: 1 after
    // fight(1, ...), 9 after handle_SceneInfoCity.
    scene = screen->add<Scene>(kind);
    scene->init(director);
    content.settle();
  }

  // Makes a new object on each call, even for an id already in use. The cases use this to tell a
  // lookup by object from one by id.
  Ref<UnitData> unitOf(int entityId, int shape = 2007) const {
    auto unit = make<UnitData>();
    unit->entityId = entityId;
    unit->shape = shape;
    unit->combatCamp = 1;
    unit->pos = {200, 20};
    unit->name = "Ann";
    unit->roleLevel = 12;
    return unit;
  }

  Ref<VornCombatManager> clock = make<VornCombatManager>();
  Ref<Director> director = make<Director>();
  // Declared after the director, because members are initialised in order of declaration and the
  // log needs it to listen to.
  EventLog sceneEvents{director, {GameEvent::SCENE_COMPLETE, GameEvent::SCENE_UNIT_MOVE}};
  Ref<Scene> scene;
};

TEST_F(CommonSceneTest, TheLayersStackUnderTheOverlayAndTheBackgroundGoesBeneathThemAll) {
  director->fight(1, 5, 101);
  build();
  EXPECT_THAT(sceneEvents.take(), ElementsAre("scene_Complete"));
  // Later children are drawn over earlier ones, so the index is the height in the stack: the
  // ground at 0, the overlay's layer at 7.
  ASSERT_EQ(scene->numChildren(), 8);
  EXPECT_EQ(scene->childAt(0), scene->bgLayer());
  EXPECT_EQ(scene->childAt(1), scene->shadowLayer());
  EXPECT_EQ(scene->childAt(3), scene->unitLayer());
  EXPECT_EQ(scene->childAt(4), scene->auxUILayer());
  EXPECT_EQ(scene->childAt(5), scene->particalLayer());
  EXPECT_EQ(scene->childAt(6), scene->textLayer());
  EXPECT_EQ(scene->childAt(7), scene->uiLayer());
  for (const Ref<DisplayObject>& layer :
       {Ref<DisplayObject>(scene->shadowLayer()), Ref<DisplayObject>(scene->unitLayer()),
        Ref<DisplayObject>(scene->textLayer())}) {
    // Half of the 450 units of a fight's height, so a unit's y counts from the middle.
    EXPECT_EQ(layer->position(), (Point{0, 225}));
    EXPECT_FALSE(layer->touchable());
  }
  const auto map = refCast<MovieClip>(scene->bgLayer()->childAt(0));
  EXPECT_EQ(map->symName(), "map");
  EXPECT_EQ(map->x(), 0);
  EXPECT_EQ(map->blendMode(), BlendMode::None);
  EXPECT_FALSE(scene->hallUI());
  // A tint put on the layer has to reach the map inside it.
  scene->bgLayer()->setColor(0x666666);
  EXPECT_EQ(map->color(), 0x666666U);
}

TEST_F(CommonSceneTest, TheNextWaveLoadsOneViewToTheRightAndTheOldGroundGoesAfterTheScroll) {
  director->fight(1, 5, 101);
  build();
  // Drops the event of the first ground, so that the next take shows the second ground's alone.
  sceneEvents.take();
  const auto first = scene->bgLayer()->childAt(0);

  director->nextWave();
  // The new ground comes between 0.4 and 0.6 s after the wave is announced, hence the look before
  // and after.
  advance(0.4);

  EXPECT_EQ(scene->bgLayer()->numChildren(), 1);
  advance(0.2);
  EXPECT_THAT(sceneEvents.take(), ElementsAre("scene_Complete"));
  ASSERT_EQ(scene->bgLayer()->numChildren(), 2);
  // The offset is MapOff of the level's row. Once the layer has scrolled to -800, this ground
  // stands at 0 on the screen.
  EXPECT_EQ(scene->bgLayer()->childAt(1)->x(), 800);
  EXPECT_FALSE(scene->isPass);

  advance(3.8);  // the scroll began as the ground arrived, 0.1 s ago
  EXPECT_EQ(scene->bgLayer()->numChildren(), 2);
  // The scroll lasts about 4 s: at 3.9 s both grounds are there, at 4.1 s the old one is gone.
  advance(0.2);
  EXPECT_EQ(scene->bgLayer()->numChildren(), 1);
  EXPECT_TRUE(first->isDisposed());
  EXPECT_EQ(scene->bgLayer()->x(), -800);
  EXPECT_EQ(scene->unitLayer()->x(), -800);
  EXPECT_EQ(scene->particalBottomLayer()->x(), -800);
}

TEST_F(CommonSceneTest, AFightWhoseGroundTheSheetsLackStillStartsAndScrollsToEachWave) {
  director->fight(1, 404, 102);  // nor has this level rows for its waves
  build();
  EXPECT_THAT(sceneEvents.take(), ElementsAre("scene_Complete"));
  // Without a sheet row the layer itself is null, not merely empty, so users of bgLayer() have to
  // check it.
  EXPECT_FALSE(scene->bgLayer());

  director->nextWave();
  advance(0.6);
  EXPECT_THAT(sceneEvents.take(), ElementsAre("scene_Complete"));
  advance(4);
  // With no MapOff to read, the step is still one view of 800. The 4.6 s waited cover the delay of
  // about 0.5 s and the 4 s of scrolling.
  EXPECT_EQ(scene->unitLayer()->x(), -800);
  EXPECT_EQ(scene->textLayer()->x(), -800);
}

TEST_F(CommonSceneTest, EnteringUnitsGetTheirSpritesAndShadowsAndLeaveWithThem) {
  director->fight(1, 5, 101);
  build();
  const auto knight = unitOf(3);
  director->enterScene(knight);
  const auto totem = unitOf(4);
  // Set before entering, since the sprite's class is chosen then: RoleType 1 gives a TTSceneUnit.
  totem->RoleType = 1;
  director->enterScene(totem);

  const auto sprite = scene->findUnit(knight);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->unitData(), knight);
  EXPECT_EQ(sprite->scene(), scene);
  EXPECT_EQ(knight->juggler(), clock->juggler());
  EXPECT_TRUE(refCast<TTSceneUnit>(scene->findUnit(totem)));
  EXPECT_EQ(scene->shadowLayer()->numChildren(), 2);
  const auto shadow = sprite->shadow();
  EXPECT_EQ(shadow->pivotX(), 70);
  EXPECT_EQ(shadow->pivotY(), 20);
  EXPECT_EQ(scene->textLayer()->numChildren(), 0);  // no names in a fight
  // The id is the knight's but the object is new, so findUnit goes by object.
  EXPECT_FALSE(scene->findUnit(unitOf(3)));

  // Removal goes by id, and takes the sprite and its shadow while the totem keeps both of its own.
  director->handle_EntityDeleteUnit(3);
  EXPECT_FALSE(scene->findUnit(knight));
  EXPECT_TRUE(sprite->isDisposed());
  EXPECT_EQ(scene->unitLayer()->numChildren(), 1);
  EXPECT_EQ(scene->shadowLayer()->numChildren(), 1);
  // No unit has this id; the call only has to return quietly.
  scene->leaveScene(77);
}

TEST_F(CommonSceneTest, InTheHallNpcsShareOneIdAndOnlyAvatarsBearNames) {
  CommonScene::hallUIFactory = &makeOverlay;
  director->handle_SceneInfoCity(2000);  // without a hall scene, only the director's side
  scene = screen->add<Scene>(9);
  scene->showNames();
  scene->init(director);
  content.settle();
  ASSERT_TRUE(scene->hallUI());
  EXPECT_EQ(scene->uiLayer()->childAt(0), scene->hallUI());
  EXPECT_EQ(scene->hallUI()->viewWidth(), 800);

  const auto row = SheetNPCData::findByPK(7);
  const auto elder = unitOf(0, row->Shape);
  const auto hermit = unitOf(0, row->Shape);
  // Both NPCs have entityId 0, so a table keyed by id would lose one of them.
  scene->addUnit(elder, row);
  scene->addUnit(hermit, row);
  const auto avatar = unitOf(2);
  avatar->isLead = false;
  scene->addUnit(avatar);
  content.settle();

  EXPECT_TRUE(scene->findUnit(elder));
  EXPECT_TRUE(scene->findUnit(hermit));
  EXPECT_NE(scene->findUnit(elder), scene->findUnit(hermit));
  // Three units stand in the hall but there is one shadow and one label: the NPCs get neither.
  EXPECT_EQ(scene->shadowLayer()->numChildren(), 1);
  ASSERT_EQ(scene->textLayer()->numChildren(), 1);
  const auto title = refCast<StaticLabel>(scene->textLayer()->childAt(0));
  // The pivot lies 100 down and halfway across, so the label hangs centred above the point it is
  // placed at.
  EXPECT_EQ(title->pivotY(), 100);
  EXPECT_EQ(title->pivotX(), title->width() / 2);
  EXPECT_EQ(scene->findUnit(avatar)->unitTitle(), title);
  // A sprite in the hall is given no scene, unlike the knight's in the fight.
  EXPECT_FALSE(scene->findUnit(avatar)->scene());
}

TEST_F(CommonSceneTest, TheAvatarEntersAtTheEntryPointAndFollowsTheMount) {
  director->fight(1, 5, 101);
  build();
  player()->MountLevel = 99;
  const auto avatar = scene->addPlayerRole();
  // The avatar is entered in the director's list as well as in the scene.
  EXPECT_EQ(director->unitList().at(100010), avatar);
  EXPECT_EQ(avatar->moveMgr()->position(), (Point{40, 60}));
  EXPECT_TRUE(avatar->isLead);
  EXPECT_EQ(avatar->name, player()->playerName());
  EXPECT_EQ(avatar->roleLevel, 10);
  EXPECT_EQ(avatar->combatCamp, 1);
  EXPECT_EQ(avatar->mountLevel(), 0);  // no such mount: on foot
  EXPECT_EQ(avatar->speed(), 1800);
  EXPECT_TRUE(scene->findUnit(avatar));

  player()->MountLevel = 3;
  // The record is written before the event goes out, so the listener reads the new level. Mount 3
  // adds 500 to the 1800 on foot.
  data()->dispatch(GameEvent::DATA_MOUNTLEVEL);
  EXPECT_EQ(avatar->mountLevel(), 3);
  EXPECT_EQ(avatar->speed(), 2300);
  player()->DesignationId = 4;
  data()->dispatch(GameEvent::DATA_DESIGNATIONID);
  EXPECT_EQ(avatar->designationId(), 4);

  // Static, so it needs no scene: the position comes from the caller and the mount from the
  // player's record, hence 2300 again.
  const auto placed = CommonScene::getUnitData({5, 6});
  EXPECT_EQ(placed->pos, (Point{5, 6}));
  EXPECT_EQ(placed->speed(), 2300);
}

TEST_F(CommonSceneTest, TheWalkMarkerPlaysOnceWhereverItIsTapped) {
  director->fight(1, 5, 101);
  build();
  scene->arrows({300, 40});
  content.settle();
  ASSERT_EQ(scene->auxUILayer()->numChildren(), 1);
  const auto marker = refCast<MovieClip>(scene->auxUILayer()->childAt(0));
  EXPECT_EQ(marker->position(), (Point{300, 40}));
  EXPECT_TRUE(marker->visible());
  EXPECT_THAT(sceneEvents.take(), ElementsAre("scene_Complete", "scene_Unit_Move"));

  advance(0.4);
  // The second tap moves the same clip and restarts it. Without the restart it would be 0.9 s in
  // at the next check and already hidden, as it is 0.9 s after this tap.
  scene->arrows({500, 60});
  EXPECT_EQ(marker->position(), (Point{500, 60}));
  EXPECT_EQ(marker->currentFrameIndex(), 0);
  advance(0.5);
  EXPECT_TRUE(marker->visible());
  advance(0.4);
  EXPECT_FALSE(marker->visible());
  EXPECT_EQ(scene->auxUILayer()->numChildren(), 1);
}

TEST_F(CommonSceneTest, DisposingLetsGoOfTheDirectorTheOverlayAndTheBots) {
  CommonScene::hallUIFactory = &makeOverlay;
  director->handle_SceneInfoCity(2000);
  build(9);
  const auto overlay = scene->hallUI();
  const auto bots = make<Object>();
  scene->setBots(bots);
  scene->dispose();
  EXPECT_TRUE(overlay->isDisposed());
  EXPECT_TRUE(bots->isDisposed());
  // The director outlives the scene, so a listener left on it would call into a disposed one; the
  // unit entered below has to go unanswered.
  EXPECT_FALSE(director->hasListener(GameEvent::ENTER_SCENE));
  director->enterScene(unitOf(3));
}

}  // namespace
}  // namespace pelor::test
