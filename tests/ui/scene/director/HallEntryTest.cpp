#include <gmock/gmock.h>

#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetNPCData.h"
#include "tests/support/ui/TestUi.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/IHallScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;

/// A hall whose town is always cached: the avatar enters while a city loads.
class CachedHall : public CommonScene, public IHallScene {
 public:
  CachedHall() : CommonScene(9) {}

  void setHallsceneId(int city) override {
    cities.push_back(city);
    if (unitLayer()) loadBG();
  }
  void enableBot() override { ++botStarts; }
  void playerMoveToNPC(int npcId, Arrival arrived) override {
    walks.push_back(npcId);
    arrival = std::move(arrived);
  }

  std::vector<int> cities;
  std::vector<int> walks;
  Arrival arrival;
  int botStarts = 0;

 protected:
  void addJuggler() override { juggler_ = make<Juggler>(); }
  void loadBG() override {
    leaveScene(kPlayerEntityId);
    addPlayerRole();
  }
  Ref<SceneUnit> createUnitSprite(const Ref<UnitData>& ud, Row<SheetNPCData> npc) override {
    ud->shape = 2007;  // a townsperson's figure, for want of the hall's own sprites
    return CommonScene::createUnitSprite(ud, npc);
  }
};

/// A director that a test can put into a fight's kind, as a fight's set-up does.
class KindedDirector : public SceneManager {
 public:
  using SceneManager::sceneType_;
};

Ref<CommonScene> makeHall() {
  return make<CachedHall>();
}

class HallEntry : public testing::Test, public TestUi {
 protected:
  HallEntry() {
    enter();
    SceneManager::hallSceneFactory = &makeHall;
    Global::sceneMgr.set(director);
  }

  ~HallEntry() override {
    if (const auto scene = director->combatScene()) scene->dispose();
    SceneManager::hallSceneFactory = nullptr;
    Global::sceneMgr.clear();
  }

  Ref<CachedHall> hall() const { return refCast<CachedHall>(director->combatScene()); }

  Ref<KindedDirector> director = make<KindedDirector>();
  EventLog halls{director, {GameEvent::ENTER_HALL}};
};

TEST_F(HallEntry, TheAvatarOfACachedCityStaysInTheUnitMap) {
  director->handle_SceneInfoCity(2000);
  ASSERT_TRUE(hall());
  EXPECT_EQ(director->hallScene(), hall());
  EXPECT_THAT(hall()->cities, ElementsAre(2000));
  EXPECT_TRUE(director->unitList().contains(CommonScene::kPlayerEntityId));
  EXPECT_EQ(director->sceneType(), 9);
  EXPECT_EQ(director->sceneId(), 2000);
  EXPECT_TRUE(director->isSound);

  const auto first = hall();
  director->handle_SceneInfoCity(2001);
  EXPECT_EQ(hall(), first);
  EXPECT_THAT(hall()->cities, ElementsAre(2000, 2001));
  ASSERT_TRUE(director->unitList().contains(CommonScene::kPlayerEntityId));
  EXPECT_EQ(director->unitList().at(CommonScene::kPlayerEntityId), hall()->playerRole());
  EXPECT_EQ(hall()->botStarts, 2);
  EXPECT_THAT(halls.take(), ElementsAre("enter_Hall", "enter_Hall"));

  director->handle_SceneInfoCity();  // the city entered last
  EXPECT_THAT(hall()->cities, ElementsAre(2000, 2001, 2001));
}

TEST_F(HallEntry, AFightForgetsTheHallAndTheNextEntryBuildsANewOne) {
  director->handle_SceneInfoCity(2001);
  const auto first = hall();
  director->removSceneCity();
  EXPECT_FALSE(director->hallScene());
  EXPECT_FALSE(director->isSound);
  first->dispose();

  director->handle_SceneInfoCity();
  ASSERT_TRUE(hall());
  EXPECT_NE(hall(), first);
  EXPECT_THAT(hall()->cities, ElementsAre(2001));
  EXPECT_TRUE(director->isSound);
}

// A fight set up from the hall disposes the hall before its battle scene exists; when the set-up
// fails there, the way back must build a new hall rather than enter the disposed one.
TEST_F(HallEntry, AFightThatDisposedTheHallLeavesForANewOne) {
  director->handle_SceneInfoCity(2001);
  const auto first = hall();
  director->sceneType_ = Enums::SceneType_Canyon;
  director->cleanup();
  EXPECT_TRUE(first->isDisposed());
  EXPECT_FALSE(director->hallScene());

  director->handle_SceneInfoCity();
  ASSERT_TRUE(hall());
  EXPECT_NE(hall(), first);
  EXPECT_EQ(director->hallScene(), hall());
  EXPECT_THAT(hall()->cities, ElementsAre(2001));
}

// A walk to an NPC of the other city goes through this city's portal and on from the other's,
// so that the quest button's tap from Lanternport ends at the elder.
TEST_F(HallEntry, AWalkToAnNpcOfTheOtherCityGoesThroughThePortalAndOn) {
  const auto arrive = [&](Row<SheetNPCData> npc) {
    const auto arrived = hall()->arrival;  // the arrival may start the next walk
    arrived(npc);
  };
  director->MoveToNpc(7);  // no hall yet
  director->handle_SceneInfoCity(2000);
  director->MoveToNpc(7);
  director->MoveToNpc(17);
  director->MoveToNpc(12345);
  EXPECT_THAT(hall()->walks, ElementsAre(7, 6));

  arrive(SheetNPCData::findByPK(6));
  EXPECT_EQ(director->hallSceneId(), 2001);
  EXPECT_THAT(hall()->walks, ElementsAre(7, 6, 17));
  director->MoveToNpc(7);
  EXPECT_THAT(hall()->walks, ElementsAre(7, 6, 17, 16));
  arrive({});  // replaced by another walk: nothing, and no walk on
  EXPECT_EQ(director->hallSceneId(), 2001);
  EXPECT_THAT(hall()->walks, ElementsAre(7, 6, 17, 16));
}

TEST_F(HallEntry, WithoutAHallThereIsNoHallScene) {
  SceneManager::hallSceneFactory = nullptr;
  director->handle_SceneInfoCity(2000);
  EXPECT_FALSE(director->combatScene());
  EXPECT_THAT(halls.take(), ElementsAre("enter_Hall"));
}

TEST(SceneKinds, TheChallengesReturnToTheirWindow) {
  std::vector<int> challenges;
  for (int kind = 0; kind <= 100; ++kind) {
    if (SceneManager::isChallengeSceneType(kind)) challenges.push_back(kind);
  }
  EXPECT_THAT(challenges, ElementsAre(3, 4, 5, 6, 7, 11, 12, 13));
}

}  // namespace
}  // namespace pelor::test
