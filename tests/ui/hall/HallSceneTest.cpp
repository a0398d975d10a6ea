/*
 * Plays the town scene on a simulated clock and checks where the avatar walks, which NPC a tap
 * finds, how an open window freezes the town into a still picture, and what survives a change of
 * city. The tests act through taps, walk requests and the director, let time pass, and then read
 * positions, arrival notes and dispatched events. Art arrives asynchronously and in stages, so the
 * time between a call and its check is part of what is tested: right after a change of city there
 * is no avatar yet.
 */
#include <cmath>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "assets/storage/provider/IResStorageProvider.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/records/CityPlayerDB.h"
#include "tests/support/display/Pictures.h"
#include "tests/support/model/EventLog.h"
#include "tests/ui/hall/HallFixture.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/hall/bots/PlatesInSight.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::hall {
namespace {

using test::EventLog;
using test::findAll;
using test::isColor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Differs from the sheet's entry point of 640, 262, so an avatar found here was placed by the
// position the director remembered.
constexpr Point kStart{300, 250};

class HallSceneTest : public testing::Test, public HallFixture {
 protected:
  HallSceneTest() {
    // The position has to be set before the hall is entered, because the avatar is placed while
    // the scene is being built.
    director()->setHallPlayerPos(kStart);
    enterHall();
  }

  /// An arrival callback that notes the NPC it was handed, or 0 for an empty row.
  IHallScene::Arrival noteArrival() {
    // The 0 makes two endings distinguishable: a walk replaced by another reports an empty row,
    // while one dropped by a window reports nothing and leaves the list empty.
    return {owner, [this](Row<SheetNPCData> npc) { arrivals.push_back(npc ? npc->ID : 0); }};
  }

  std::vector<int> npcIds() const {
    std::vector<int> ids;
    for (const auto& each : npcs()) ids.push_back(each->npcData()->ID);
    return ids;
  }

