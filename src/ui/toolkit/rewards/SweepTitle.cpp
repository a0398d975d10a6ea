/*
 * Builds both clips on the first arrival on stage and hands them to the juggler, which advances
 * them until disposal takes them off again.
 */
#include "ui/toolkit/rewards/SweepTitle.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"

namespace pelor {

void SweepTitle::onCreate() {
  SpritePane::onCreate();
  setTouchable(false);
}

void SweepTitle::onAddedToStage() {
  SpritePane::onAddedToStage();
  // `exchange` returns the old value, so a second arrival on stage leaves early and adds no second
  // pair of clips.
  if (std::exchange(started_, true)) return;
  const Point middle{Width / 2, Height / 2};
  glow_ = addChild({.x = middle.x, .y = middle.y}, Res::getMovieClip("ui/guang2", "guang2"));
  juggler().add(glow_);
  title_ = addChild({.x = middle.x, .y = middle.y}, Res::getMovieClip("ui/shaodang", "shaodang"));
  title_->setCompleteCB({this, [this] {
                           if (onFinished) onFinished();
                         }});
  juggler().add(title_);
}

void SweepTitle::onDispose() {
  // Cleared first, so that no later step of the teardown can report a finish.
  onFinished.reset();
  if (glow_) juggler().remove(glow_);
  if (title_) juggler().remove(title_);
  SpritePane::onDispose();
}

}  // namespace pelor
