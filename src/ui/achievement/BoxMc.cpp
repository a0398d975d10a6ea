/*
 * Draws a reward box as one of two pictures, by comparing the player's points with the number in
 * the sheet row of its id. The choice is made only in redraw, so points gained later show after
 * the next setAchievementPointID.
 */
#include "ui/achievement/BoxMc.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"

namespace pelor::ui::achievement {

void BoxMc::setAchievementPointID(int id) {
  achievementPointID_ = id;
  sheet_ = SheetAchievementPointData::findByPK(id);
  redraw();
}

bool BoxMc::canGetReward() const {
  return sheet_ && Global::dataMgr()->player()->AchievementsPoint >= sheet_->RequieNum;
}

void BoxMc::onCreate() {
  SpriteButton::onCreate();
  isCreated_ = true;
  setSize(Size, Size);
  redraw();
}

void BoxMc::redraw() {
  // An id set before creation is only stored; onCreate draws it.
  if (!isCreated_) return;
  if (picture_) picture_->dispose();
  picture_ =
      addChild({.width = Size, .height = Size},
               Res::getImage(canGetReward() ? "achievement/canget" : "achievement/cannotget"));
}

}  // namespace pelor::ui::achievement