  Ref<Object> owner = make<Object>();
  std::vector<int> arrivals;
};

TEST_F(HallSceneTest, TheFirstStageBringsTheAvatarTheNpcsAndTheLayers) {
  ASSERT_TRUE(avatar());
  EXPECT_EQ(avatarAt(), kStart);
  EXPECT_EQ(avatar()->entityId, 100010);
  // Rows 16 and 17 are in the sheet too, but belong to city 2001 and must not appear here.
  EXPECT_THAT(npcIds(), UnorderedElementsAre(6, 7, 9, 13, 23, 11));
  for (const auto& each : npcs()) {
    EXPECT_EQ(each->unitData()->entityId, 0);
    EXPECT_FALSE(each->shadow());
    EXPECT_FALSE(each->unitTitle());
  }
  EXPECT_TRUE(avatarSprite()->unitTitle());
  EXPECT_TRUE(avatarSprite()->shadow());

  const auto scene = hall();
  EXPECT_EQ(scene->bgLayer()->numChildren(), 3);
  EXPECT_EQ(scene->frontLayer()->numChildren(), 3);
  EXPECT_NEAR(scene->bgLayer()->width(), HallScene::kBackgroundWidth, 1);
  // A higher child index is drawn later: the background lies at the bottom, the front layer
  // directly over the names, and the interface on top.
  EXPECT_EQ(scene->childIndex(scene->bgLayer()), 0);
  EXPECT_EQ(scene->childIndex(scene->frontLayer()), scene->childIndex(scene->textLayer()) + 1);
  EXPECT_EQ(scene->childIndex(scene->uiLayer()), scene->numChildren() - 1);

  // The second stage replaces the clips in place.
  advance(0.5);
  // Still three: clips that were added rather than replaced would raise the count.
  EXPECT_EQ(scene->bgLayer()->numChildren(), 3);
  EXPECT_EQ(scene->bgLayer()->childAt(0)->blendMode(), BlendMode::None);
  EXPECT_EQ(avatarAt(), kStart);
}

TEST_F(HallSceneTest, ATapBehindTheWallWalksToJustBelowTheCrossingNearestTheAvatar) {
  EventLog moves(director(), {GameEvent::SCENE_UNIT_MOVE});
  const Point tap{620, 150};
  // The expected crossing comes from the scene's own walls, so the test keeps to the rule and not
  // to a fixed point.
  const Point crossing = *hall()->walls().findNearestIntersectionPoint(kStart, tap);
  tapGround(tap);
  EXPECT_THAT(moves.take(), ElementsAre("scene_Unit_Move"));
  walk();
  EXPECT_NEAR(avatarAt().x, crossing.x, 1);
  // y grows downward, so one unit more puts the avatar on the town's side of the wall and not on
  // its line.
  EXPECT_NEAR(avatarAt().y, crossing.y + 1, 1);
  EXPECT_GT(avatarAt().y, 200);
}

TEST_F(HallSceneTest, NpcsAreTappedWithinTheirBoxesAndSceneryIsGround) {
  struct Case {
    Point tap;
    int npc;
  };
  // The cases probe both sides of the box edges. NPC 7 stands at 700, 260: 69 to the side, 19
  // below and 179 above still hit, while 70, 20 and 180 miss. For the wide NPC 13 the limits are
  // 160 to the side and 280 above.
  const std::vector<Case> cases = {
      {{700 + 69, 260 + 19}, 7},
      {{700 - 69, 260 - 179}, 7},
      {{700 + 69, 260 + 20}, 0},
      {{700 - 70, 260}, 0},
      {{700, 260 - 180}, 0},
      // The wide one.
      {{250 - 159, 290 - 279}, 13},
      {{250 + 160, 290}, 0},
      {{250, 290 - 280}, 0},
      // Scenery is ground.
      {{550, 285}, 0},
      // The harbour gate's sign stands right of the gate, and is tapped where it is drawn, along
      // its whole board, before the map's box behind it.
      {{170 + 139, 196 - 16}, 6},
      {{170 + 139 - 48, 196 - 10}, 6},
      {{170 + 139 + 48, 196 - 6}, 6},
      {{170, 196 - 60}, 6},
  };
  for (const Case& each : cases) {
    const auto npc = hall()->npcAt(each.tap);
    EXPECT_EQ(npc ? npc->ID : 0, each.npc) << each.tap.x << "," << each.tap.y;
  }

  // The table asks npcAt directly; from here the same rule goes through the real hit test and the
  // director's event.
  EventLog clicks(director(), {GameEvent::NPC_CLICK});
  tapGround({700 + 60, 260 + 10});
  EXPECT_THAT(clicks.take(), ElementsAre("npc_click 7"));
  tapGround({550, 285});
  EXPECT_THAT(clicks.take(), IsEmpty());
  walk();
  EXPECT_NEAR(avatarAt().x, 550, 1e-6);
  // A walk to open ground ends one unit below the tap, so 285 becomes 286.
  EXPECT_NEAR(avatarAt().y, 286, 1e-6);
}

TEST_F(HallSceneTest, ADragAcrossTheTownIsNoTapThoughAFingerThatBarelyStrayedIs) {
  EventLog clicks(director(), {GameEvent::NPC_CLICK});
  const auto dragTo = [this](Point from, Point to) {
    const auto layer = hall()->unitLayer();
    stage.drag(layer->localToGlobal(from), layer->localToGlobal(to));
  };
  // Ending on NPC 7 from far off, and across the ground along either way.
  dragTo({300, 300}, {700 + 60, 260 + 10});
  // Thirty units sideways and, in the next line, twenty units down are each enough to make a drag,
  // so neither axis may be ignored.
  dragTo({700 + 60 - 30, 260 + 10}, {700 + 60, 260 + 10});
  dragTo({500, 300 - 20}, {500, 300});
  // A walk started by mistake would have carried the avatar away from its start within this
  // second.
  advance(1);
  EXPECT_THAT(clicks.take(), IsEmpty());
  EXPECT_EQ(avatarAt(), kStart);
  EXPECT_EQ(avatar()->moveMgr()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);

  // A stray of 10 by 5 is about 11 units and still a tap, while the drag of 20 above is not; the
  // limit has to lie between them.
  dragTo({700 + 60 - 10, 260 + 10 - 5}, {700 + 60, 260 + 10});
  EXPECT_THAT(clicks.take(), ElementsAre("npc_click 7"));
}

TEST_F(HallSceneTest, AWalkToAnNpcGoesRoundTheWallAndArrivesOnce) {
  hall()->playerMoveToNPC(9, noteArrival());
  // The route first passes the detour point at 380, 210. That leg is already under way and so no
  // longer listed. The last point is the NPC's own place with 15 added to y: 165 becomes 180.
  EXPECT_THAT(hall()->movePosList(), ElementsAre(Point{800, 210}, Point{800, 180}));
  walk();
  EXPECT_EQ(avatarAt(), (Point{800, 180}));
  EXPECT_THAT(arrivals, ElementsAre(9));
  advance(1);
  EXPECT_THAT(arrivals, ElementsAre(9));
}

TEST_F(HallSceneTest, TheGroundReplacesAWalkToAnNpc) {
  hall()->playerMoveToNPC(7, noteArrival());
  advance(0.3);
  tapGround({500, 300});
  // The tap ends the pending walk at once, and its callback hears of it through an empty row,
  // noted as 0.
  EXPECT_THAT(arrivals, ElementsAre(0));
  EXPECT_THAT(hall()->movePosList(), IsEmpty());
  walk();
  EXPECT_NEAR(avatarAt().x, 500, 1e-6);
  EXPECT_NEAR(avatarAt().y, 301, 1e-6);
  EXPECT_THAT(arrivals, ElementsAre(0));
}

// Every townsperson is drawn behind the avatar: a tap on the ground just before a plate or a
// gate's sign, as left of the market gate in Lanternport, stops the rider with the letters behind
// it, where the player tapped.
TEST_F(HallSceneTest, AWalkToTheGroundEndsAtTheTapAndAPlateBehindTheAvatarStaysTapped) {
  // The plate or sign still takes the tap through the figure, which takes none.
  struct Case {
    Point tap;
    int mount;
    Point behind;
    int npc;
  };
  director()->handle_SceneInfoCity(2001);
  advance(0.1);
  const auto sight = PlatesInSight::of(2001);
  for (const Case& each :
       {Case{{600, 272}, 5, {600, 250 - 150}, 17}, Case{{170, 230}, 0, {170, 196 - 10}, 16},
        Case{{170, 230}, 5, {170, 196 - 10}, 16}}) {
    SCOPED_TRACE(std::to_string(each.tap.x) + " riding " + std::to_string(each.mount));
    avatar()->setMountLevel(each.mount);
    // Each case starts again from the entry, so the avatar has to walk and cannot already be
    // standing on its target.
    avatar()->moveMgr()->setPosition(kOtherEntry);
    advance(0.1);
    const double height = MovearoundController::figureHeight(*avatar());
    // Guards the test itself: if the figure did not cover a plate at the spot where the walk ends,
    // one below the tap, the case would prove nothing.
    ASSERT_TRUE(
        sight.covers({each.tap.x, each.tap.y + 1}, height, HallSceneUnit::isMounted(each.mount)));
    tapGround(each.tap);
    walk();
    EXPECT_NEAR(avatarAt().x, each.tap.x, 1e-6);
    EXPECT_NEAR(avatarAt().y, each.tap.y + 1, 1e-6);
    // The avatar now stands in front of the plate, yet the lookup must still find the NPC behind
    // it.
    const auto npc = hall()->npcAt(each.behind);
    EXPECT_EQ(npc ? npc->ID : 0, each.npc);
  }
}

TEST_F(HallSceneTest, StandingOnTheTargetArrivesOnTheNextFrameWithoutAWalk) {
  // This is exactly where a walk to NPC 7 ends, 260 + 15, so there is no distance left to go.
  avatar()->moveMgr()->setPosition({700, 275});
  hall()->playerMoveToNPC(7, noteArrival());
  // The callback must not run inside the call that registers it; the caller gets to finish first.
  EXPECT_THAT(arrivals, IsEmpty());
  EXPECT_EQ(avatar()->moveMgr()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
  stage.advanceFrames();
  EXPECT_THAT(arrivals, ElementsAre(7));
}

TEST_F(HallSceneTest, StandingOnTheFirstDetourPointGoesOnToTheNext) {
  // The first leg of the route now has no length. It must be passed over without being taken for
  // the arrival.
  avatar()->moveMgr()->setPosition({380, 210});
  hall()->playerMoveToNPC(9, noteArrival());
  stage.advanceFrames(2);
  EXPECT_THAT(arrivals, IsEmpty());
  // walk() returns at the first stop it sees, so it is called more than once to cover the
  // remaining legs; a call too many just lets 0.1 seconds pass.
  for (int leg = 0; leg < 3; ++leg) walk();
  advance(0.05);
  EXPECT_EQ(avatarAt(), (Point{800, 180}));
  EXPECT_THAT(arrivals, ElementsAre(9));
}

TEST_F(HallSceneTest, ARouteThatStopsShortArrivesThereAndAnEmptyOneLeavesTheWalkAsItWas) {
  std::vector<int> args;
  // The callback notes the argument given with the walk, so the list tells which of the two
  // requests arrived.
  const Callback<void(const Value&)> note{
      owner, [&args](const Value& arg) { args.push_back(arg.tryAs<int>().value_or(0)); }};
  // Behind the wall, beyond the last detour point's free leg.
  hall()->playerMovePoint({1500, 100}, avatarAt(), note, 1);
  // No detour point lies on the way: nothing changes.
  hall()->playerMovePoint({1000, 100}, {1000, 300}, note, 2);
  // The first walk goes by 380, 800 and 1200 and ends at the last of them, since no free leg leads
  // on to 1500, 100. The second request finds an empty route, so it neither replaces the first
  // walk nor ever calls back with 2.
  for (int leg = 0; leg < 3; ++leg) walk();
  advance(0.05);
  EXPECT_EQ(avatarAt(), (Point{1200, 210}));
  EXPECT_THAT(args, ElementsAre(1));
}

TEST_F(HallSceneTest, AWalkBeforeTheAvatarExistsIsRetriedUntilItDoes) {
  director()->handle_SceneInfoCity(2001);
  // The new city's packs need time to arrive, so right after the switch there is no avatar to
  // send.
  EXPECT_FALSE(avatar());
  hall()->playerMoveToNPC(17, noteArrival());
  advance(0.1);
  ASSERT_TRUE(avatar());
  for (int leg = 0; leg < 2; ++leg) walk();
  advance(0.05);
  EXPECT_THAT(arrivals, ElementsAre(17));
  // The held walk ends at the usual place before the NPC: 250 + 15 = 265.
  EXPECT_EQ(avatarAt(), (Point{600, 265}));
}

TEST_F(HallSceneTest, AWindowFreezesTheSceneIntoOnePictureAndDropsTheWalk) {
  const auto scene = hall();
  answerCityPlayers({cityPlayer(EntityId{5}), cityPlayer(EntityId{6})});
  const auto controller = scene->bots()->controller();
  scene->playerMoveToNPC(9, noteArrival());
  advance(0.2);

  scene->stop();
  // A second stop must not take a second picture, and the single start below has to undo both.
  scene->stop();
  EXPECT_TRUE(scene->isFrozen());
  EXPECT_FALSE(scene->unitLayer()->visible());
  EXPECT_FALSE(scene->bgLayer()->visible());
  // The picture stands in for the ground and the units; the front layer and the interface stay
  // live.
  EXPECT_TRUE(scene->frontLayer()->visible());
  EXPECT_TRUE(scene->uiLayer()->visible());
  EXPECT_EQ(findAll<Image>(scene->uiLayer()).size(), 1U);
  EXPECT_FALSE(controller->isOnJuggler());
  const Point stopped = avatarAt();
  advance(5);
  EXPECT_EQ(avatarAt(), stopped);
  EXPECT_THAT(arrivals, IsEmpty());

  scene->start();
  EXPECT_FALSE(scene->isFrozen());
  EXPECT_TRUE(scene->unitLayer()->visible());
  EXPECT_TRUE(scene->bgLayer()->visible());
  EXPECT_THAT(findAll<Image>(scene->uiLayer()), IsEmpty());
  EXPECT_TRUE(controller->isOnJuggler());
  // Starting again must not take up the dropped walk, however long the scene then runs.
  advance(30);
  EXPECT_THAT(arrivals, IsEmpty());
}

/// The town, built and frozen at once behind a window, as after a fight.
class FrozenAtOnceTest : public testing::Test, public HallFixture {};

TEST_F(FrozenAtOnceTest, ATownFrozenBeforeItsGroundIsInBecomesItsStillOnceTheGroundArrives) {
  // enterHall is avoided here because it lets 0.1 seconds pass; the freeze has to come before any
  // art does.
  director()->handle_SceneInfoCity(2000);
  const auto scene = hall();
  screen->addChild(scene);
  scene->stop();
  // The scene counts as frozen at once, but there is nothing to take a picture of yet, so its
  // layers stay visible until the ground arrives.
  EXPECT_TRUE(scene->isFrozen());
  EXPECT_THAT(findAll<Image>(scene->uiLayer()), IsEmpty());
  EXPECT_TRUE(scene->unitLayer()->visible());

  advance(1);
  ASSERT_TRUE(scene->bgLayer());
  EXPECT_EQ(scene->bgLayer()->numChildren(), 3);
  EXPECT_EQ(findAll<Image>(scene->uiLayer()).size(), 1U);
  EXPECT_FALSE(scene->bgLayer()->visible());
  EXPECT_FALSE(scene->unitLayer()->visible());

  scene->start();
  EXPECT_FALSE(scene->isFrozen());
  EXPECT_TRUE(scene->bgLayer()->visible());
  EXPECT_THAT(findAll<Image>(scene->uiLayer()), IsEmpty());
}

// Far along the town, its farther layers stand well away from where they are made, as their
// parallax puts them: the still, taken in the frame in which the ground arrives, shows the town as
// it is drawn live, where it showed those layers unplaced and its top right black.
TEST_F(FrozenAtOnceTest, ATownFrozenFarAlongItShowsItsLayersInPlaceInItsStill) {
  // Must precede the entry, as the view follows the place where the avatar is put.
  director()->setHallPlayerPos(Point{2250, 262});
  director()->handle_SceneInfoCity(2000);
  const auto scene = hall();
  screen->addChild(scene);
  scene->stop();
  // Small steps end the wait close to the frame in which the still is taken. The cap of 100 steps,
  // two seconds in all, keeps a missing still from looping forever; the assertion below then
  // reports it.
  for (int frame = 0; frame < 100 && findAll<Image>(scene->uiLayer()).empty(); ++frame) {
    advance(0.02);
  }
  ASSERT_EQ(findAll<Image>(scene->uiLayer()).size(), 1U);
  const std::vector<Point> corners = {{796, 3}, {600, 3}, {796, 120}};
  std::vector<Rgba> still;
  // The still's pixels are read while it covers the town; the same points are read again after
  // start() has removed it.
  for (const Point at : corners) still.push_back(stage.pixelAt(at.x, at.y));

  scene->start();
  advance(0.05);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Rgba live = stage.pixelAt(corners[i].x, corners[i].y);
    // The three channels are packed into one number, so 0x10, 0x20 and 0x30 become 0x102030.
    EXPECT_THAT(still[i], isColor((live.red << 16) | (live.green << 8) | live.blue, 24))
        << corners[i].x << ", " << corners[i].y;
  }
}

/// The figures' packs are kept back until they are let through.
class HeldFigures : public IResStorageProvider {
 public:
  explicit HeldFigures(Ref<IResStorageProvider> inner) : inner_(std::move(inner)) {}

