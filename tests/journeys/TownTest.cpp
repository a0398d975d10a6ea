#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetDramaData.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/model/DataManager.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/Player.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/journey/Journey.h"

namespace pelor::test {
namespace {

using testing::IsSupersetOf;

constexpr int cities[] = {2000, 2001};

/// The upper edge of the ground that both quarters share: x rises, and the ground lies below.
constexpr std::pair<double, double> wallLine[] = {
    {-1, 140},   {380, 120},  {380, 200},  {750, 200},  {750, 170},  {850, 170}, {1340, 120},
    {1400, 110}, {1680, 110}, {1680, 150}, {2040, 240}, {2280, 240}, {2280, 410}};

/// Where the wall stands at x: the lowest of the segments over it, since a step has two.
double wallAt(double x) {
  double wall = -1e9;
  for (std::size_t i = 0; i + 1 < std::size(wallLine); ++i) {
    const auto [x1, y1] = wallLine[i];
    const auto [x2, y2] = wallLine[i + 1];
    if (x < x1 || x > x2 || x1 == x2) continue;
    wall = std::max(wall, y1 + (y2 - y1) * (x - x1) / (x2 - x1));
  }
  return wall;
}

class TownContent : public testing::Test {
 protected:
  /// The names of the clips in the pack; a pack that is missing fails the test.
  std::set<std::string> clips(const std::string& path) {
    const auto group = Res::createGroup();
    group->loadAnimPack(path, "pack");
    group->start();
    content.settle();
    std::set<std::string> names;
    if (const auto pack = group->getAnimationPack("pack")) {
      for (const auto& [name, info] : pack->animations()) names.insert(name);
    }
    return names;
  }

  TestRuntime runtime;
  TestContent content;
};

TEST_F(TownContent, BothQuartersHaveTheirLayersInTwoStagesAndAnEntryOnTheGround) {
  for (const int city : cities) {
    SCOPED_TRACE(city);
    for (const std::string stage : {"/d/", "/"}) {
      const std::string prefix = "scene/" + std::to_string(city) + stage;
      for (const char* layer : {"1", "2", "3"})
        EXPECT_THAT(clips(prefix + layer), IsSupersetOf({"bg"}));
      EXPECT_THAT(clips(prefix + "4"), IsSupersetOf({"bg1", "bg2", "bg3"}));
    }
    const auto scene = SheetSceneData::findByPK(city);
    ASSERT_TRUE(scene);
    EXPECT_GT(scene->EnterPosY, wallAt(scene->EnterPosX));
  }
}

// A tap opens a figure within 70 of its middle and from 180 over its feet to 20 below, the map's
// within 160 and 280, and its plate hangs 150 over its feet: a tap anywhere on the plate opens the
// figure, whose name it bears, rather than walking the avatar beside it.
TEST_F(TownContent, EachPlateLiesWithinTheReachOfATapOnItsFigure) {
  int plates = 0;
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->Type != 2 && npc->Type != 5) continue;
    SCOPED_TRACE(npc->Name);
    const double across = npc->ID == 13 ? 160 : 70;
    const double above = npc->ID == 13 ? 280 : 180;
    const auto group = Res::createGroup();
    group->loadAnimPack("role/combat/" + std::to_string(npc->Shape), "pack");
    group->start();
    content.settle();
    const auto pack = group->getAnimationPack("pack");
    ASSERT_TRUE(pack);
    for (const char* clip : {"text", "text_d"}) {
      const auto plate = pack->createAnimation(clip);
      ASSERT_TRUE(plate) << clip;
      const Rect at = plate->localBounds();
      EXPECT_GT(at.x, -across) << clip;
      EXPECT_LT(at.right(), across) << clip;
      EXPECT_GT(at.y - 150, -above) << clip;
      ++plates;
    }
  }
  EXPECT_GT(plates, 40);
}

