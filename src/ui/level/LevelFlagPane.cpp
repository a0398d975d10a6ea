#include "ui/level/LevelFlagPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetLevelConfigData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/Role.h"

namespace pelor::ui::level {
namespace {

constexpr int elitePage = 2;
constexpr double touchWidth = LevelFlagPane::TouchWidth;
constexpr double touchHeight = LevelFlagPane::TouchHeight;
constexpr double openPadWidth = 55;
constexpr double bossIconSide = 42;
constexpr double finalIconSide = 50;
constexpr double starStep = 25;
// The box that the flag is drawn in, centred on its point.
constexpr double boxLeft = -touchWidth / 2;
constexpr double boxTop = -touchHeight / 2;

}  // namespace

void LevelFlagPane::init(int levelId, Row<SheetLevelConfigData> config, bool final) {
  const bool isBoss = config->EliteLevelId > 0;
  level_ = kind_ == elitePage && isBoss ? config->EliteLevelId : levelId;
  const auto progress = Global::normalMgr();
  passed_ = progress->isPassedLevel(level_);
  const bool opened = progress->isLevelOpened(level_);

  if (isBoss) {
    look_ = final ? "boss_final" : "boss_nor";
    canCombat_ = opened;
  } else if (kind_ == elitePage || passed_) {
    look_ = "nor_passed";
  } else if (!opened) {
    look_ = "nor_not_open";
  } else {
    look_ = "nor_open";
    canCombat_ = true;
  }

  // The flag stands on its point, the centre of what it draws and of the quad that takes its taps.
  setSize(touchWidth, touchHeight);
  add<Quad>({.x = boxLeft, .y = boxTop, .alpha = 0}, touchWidth, touchHeight);
  const auto clip = addChild({.touchable = false}, Res::getMovieClip("ui/levelflag", look_));
  juggler().add(clip);
  if (isBoss) {
    addBossIcon(opened, final);
    addStars();
  } else if (canCombat_) {
    add<Quad>({.x = -openPadWidth / 2, .y = boxTop, .alpha = 0}, openPadWidth, touchHeight);
  }
}

void LevelFlagPane::addBossIcon(bool opened, bool final) {
  std::string path = "roleIcon/smallIcon/lock";
  if (opened) {
    const auto boss = Global::normalMgr()->getMostersByLevelIdAndSeriId(level_, true);
    // A level whose boss wave lists nobody has no face to show.
    if (boss.empty() || !boss.front()->Model) return;
    path = "roleIcon/smallIcon/" + std::to_string(boss.front()->Model->Shape);
  }
  const auto icon = addChild({.touchable = false}, Res::getImage(path));
  // The final flag shows the face at its own size, which the art makes larger.
  const double side = final ? finalIconSide : bossIconSide;
  if (!final) {
    icon->setWidth(side);
    icon->setHeight(side);
  }
  icon->setPosition(-side / 2, boxTop + 4);
}

void LevelFlagPane::addStars() {
  const int won = std::min(Global::normalMgr()->getDungeonLevelGetStar(level_),
                           NormalLevelManager::MaxStarsPerLevel);
  if (won <= 0) return;
  for (int slot = 0; slot < NormalLevelManager::MaxStarsPerLevel; ++slot) {
    addChild({.x = (slot - 1) * starStep - 10,
              .y = boxTop + touchHeight + 4,
              .width = 20,
              .height = 20,
              .touchable = false},
             Res::getImage(slot < won ? "images/star" : "images/star_disable"));
  }
}

}  // namespace pelor::ui::level
