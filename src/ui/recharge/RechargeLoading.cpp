/*
 * Builds the dark panel with its animation and status line on creation; the owner then only swaps
 * the text.
 */
#include "ui/recharge/RechargeLoading.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::recharge {

void RechargeLoading::onCreate() {
  Sprite::onCreate();
  add<Quad>({.alpha = 0.9}, Width, Height, kBlack);
  clip_ = addChild({.x = Width / 2, .y = Height / 2 - 20, .touchable = false},
                   Res::getMovieClip("ui/chongzhi", "chongzhi"));
  juggler().add(clip_);
  label_ = add<GameLabel>({.x = 0, .y = Height / 2 + 50, .width = Width}, "",
                          LabelStyle{.color = kWhite, .size = 18, .align = TextAlign::Center});
}

// Writes straight to the label, so it may be called only between creation and disposal.
void RechargeLoading::czdescText(const std::string& text) {
  text_ = text;
  label_->setText(text);
}

void RechargeLoading::onDispose() {
  // The juggler got the clip in onCreate, so it is taken out before the reference goes.
  if (clip_) juggler().remove(clip_);
  clip_ = nullptr;
  label_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::recharge
