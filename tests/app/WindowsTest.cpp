#include <gmock/gmock.h>

#include "game/data/WindowIds.h"
#include "tests/support/journey/Journey.h"
#include "tests/support/journey/WindowWalk.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/recharge/VipHallButton.h"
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

}  // namespace
}  // namespace pelor::test
