#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/render/Bitmap.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/data/sheets/SheetMineralTypeData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/display/TestStage.h"
#include "tests/support/runtime/TestRuntime.h"
#include "ui/scene/base/BattleBackground.h"

// A fight's ground stands centred on the screen's height, the fight laid out on its middle 450
// units; a ground that is no taller leaves black bands above and below on a taller screen, with
// the fight's counters and buttons standing in them.

namespace pelor::test {
namespace {

using namespace Enums;

/// Every ground that a fight of the sample world asks for.
std::set<std::string> groundsOfTheSampleWorld() {
  std::set<std::string> paths;
  const auto add = [&](int kind, int sceneId, int levelId) {
    for (int wave = 1; wave <= 3; ++wave) {
      if (const auto path = battleBackgroundPath(kind, sceneId, levelId, wave)) paths.insert(*path);
    }
  };
  for (const int kind :
       {SceneType_BurningExpedition, SceneType_Cilmb, SceneType_Arena, SceneType_Drama,
        SceneType_Money, SceneType_Exp, SceneType_Alliance, SceneType_Horde, SceneType_DeathLord,
        SceneType_AbyssalBeasts, SceneType_IceDragon, SceneType_Canyon, SceneType_TimeLife})
    add(kind, 0, 0);
  for (const auto& scene : SheetSceneData::getDatas()) {
    if (scene->IsCombat) add(1, scene->ID, 0);
  }
  for (const auto& level : SheetGuildDungeonLevelData::getDatas())
    add(SceneType_Guild, 0, level->LevelId);
  for (const auto& mine : SheetMineralTypeData::getDatas()) add(SceneType_Mineral, mine->type, 0);
  return paths;
}

/// The kinds of level that have no ground of their own, fought where their chapter lies.
bool takesItsChaptersGround(int kind) {
  return kind == DungeonLevelType_Normal || kind == DungeonLevelType_Elite ||
         kind == DungeonLevelType_MagicImmune || kind == DungeonLevelType_PhysicImmune;
}

TEST(BattleGrounds, EveryGroundCoversTheScreenFromWideTo5By4) {
  TestRuntime runtime;
  TestContent content;
  const auto paths = groundsOfTheSampleWorld();
  ASSERT_GE(paths.size(), 20u);
  std::vector<std::string> short_;
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    const auto group = Res::createGroup();
    group->loadAnimPack(path, "bg");
    bool loaded = false;
    group->start({group.get(), [&loaded] { loaded = true; }});
    content.settle();
    ASSERT_TRUE(loaded);
    const auto pack = group->getAnimationPack("bg");
    ASSERT_TRUE(pack);
    const auto clip = pack->createAnimation("map");
    ASSERT_TRUE(clip);
    // 5:4 is 640 units high; a shaking scene moves 5 either way.
    EXPECT_GE(clip->width(), fullWidth);
    if (clip->height() < 640 + 2 * 5) short_.push_back(path);
  }
  EXPECT_THAT(short_, testing::IsEmpty());
}

// A level of a kind that has no ground of its own (the campaign's, and the trials without spells or
// without blades) is fought on the ground of its chapter's scene: a level without one is fought on
// black.
TEST(BattleGrounds, EveryLevelOfAKindWithoutAGroundOfItsOwnHasItsChaptersGround) {
  TestRuntime runtime;
  TestContent content;
  std::vector<int> bare;
  for (const auto& level : SheetDungeonLevelData::getDatas()) {
    const int kind = level->Type;
    if (!takesItsChaptersGround(kind)) continue;
    const auto chapter = SheetDungeonData::findByPK(level->DungeonId);
    if (!chapter || !battleBackgroundPath(kind, chapter->SceneId, level->ID, 1))
      bare.push_back(level->ID);
  }
  EXPECT_THAT(bare, testing::IsEmpty());
}

// The Ashen Fen is burnt ground: every fight in it, on each wave's stretch, stands on ash and mud,
// not on the green of the meadow before it. Its field, in the lower third of the fight, is read
// for its colour.
TEST(BattleGrounds, EveryFightOfTheAshenFenStandsOnBurntGround) {
  TestRuntime runtime;
  TestContent content;
  TestStage stage;
  Row<SheetDungeonData> fen;
  for (const auto chapter : SheetDungeonData::getDatas()) {
    if (chapter->Name == "Ashen Fen") fen = chapter;
  }
  ASSERT_TRUE(fen);
  std::set<std::string> paths;
  for (const auto& level : SheetDungeonLevelData::getDatas()) {
    if (level->DungeonId != fen->ID || !takesItsChaptersGround(level->Type)) continue;
    for (int wave = 1; wave <= 3; ++wave) {
      if (const auto path = battleBackgroundPath(level->Type, fen->SceneId, level->ID, wave))
        paths.insert(*path);
    }
  }
  ASSERT_EQ(paths.size(), 3u) << "a stretch for each wave";
  std::vector<std::string> green;
  for (const auto& path : paths) {
    const auto group = Res::createGroup();
    group->loadAnimPack(path, "bg");
    group->start({});
    content.settle();
    const auto pack = group->getAnimationPack("bg");
    ASSERT_TRUE(pack) << path;
    const auto clip = pack->createAnimation("map");
    ASSERT_TRUE(clip) << path;
    stage->removeChildren();
    stage->addChild(clip);
    // The fight's 450 units, from 100 down the ground.
    clip->setY(-100);
    const Bitmap picture = stage.picture();
    double red = 0;
    double greenness = 0;
    for (int x = 0; x < 800; x += 4) {
      for (int y = 300; y < 450; y += 4) {
        const auto pixel = picture.pixel(x, y);
        red += pixel.red;
        greenness += pixel.green;
      }
    }
    if (greenness > red) green.push_back(path);
  }
  EXPECT_THAT(green, testing::IsEmpty());
}

}  // namespace
}  // namespace pelor::test
