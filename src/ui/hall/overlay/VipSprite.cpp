/*
 * Shows the VIP level as a picture, made on the first update and given a new number when the model
 * reports a change.
 */
#include "ui/hall/overlay/VipSprite.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/labels/VipImage.h"

namespace pelor::ui::hall {

void VipSprite::onCreate() {
  Sprite::onCreate();
  setTouchable(false);
  Global::dataMgr()->on(GameEvent::DATA_VIP, this, &VipSprite::update);
  update();
}

void VipSprite::update() {
  const int level = Global::dataMgr()->playerVipLevel();
  // An unchanged level costs nothing. As level_ starts at -1, the first update draws even level 0.
  if (level == level_) return;
  level_ = level;
  if (!image_) image_ = add<VipImage>({.x = 60, .y = -6, .scale = 0.8});
  image_->setNum(level);
}

void VipSprite::onDispose() {
  image_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::hall
