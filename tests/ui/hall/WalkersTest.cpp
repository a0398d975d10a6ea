#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "assets/res/fle/MovieClip.h"
#include "game/data/common/Random.h"
#include "game/records/CityPlayerDB.h"
#include "tests/ui/hall/HallFixture.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/bots/GroundBehind.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor::ui::hall {
namespace {

bool overlap(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// The sample town's Map of the Realm and Scout Corin before its right end, where the ground runs
/// back to the wall at y 110 behind them, and Elder Maren before the fountain, with Wayfarer Nell
/// before her left.
class WalkersTest : public testing::Test, public HallFixture {
 protected:
  static void sampleMap(std::vector<SheetNPCData>& rows) {
    std::erase_if(rows, [](const SheetNPCData& row) {
      return row.ID == 13 || row.ID == 9 || row.ID == 7 || row.ID == 30;
    });
    rows.push_back(
        {.ID = 13, .Shape = 2013, .Type = 2, .SceneId = 2000, .PosX = 1560, .PosY = 212});
    rows.push_back({.ID = 9, .Shape = 2048, .Type = 2, .SceneId = 2000, .PosX = 1700, .PosY = 240});
    rows.push_back({.ID = 7,
                    .Shape = 2007,
                    .Type = 2,
                    .SceneId = 2000,
                    .PosX = 560,
                    .PosY = 250,
                    .ActionId = 17});
    rows.push_back({.ID = 30, .Shape = 2030, .Type = 1, .SceneId = 2000, .PosX = 440, .PosY = 258});
    // The fisherman, away from the elder, whose face stood under the name of one before him.
    std::erase_if(rows, [](const SheetNPCData& row) { return row.ID == 23; });
    rows.push_back(
        {.ID = 23, .Shape = 2023, .Type = 3, .SceneId = 2000, .PosX = 1000, .PosY = 280});
  }

  WalkersTest() : HallFixture(sampleMap) {
    Common::seedRandom(11);
    director()->setHallPlayerPos(Point{300, 250});
    for (int i = 0; i < 40; ++i) {
      // Every other one rides the widest mount.
      players.push_back(
          cityPlayer(EntityId{static_cast<std::uint64_t>(100 + i)}, i % 2, i % 2 == 0 ? 5 : 0));
    }
  }

  /// Each walker that stands behind the figure, its feet further back than the figure's, and is
  /// drawn over it or its plate.
  std::vector<std::string> walkersOver(int npcId) const {
    std::vector<std::string> found;
    const auto figure = npc(npcId);
    if (!figure) return found;
    const Rect seen = figure->boundsIn(*hall()->unitLayer());
    for (const auto& walker : avatars()) {
      if (walker->unitData() == avatar()) continue;
      const Point feet = walker->unitData()->moveMgr()->position();
      if (feet.y >= figure->y()) continue;
      if (overlap(walker->boundsIn(*hall()->unitLayer()), seen)) {
        found.push_back(std::to_string(feet.x) + "," + std::to_string(feet.y));
      }
    }
    return found;
  }

  RecordList<CityPlayerDB> players;
};

// Every townsperson is drawn behind every walker, so a walker placed or walking behind the Map of
// the Realm's board or the scout before it is drawn over them and over their plates. The town is
// built anew, its walkers placed anew, each time a full-screen window closes: over many such
// placings, and the walks after each, none stands or passes there. Elsewhere the walkers keep the
// whole ground.
TEST_F(WalkersTest, NoneIsDrawnOverTheMapOfTheRealmOrTheScoutBeforeIt) {
  enterHall();
  answerCityPlayers(players);
  ASSERT_TRUE(npc(13) && npc(9));
  ASSERT_FALSE(npc(13)->boundsIn(*hall()->unitLayer()).isEmpty());
  bool behindElsewhere = false;
  for (int placing = 0; placing < 6; ++placing) {
    SCOPED_TRACE(placing);
    hall()->enableBot();
    // The list is asked again once the one held is 30 s old.
    const auto asked = server.requests();
    if (std::ranges::find(asked, "RequestCityPlayers") != asked.end()) answerCityPlayers(players);
    ASSERT_EQ(hall()->bots()->controller()->bots().size(), players.size());
    for (double t = 0; t < 40; t += 0.5) {
      advance(0.5);
      EXPECT_THAT(walkersOver(13), testing::IsEmpty()) << t;
      EXPECT_THAT(walkersOver(9), testing::IsEmpty()) << t;
      for (const auto& walker : avatars()) {
        const Point feet = walker->unitData()->moveMgr()->position();
        behindElsewhere = behindElsewhere || (feet.x < 1200 && feet.y < 200);
      }
    }
  }
  EXPECT_TRUE(behindElsewhere);

  // The harbour has no map: its walkers go back to the wall there too, over a few placings, as
  // only some are placed there.
  enterHall(2001);
  answerCityPlayers(players);
  bool behindInTheHarbour = false;
  for (int placing = 0; placing < 6 && !behindInTheHarbour; ++placing) {
    if (placing > 0) {
      hall()->enableBot();
      const auto asked = server.requests();
      if (std::ranges::find(asked, "RequestCityPlayers") != asked.end()) answerCityPlayers(players);
    }
    for (double t = 0; t < 40 && !behindInTheHarbour; t += 0.5) {
      advance(0.5);
      for (const auto& walker : avatars()) {
        const Point feet = walker->unitData()->moveMgr()->position();
        behindInTheHarbour = behindInTheHarbour || (feet.x > 1400 && feet.x < 1720 && feet.y < 200);
      }
    }
  }
  EXPECT_TRUE(behindInTheHarbour);
}

// Elder Maren stands before the fountain, the wayfarer before her left: walkers placed on the
// fountain's terrace behind them, or walking across it, were drawn over their heads, her plate and
// her mark, riders above all, as they came and went. Over many placings and the walks after each,
// none stands or passes there.
TEST_F(WalkersTest, NoneIsDrawnOverTheElderOrTheWayfarerFromBehindTheFountain) {
  enterHall();
  answerCityPlayers(players);
  ASSERT_TRUE(npc(7) && npc(30));
  std::vector<std::string> over;
  for (int placing = 0; placing < 6; ++placing) {
    hall()->enableBot();
    const auto asked = server.requests();
    if (std::ranges::find(asked, "RequestCityPlayers") != asked.end()) answerCityPlayers(players);
    for (double t = 0; t < 40; t += 0.25) {
      advance(0.25);
      for (const int id : {7, 30}) {
        for (const auto& at : walkersOver(id)) {
          over.push_back(fmt::format("{} at {} in placing {} after {} s", id, at, placing, t));
        }
      }
    }
  }
  EXPECT_THAT(over, testing::IsEmpty());
}

// Wherever a walker may stand, placed or at the end of a walk, beside the ground behind the map
// too, as just behind the scout's shoulder where a walk to the Mystic Trader ends: on foot or
// riding, none is drawn over the board or the scout from behind. A walk passes nowhere else.
TEST_F(WalkersTest, NoneStandsDrawnOverTheMapOrTheScoutFromItsSide) {
  players.resize(2);
  enterHall();
  answerCityPlayers(players);
  hall()->bots()->controller()->stopBots();
  const auto ground = GroundBehind::ofTheMap(2000);
  ASSERT_TRUE(ground);
  for (const auto& walker : avatars()) {
    if (walker->unitData() == avatar()) continue;
    const auto& move = walker->unitData()->moveMgr();
    for (double x = 1300; x <= 1900; x += 4) {
      for (double y = 150; y < 245; y += 15) {
        move->setPosition(ground->before({x, y}));
        advance(0);
        EXPECT_THAT(walkersOver(13), testing::IsEmpty());
        EXPECT_THAT(walkersOver(9), testing::IsEmpty());
      }
    }
  }
}

// A walker strolls to spots just before the townsfolk, where the name over its head stands across
// the townsperson's figure. The town shows every avatar's name but where the overlay, a plate or
// another name takes its place: one across a townsperson is read, the townsperson keeping its plate
// and its figure, which a tap reaches through the name.
TEST_F(WalkersTest, AWalkerWhoStopsBeforeATownspersonKeepsItsName) {
  // The names keep clear of what the overlay draws, which lays them out.
  CommonScene::hallUIFactory = [](double width, double height) -> Ref<CommonSceneUI> {
    return make<HallUI>(width, height);
  };
  enterHall();
  CommonScene::hallUIFactory = nullptr;
  hall()->HallUIInit();
  answerCityPlayers({cityPlayer(EntityId{std::uint64_t{100}})});
  const auto townsperson = npc(23);
  ASSERT_TRUE(townsperson && townsperson->roleMC());
  Ref<HallSceneUnit> walker;
  for (const auto& figure : avatars()) {
    if (figure->unitData() != avatar()) walker = figure;
  }
  ASSERT_TRUE(walker && walker->unitTitle());
  // Where the stroll to the townsperson at (1000, 280) may end, held there, the player aside.
  avatar()->moveMgr()->Teleport(Point{800, 330});
  for (int frame = 0; frame < 60; ++frame) {
    walker->unitData()->moveMgr()->Teleport(Point{1010, 300});
    advance(1.0 / 60);
  }
  const Rect name = walker->unitTitle()->globalBounds();
  ASSERT_TRUE(overlap(name, townsperson->roleMC()->globalBounds())) << "it stands across";
  EXPECT_TRUE(walker->unitTitle()->visible());
  EXPECT_EQ(walker->unitTitle()->alpha(), 1);
}

// Drawn over every figure, a walker's name that lies across another's head reads as that one's:
// "Lv15 S2.Lark" stood over a knight's face for 3 s, and names passing crossed the faces of the
// townsfolk and the player's own figure. Walking one walker behind another, and both before the
// elder and the player, no name is shown across another's head, a townsperson's face or the
// player's head and body; some give way there, and come back once past.
TEST_F(WalkersTest, AWalkersNameGivesWayOverAnotherWalkersHeadAndAFace) {
  CommonScene::hallUIFactory = [](double width, double height) -> Ref<CommonSceneUI> {
    return make<HallUI>(width, height);
  };
  enterHall();
  CommonScene::hallUIFactory = nullptr;
  hall()->HallUIInit();
  // One on foot and one riding.
  answerCityPlayers({cityPlayer(EntityId{std::uint64_t{100}}, 1, 0),
                     cityPlayer(EntityId{std::uint64_t{101}}, 0, 5)});
  hall()->bots()->controller()->stopBots();
  std::vector<Ref<HallSceneUnit>> walkers;
  for (const auto& figure : avatars()) {
    if (figure->unitData() != avatar()) walkers.push_back(figure);
  }
  ASSERT_EQ(walkers.size(), 2U);
  const auto& layer = *hall()->unitLayer();
  const auto upper = [](const Rect& drawn, double part) {
    return Rect::fromEdges(drawn.x + drawn.width / 4, drawn.y, drawn.right() - drawn.width / 4,
                           drawn.y + drawn.height * part);
  };
  int gaveWay = 0;
  int cameBack = 0;
  std::vector<std::string> across;
  const auto look = [&](const std::string& where) {
    for (const auto& walker : walkers) {
      const auto& name = walker->unitTitle();
      if (!name || name->alpha() <= 0) continue;
      const Rect at = name->boundsIn(layer);
      // The elder's face: the lower half of the highest part that her figure draws but her mark.
      const auto& elder = npc(7)->roleMC();
      const Rect mark = npc(7)->questMark() ? npc(7)->questMark()->boundsIn(layer) : Rect{};
      std::optional<Rect> head;
      for (const auto& part : elder->children()) {
        const Rect drawn = part->boundsIn(layer);
        if (drawn.isEmpty() || (!mark.isEmpty() && mark.contains(drawn.center()))) continue;
        if (!head || drawn.center().y < head->center().y) head = drawn;
      }
      if (head && overlap(at, Rect::fromEdges(head->x + head->width / 4, head->center().y,
                                              head->right() - head->width / 4, head->bottom()))) {
        across.push_back(
            fmt::format("{} over the elder's face {}", walker->unitData()->name, where));
      }
      for (const auto& other : avatars()) {
        if (other == walker || !other->roleMC()) continue;
        const bool own = other->unitData() == avatar();
        if (overlap(at, upper(other->roleMC()->boundsIn(layer), own ? 0.5 : 1.0 / 3))) {
          across.push_back(fmt::format("{} over {} {}", walker->unitData()->name,
                                       own ? "the player" : other->unitData()->name, where));
        }
      }
    }
  };
  // Each held where it was put: the player's moves send those who stand in its way walking.
  std::map<const HallSceneUnit*, Point> put;
  const auto hold = [&](const Ref<HallSceneUnit>& walker, Point at, int frames) {
    put[walker.get()] = at;
    for (int frame = 0; frame < frames; ++frame) {
      for (const auto& each : walkers) {
        if (put.contains(each.get())) each->unitData()->moveMgr()->Teleport(put[each.get()]);
      }
      advance(1.0 / 60);
      look(fmt::format("at ({:.0f}, {:.0f})", at.x, at.y));
    }
  };
  // The player stands at `at`, the walkers just before it, until the camera has come.
  const auto settle = [&](Point at) {
    avatar()->moveMgr()->Teleport(at);
    for (const auto& walker : walkers) put[walker.get()] = {at.x, at.y + 80};
    for (int frame = 0; frame < 60; ++frame) {
      for (const auto& walker : walkers) walker->unitData()->moveMgr()->Teleport(put[walker.get()]);
      advance(1.0 / 60);
    }
  };
  // One walks up behind the other, its name over the other's head, then walks away.
  settle({900, 340});
  for (const int behind : {0, 1}) {
    const auto& front = walkers[1 - behind];
    const auto& back = walkers[behind];
    hold(front, Point{1000, 300}, 2);
    for (double y = 360; y > 180; y -= 3) {
      const bool shown = back->unitTitle()->alpha() > 0;
      hold(back, Point{1000, y}, 2);
      gaveWay += shown && back->unitTitle()->alpha() <= 0;
    }
    hold(back, Point{1100, 420}, 8);
    cameBack += back->unitTitle()->alpha() > 0;
  }
  // Past the elder's face, between her and the player before her, and before the player.
  settle({560, 330});
  for (const auto& walker : walkers) {
    for (const double y : {275, 380}) {
      for (double x = 420; x < 700; x += 4) hold(walker, Point{x, y}, 1);
    }
    hold(walker, Point{560, 420}, 8);
  }
  EXPECT_THAT(across, testing::IsEmpty());
  EXPECT_GT(gaveWay, 0);
  EXPECT_EQ(cameBack, 2);
}

}  // namespace
}  // namespace pelor::ui::hall
