/*
 * Shows one reward icon at a given scale and, if asked, a looping clip centred on it that the
 * juggler drives until disposal.
 */
#include "ui/recharge/RewardIcon.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor::ui::recharge {

void RewardIcon::onCreate() {
  Sprite::onCreate();
  icon_ = add<TriggeredIcon>();
  icon_->setScaleOff(scale_);
  icon_->setData(reward_);
  // Without a glow, glow_ stays null, which is what glows() and onDispose go by.
  if (!glows_) return;
  glow_ = addChild({.x = icon_->width() / 2, .y = icon_->height() / 2, .touchable = false},
                   Res::getMovieClip("ui/firstrecharge", "firstrecharge"));
  juggler().add(glow_);
}

void RewardIcon::onDispose() {
  if (glow_) juggler().remove(glow_);
  glow_ = nullptr;
  icon_ = nullptr;
  reward_ = nullptr;
  Sprite::onDispose();
}

// Reads the type straight away, so the reward must not be null.
Ref<RewardIcon> makeRewardIcon(const Ref<ResourceDB>& reward, double scale) {
  return make<RewardIcon>(reward, scale, reward->Type == Enums::eResourceType_PARTNER);
}

}  // namespace pelor::ui::recharge
