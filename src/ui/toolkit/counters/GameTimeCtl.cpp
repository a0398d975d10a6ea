/*
 * Shows the time left until a stored moment. The ticker only prompts a new look at the clock, so
 * late ticks do not move the end.
 */
#include "ui/toolkit/counters/GameTimeCtl.h"

#include "game/data/common/Clock.h"

namespace pelor {

GameTimeCtl::GameTimeCtl(std::string text, TimeStyle timeStyle, const TitleLabelStyle& style)
    : timeLab_(make<TitleLabel>(std::move(text), std::nullopt, style)), timeStyle_(timeStyle) {}

void GameTimeCtl::onCreate() {
  Sprite::onCreate();
  addChild(timeLab_);
}

void GameTimeCtl::setTime(double seconds) {
  time_ = seconds;
  start();
}

void GameTimeCtl::start() {
  endTime(Common::nowSeconds() + time_);
}

void GameTimeCtl::endTime(double moment) {
  endTime_ = moment;
  // A running ticker is kept for a new moment. The direct call after it shows the time without
  // waiting half a second, and can stop the ticker if the moment has passed.
  if (!ticker_.isRunning()) ticker_.start(0.5, {this, &GameTimeCtl::DelayedCallHander});
  DelayedCallHander();
}

void GameTimeCtl::DelayedCallHander() {
  if (endTime_ > Common::nowSeconds())
    return timeLab_->setValue(formatTimeLeft(endTime_, timeStyle_));
  stop();
  dispatch(Event::Complete);
}

}  // namespace pelor