  void release() {
    // Cleared before the replay, so that a request made from within one of the callbacks goes
    // straight through and is not held again.
    held_ = false;
    // The list is emptied before the loop runs, so each held request is passed on once, in the
    // order it came.
    for (auto& [path, callback, type] : std::exchange(waiting_, {})) {
      inner_->asyncGetResData(path, std::move(callback), type);
    }
  }

  std::optional<std::string> convertPath(const std::string& name, RawResType type) override {
    return inner_->convertPath(name, type);
  }
  void asyncGetResData(const std::string& path, DataCallback callback, RawResType type) override {
    // Paths outside role/ are not delayed, which lets the ground arrive while the figures are
    // still missing.
    if (held_ && path.starts_with("role/")) {
      waiting_.emplace_back(path, std::move(callback), type);
    } else {
      inner_->asyncGetResData(path, std::move(callback), type);
    }
  }
  void registerAutoReloadTexture(const Ref<IAutoReloadTexture>& texture) override {
    inner_->registerAutoReloadTexture(texture);
  }
  bool supportsIndex() const override { return inner_->supportsIndex(); }
  bool resExists(const std::string& name) const override { return inner_->resExists(name); }

 private:
  Ref<IResStorageProvider> inner_;
  bool held_ = true;
  std::vector<std::tuple<std::string, DataCallback, RawResType>> waiting_;
};

/// As the avatar, whose pack comes after the ground of a town built behind a window: a still taken
/// before it stood over the town without the avatar, its name over nothing.
class FiguresOnTheirWayTest : public FrozenAtOnceTest {
 protected:
  FiguresOnTheirWayTest() {
    // The member has already wrapped the provider that was in place, since members are initialised
    // before this body runs. From here on, loads go through the wrapper.
    Res::init(figures);
    director()->handle_SceneInfoCity(2000);
    screen->addChild(hall());
    hall()->stop();
    // The ground is in.
    advance(1);
  }