// A gate is tapped within the same reach, and its sign, which names the road, where it is drawn:
// within that reach or beside it, where the gate's anchor Sign spans it whole. A tap on the sign
// takes the road, as one on the arch does, rather than walking the avatar beside it.
TEST_F(TownContent, EachGateWithItsSignLiesWithinTheReachOfATapOnIt) {
  int gates = 0;
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->Type != 4) continue;
    SCOPED_TRACE(npc->Name);
    const auto group = Res::createGroup();
    group->loadAnimPack("role/combat/" + std::to_string(npc->Shape), "pack");
    group->start();
    content.settle();
    const auto pack = group->getAnimationPack("pack");
    ASSERT_TRUE(pack);
    const auto gate = pack->createAnimation("Stand");
    ASSERT_TRUE(gate);
    const Rect at = gate->localBounds();
    const auto sign = make<Quad>(1, 1);
    gate->addChild(sign);
    gate->bindToAnchor("Sign", sign);
    // The board's outline reaches a little beyond the anchor.
    const Rect board = sign->boundsIn(*gate);
    EXPECT_GT(board.width, 90) << "the sign's board, from end to end";
    EXPECT_GT(at.x, std::min(-70.0, board.x - 1.5));
    EXPECT_LT(at.right(), std::max(70.0, board.right() + 1.5));
    EXPECT_GT(at.y, -180);
    EXPECT_LT(at.bottom(), 20);
    EXPECT_GE(board.y, -180);
    EXPECT_LE(board.bottom(), 20);
    ++gates;
  }
  EXPECT_EQ(gates, 2);
}

// Of two plates closer than 6 units beside or 2 above or below each other, the town shows one, and
// one left out comes back only with 4 more: each plate of a quarter keeps that room from every
// other, so that a player standing at a figure reads its plate whoever stands beside it.
TEST_F(TownContent, NoTwoPlatesOfAQuarterLieCloserThanTheRoomThatBothNeedToShow) {
  struct Plate {
    std::string name;
    int scene;
    Rect at;
  };
  std::vector<Plate> plates;
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->Type != 2 && npc->Type != 5) continue;
    const auto group = Res::createGroup();
    group->loadAnimPack("role/combat/" + std::to_string(npc->Shape), "pack");
    group->start();
    content.settle();
    const auto pack = group->getAnimationPack("pack");
    ASSERT_TRUE(pack) << npc->Name;
    const auto plate = pack->createAnimation("text");
    ASSERT_TRUE(plate) << npc->Name;
    const Rect at = plate->localBounds();
    plates.push_back(
        {npc->Name, npc->SceneId, {npc->PosX + at.x, npc->PosY - 150 + at.y, at.width, at.height}});
  }
  for (std::size_t i = 0; i < plates.size(); ++i) {
    for (std::size_t j = i + 1; j < plates.size(); ++j) {
      const Plate& a = plates[i];
      const Plate& b = plates[j];
      if (a.scene != b.scene) continue;
      const Rect room =
          Rect::fromEdges(a.at.x - 10, a.at.y - 6, a.at.right() + 10, a.at.bottom() + 6);
      EXPECT_TRUE(room.intersection(b.at).isEmpty()) << a.name << " and " << b.name;
    }
  }
  EXPECT_GT(plates.size(), 20u);
}

TEST_F(TownContent, EveryFigureCanBeReachedAndHasTheClipsThatItsKindPlays) {
  std::map<int, int> perCity;
  // The plate over a figure's head belongs to its shape's pack: a shared shape shares the name.
  std::map<int, int> plateOfShape;
  for (const auto npc : SheetNPCData::getDatas()) {
    SCOPED_TRACE(npc->ID);
    ++perCity[npc->SceneId];
    const auto [bearer, isOwn] = plateOfShape.emplace(npc->Shape, npc->ID);
    EXPECT_TRUE(isOwn) << "shares shape " << npc->Shape << " with " << bearer->second;
    // The walk ends 15 below the feet, which must stand on the ground.
    EXPECT_GT(npc->PosY + 15, wallAt(npc->PosX));
    EXPECT_LT(npc->PosX, 2280);
    const auto names = clips("role/combat/" + std::to_string(npc->Shape));
    EXPECT_THAT(names, IsSupersetOf({"Stand", "click"}));
    if (npc->Type == 2 || npc->Type == 5) {
      EXPECT_THAT(names, IsSupersetOf({"text", "text_d"}));
    }
  }
  EXPECT_EQ(perCity.size(), 2u);
  // The portals between the quarters, the elder who hands out the tasks, the wayfarer who has a
  // word for the player, and the figures that others walk to.
  for (const int id : {6, 16, 7, 30, 8, 9, 10, 11}) EXPECT_TRUE(SheetNPCData::findByPK(id)) << id;
  EXPECT_EQ(SheetNPCData::findByPK(30)->Type, 1);
  EXPECT_EQ(SheetNPCData::findByPK(6)->SceneId, 2000);
  EXPECT_EQ(SheetNPCData::findByPK(16)->Type, 4);
}

