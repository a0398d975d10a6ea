/*
 * Lays a portrait chosen by sex over a plate, and loads a new one only when the sex changes.
 */
#include "ui/toolkit/icons/PlayerHeadIcon.h"

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "engine/display/Image.h"

namespace pelor {

void PlayerHeadIcon::onCreate() {
  Sprite::onCreate();
  setScale(iconScale_);
  addChild(Res::getImage("images/head_bg"));
}

void PlayerHeadIcon::setPlayerSex(int sex) {
  if (std::exchange(sex_, sex) == sex || isDisposed()) return;
  disposeAndReset(portrait_);
  portrait_ = Res::getImage(fmt::format("player/head/{}", sex));
  portrait_->setPosition(8, -6);
  // Index 1 is just above the plate, the first child.
  addChildAt(portrait_, 1);
}

}  // namespace pelor
