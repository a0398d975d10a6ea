/*
 * Lays a hidden content layer over the background, and shows an ornament in its place when there
 * is nothing to show.
 */
#include "ui/toolkit/panels/TooltipPanel.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"

namespace pelor {

void TooltipPanel::onCreate() {
  SpritePane::onCreate();
  addChild(Res::getMovieClip("ui/ui", "item_toop_bg"));
  content_ = add<Sprite>({.visible = false});
}

void TooltipPanel::showEmpty() {
  content_->setVisible(false);
  if (lace_) return;
  lace_ = Res::getImage("tooltip/circle_lace");
  lace_->place({.x = 15, .y = 150, .alpha = 0.5});
  // Index 1 is just above the background and below the content.
  addChildAt(lace_, 1);
}

}  // namespace pelor