// Told on the pop-up layer, over the town or an open window: a background hides what lies behind
// the strip of a spoken line, whose text would otherwise run over buttons.
TEST_F(TownContent, TheDialoguesToldOutsideAFightBeginWithABackground) {
  for (const int dialogue : {20001, 20002}) {
    const auto rows = SheetDramaData::findByID(dialogue);
    ASSERT_FALSE(rows.empty()) << dialogue;
    EXPECT_EQ(rows.front()->Type, 1) << dialogue;
  }
}

TEST_F(TownContent, BothAvatarsWalkStandAndRideEveryMountOfTheSheet) {
  const auto names = clips("role/dlr");
  for (const std::string shape : {"1007", "1008"}) {
    EXPECT_THAT(names, IsSupersetOf({"R_" + shape + "_Stand", "R_" + shape + "_Walk",
                                     "R_" + shape + "_M_Stand", "R_" + shape + "_M_Walk"}));
  }
  for (const auto mount : SheetMountData::getDatas()) {
    if (mount->ID < 2) continue;
    SCOPED_TRACE(mount->ID);
    EXPECT_GT(mount->Speed, 1800);
    const auto own = mount->ID > 5 ? clips("role/mount/" + std::to_string(mount->ID)) : names;
    for (const char* state : {"Stand", "Walk"}) {
      const std::string main = "M_" + std::to_string(mount->ID) + "_" + state;
      EXPECT_THAT(own, IsSupersetOf({main, main + "_Overlay"}));
    }
  }
  for (const auto title : SheetDesignationData::getDatas()) {
    EXPECT_TRUE(names.contains("des" + std::to_string(title->Icon))) << title->ID;
  }
  EXPECT_THAT(clips("effect/mudi"), IsSupersetOf({"mudi"}));
  const auto shadow = Res::createGroup();
  shadow->loadImage("bg/unitshadow", "shadow");
  shadow->start();
  content.settle();
  EXPECT_TRUE(shadow->getImage("shadow"));
}

class Townsfolk : public testing::Test, public Journey {};

TEST_F(Townsfolk, StrollInTheTownOnFootAndOnMountsThatTheSheetKnows) {
  enterAsVeteran();
  const EntityId own = player()->entityId;
  RecordList<CityPlayerDB> players;
  bool arrived = false;
  Global::dataMgr()->getCityPlayers({client, [&](const RecordList<CityPlayerDB>& list) {
                                       players = list;
                                       arrived = true;
                                     }});
  waitUntil([&] { return arrived; });
  // The fourteen townsfolk online of the twenty; the guild lists the others away.
  EXPECT_GE(players.size(), 14u);
  std::set<std::string> ids;
  int mounted = 0;
  for (const auto& other : players) {
    ids.insert(other->Id.toString());
    EXPECT_NE(other->Id, own);
    EXPECT_EQ(other->Id.serverId(), own.serverId());
    if (other->MountLevel > 1) {
      ++mounted;
      EXPECT_TRUE(SheetMountData::findByPK(other->MountLevel)) << other->MountLevel.value();
    }
  }
  EXPECT_EQ(ids.size(), players.size());
  EXPECT_GT(mounted, 0);
  EXPECT_LT(mounted, static_cast<int>(players.size()));
}

TEST_F(Townsfolk, NewAndVeteranPlayersHaveTheOpeningFightBehindThem) {
  reachLogin();
  tapPicture("images/enter_game");
  waitFor("Begin");
  tap("Begin");
  waitForGame();
  EXPECT_TRUE(player()->getPlayerState(Player::PlayerState_OpeningDramaCombat));
  quit();
  enterAsVeteran();
  EXPECT_TRUE(player()->getPlayerState(Player::PlayerState_OpeningDramaCombat));
}

}  // namespace
}  // namespace pelor::test