  bool hasStill() const { return !findAll<Image>(hall()->uiLayer()).empty(); }

  Ref<HeldFigures> figures = make<HeldFigures>(Res::getStorageProvider());
};

TEST_F(FiguresOnTheirWayTest, TheStillWaitsForTheirArt) {
  // Both preconditions matter: with the ground in and the avatar still loading, a missing still
  // can be blamed on the figures alone.
  ASSERT_TRUE(hall()->bgLayer());
  ASSERT_TRUE(avatarSprite()->isLoading());
  EXPECT_FALSE(hasStill());
  EXPECT_TRUE(hall()->unitLayer()->visible());

  figures->release();
  advance(0.1);
  EXPECT_FALSE(avatarSprite()->isLoading());
  EXPECT_TRUE(hasStill());
  EXPECT_FALSE(hall()->unitLayer()->visible());
}

TEST_F(FiguresOnTheirWayTest, TheStillIsTakenWithoutArtThatNeverComes) {
  // The constructor has already let one second pass, so there is no still after 2.8 seconds and
  // there is one after 3.2: the wait for art has a limit between the two.
  advance(1.8);
  EXPECT_FALSE(hasStill());
  advance(0.4);
  EXPECT_TRUE(hasStill());
  EXPECT_FALSE(hall()->unitLayer()->visible());
  // The art has still not come, so it was the time limit and not a late arrival that released the
  // still.
  EXPECT_TRUE(avatarSprite()->isLoading());
}

TEST_F(HallSceneTest, ACitySwitchRebuildsTheUnitsAndTheWayBackEndsAtThePortal) {
  answerCityPlayers({cityPlayer(EntityId{5})});
  director()->handle_SceneInfoCity(2001);
  advance(0.1);
  ASSERT_TRUE(avatar());
  EXPECT_EQ(avatarAt(), kOtherEntry);
  EXPECT_THAT(npcIds(), UnorderedElementsAre(16, 17));
  // No new player list is answered in this city, yet the listed player stands beside the avatar:
  // the scene carried him over.
  EXPECT_EQ(avatars().size(), 2U);
  EXPECT_EQ(director()->unitList().count(100010), 1U);

  // The portal of this city leads back, to just below the portal of the main one.
  hall()->playerMoveToNPC(16, {director().get(), &SceneManager::playerMoveToFunctionCB});
  // The loop stops as soon as the portal has changed the city, so no further walk is awaited in
  // the new one.
  for (int leg = 0; leg < 3 && hall()->hallsceneId() == 2001; ++leg) walk();
  advance(0.1);
  EXPECT_EQ(hall()->hallsceneId(), 2000);
  ASSERT_TRUE(avatar());
  // The return point is 30 below portal 6, which stands at 170, 196.
  EXPECT_EQ(avatarAt(), (Point{170, 226}));
  // The list must hold the newly built avatar under this id and not the one from the city just
  // left.
  EXPECT_EQ(director()->unitList().at(100010), avatar());
  EXPECT_THAT(npcIds(), UnorderedElementsAre(6, 7, 9, 13, 23, 11));
  // The figure's size follows its y, smaller towards the top of the town: at 226 the scale is 726
  // / 1000 = 0.726.
  EXPECT_EQ(avatarSprite()->scaleX(), (226 + 500) / 1000.0);
}

TEST_F(HallSceneTest, LoadsOfACityThatWasLeftAreDropped) {
  // No time passes between the two switches, so the loads for 2001 are still under way when the
  // scene is back in 2000.
  director()->handle_SceneInfoCity(2001);
  director()->handle_SceneInfoCity(2000);
  advance(0.5);
  EXPECT_EQ(hall()->hallsceneId(), 2000);
  EXPECT_THAT(npcIds(), UnorderedElementsAre(6, 7, 9, 13, 23, 11));
  // A late load that was not dropped would show here as a second avatar, or above as foreign NPCs.
  EXPECT_EQ(avatars().size(), 1U);
}

TEST_F(HallSceneTest, ASwitchBeforeTheFirstStageCameLoadsTheNewCity) {
  hall()->dispose();
  // With the old scene disposed and removed from the director, the next entry has to build a hall
  // from nothing.
  director()->removSceneCity();
  // The other city's packs have yet to arrive when the scene turns back to the main one.
  director()->handle_SceneInfoCity(2001);
  director()->handle_SceneInfoCity(2000);
  advance(0.5);
  ASSERT_TRUE(avatar());
  // The disposed hall left its avatar's position with the director, and the new one takes it up.
  EXPECT_EQ(avatarAt(), kStart);
  EXPECT_EQ(director()->unitList().at(100010), avatar());
  EXPECT_THAT(npcIds(), UnorderedElementsAre(6, 7, 9, 13, 23, 11));
  EXPECT_EQ(hall()->bgLayer()->numChildren(), 3);
}

TEST_F(HallSceneTest, AHallLeftBeforeItsAvatarCameKeepsTheLastPosition) {
  // The other city's packs have yet to arrive.
  hall()->dispose();
  director()->removSceneCity();
  // Set after the dispose, which stores a position of its own and would otherwise overwrite this
  // one.
  director()->setHallPlayerPos(Point{500, 280});
  director()->handle_SceneInfoCity(2001);
  const auto scene = hall();
  EXPECT_FALSE(avatar());
  // Freezing, starting and asking for a walk must all work while the scene has no units.
  scene->stop();
  scene->start();
  scene->playerMoveToNPC(17, noteArrival());
  scene->dispose();
  // Without an avatar there is no position to store, so the remembered one must stay as it was.
  EXPECT_EQ(director()->hallPlayerPos(), (Point{500, 280}));
  advance(1);
  EXPECT_THAT(arrivals, IsEmpty());
}

TEST_F(HallSceneTest, AWindowAlsoCancelsAWalkThatWaitsForTheAvatar) {
  director()->handle_SceneInfoCity(2001);
  hall()->playerMoveToNPC(17, noteArrival());
  // The walk is still held back for want of an avatar; the stop has to cancel it in that state
  // too, or it would begin once the avatar appears.
  hall()->stop();
  advance(1);
  ASSERT_TRUE(avatar());
  EXPECT_EQ(avatar()->moveMgr()->moveDirection(), MoveManager::MOVEDIRECTION_STOP);
  hall()->start();
  advance(5);
  EXPECT_THAT(arrivals, IsEmpty());
  EXPECT_EQ(avatarAt(), kOtherEntry);
}

TEST_F(HallSceneTest, LeavingTheHallKeepsWhereTheAvatarStood) {
  tapGround({500, 300});
  walk();
  // Read before the dispose, after which the avatar can no longer be relied on.
  const Point stood = avatarAt();
  hall()->dispose();
  EXPECT_EQ(director()->hallPlayerPos(), stood);
}

TEST_F(HallSceneTest, ALevelUpRelabelsTheAvatarInItsOwnColour) {
  // The reference keeps the old title object alive, so that its disposal can be checked after the
  // scene has replaced it.
  const auto old = avatarSprite()->unitTitle();
  server.push().UpdatedPlayerExp(11, 0);
  EXPECT_EQ(avatar()->roleLevel, 11);
  EXPECT_NE(avatarSprite()->unitTitle(), old);
  EXPECT_TRUE(old->isDisposed());
}

TEST_F(HallSceneTest, TheOwnLabelStaysAboveThoseOfThePlayersWhoCameLater) {
  answerCityPlayers({cityPlayer(EntityId{5}), cityPlayer(EntityId{6})});
  const auto& labels = hall()->textLayer();
  // Looks the title up anew on each call, so it stays right even if the label is replaced.
  const auto own = [&] { return labels->childIndex(avatarSprite()->unitTitle()); };
  ASSERT_GE(own(), 0);
  // The last child is drawn on top, so the own name is not covered by those that were added after
  // it.
  EXPECT_EQ(own(), labels->numChildren() - 1);
}

TEST_F(HallSceneTest, OtherPlayersCanBeHidden) {
  answerCityPlayers({cityPlayer(EntityId{5}), cityPlayer(EntityId{6})});
  HallScene::IsHiddenUnit = true;
  // Setting the flag alone does not touch the sprites on stage; the event makes the scene apply
  // it.
  director()->dispatch(GameEvent::HALLSCENE_HIDDEN);
  for (const auto& each : avatars()) {
    // The player's own figure is exempt from hiding.
    EXPECT_EQ(each->visible(), each->unitData()->isLead);
  }
  HallScene::IsHiddenUnit = false;
  director()->dispatch(GameEvent::HALLSCENE_HIDDEN);
  for (const auto& each : avatars()) EXPECT_TRUE(each->visible());
}

}  // namespace
}  // namespace pelor::ui::hall
