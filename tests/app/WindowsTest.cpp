#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/WindowWalk.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/hall/HallScene.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/recharge/VipHallButton.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::test {
namespace {

class Windows : public testing::Test, public Journey {};

// Every window that the application provides opens with what its screens hand it, shows, and goes
// with its close button, and so do the two pop-ups made outside the table. The first walk fills
// the caches and makes the managers that windows make on first use; a second walk must then
// leave as many objects and textures alive as the first did.
TEST_F(Windows, EachOneOpensShowsAndClosesWithoutLeavingAnythingBehind) {
  enterAsVeteran();
  const std::vector<int> ids = WindowWalk::openableWindows();
  ASSERT_THAT(ids, testing::Contains(WindowIds::WINDOW_CHAT));
  // The hall's VIP button is the application's too.
  EXPECT_THAT(findAll<ui::recharge::VipHallButton>(stage.get()), testing::SizeIs(1));

  WindowWalk walk(*this);
  const auto walkAll = [&] {
    for (const int id : ids) walk.openAndClose(id);
    walk.openAndCloseFormation();
    walk.openAndClosePlayerCard();
  };
  walkAll();
  const LiveCounts warm = walk.settledCounts();
  walkAll();
  const LiveCounts after = walk.settledCounts();
  EXPECT_TRUE(after.holdsNoMoreThan(warm)) << after << " after " << warm;
  // The guild's dungeons stop the server's pushes as they go, as often as they asked for them.
  const auto& visit = sandbox.game->visit();
  EXPECT_EQ(visit.heard<server::request::CancelUpdateGuildLevelInfos>(), 2);
  EXPECT_EQ(visit.heard<server::request::RequestGuildLevelInfor>(), 2);

  // The hooks that the client gave the toolkit and the hall go with it.
  disposeAndReset(client);
  EXPECT_FALSE(ui::hall::HallScrollUI::vipButtonFactory);
  EXPECT_FALSE(WindowManager::formationFactory);
  EXPECT_FALSE(WindowManager::playerCardFactory);
}

// The counts are taken with every figure of the town standing, also when the town is started again
// on the way: a window's answer that comes late, as under load, may close the window that it was
// for once it has gone, and the town's walkers set out on their strolls again, so that the wait
// for them to stand could end only by chance, and a walk begun while the counts were taken would
// count its timer.
TEST_F(Windows, TheCountsAreTakenWithTheTownStandingAlsoWhenALateCloseStartsItAgain) {
  enterAsVeteran();
  WindowWalk walk(*this);
  auto owner = make<Object>();
  juggler().delayCall({owner, [] { Global::windowMgr()->closeWindow(); }}, 1);
  // From the first moment after the settling time at which every figure stands, the walkers are
  // held, and none sets out.
  double since = 0;
  bool stood = false;
  bool strolling = false;
  std::vector<std::string> setOut;
  std::function<void()> look = [&] {
    since += 0.05;
    const auto walking = WindowWalk::walkingFigures();
    if (since > WindowWalk::settleSeconds + 0.2 && walking.empty()) stood = true;
    if (stood) {
      setOut.insert(setOut.end(), walking.begin(), walking.end());
      const auto hall = refCast<ui::hall::HallScene>(Global::sceneMgr()->combatScene());
      const auto bots = hall ? hall->bots() : nullptr;
      if (bots && juggler().contains(Ref<Animatable>(bots->controller()))) strolling = true;
    }
    juggler().delayCall({owner, look}, 0.05);
  };
  juggler().delayCall({owner, look}, 0.05);
  EXPECT_NO_THROW(walk.settledCounts());
  disposeAndReset(owner);
  EXPECT_TRUE(stood);
  EXPECT_FALSE(strolling) << "the walkers stroll while the counts are taken";
  EXPECT_THAT(setOut, testing::IsEmpty());
}

}  // namespace
}  // namespace pelor::test
