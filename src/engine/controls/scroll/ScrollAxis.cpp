#include "engine/controls/scroll/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace pelor {
namespace {

/// How much of the finger's travel the content follows past an end.
constexpr double elasticity = 1.0 / 3;
constexpr double settleSeconds = 0.35;
/// A throw is as fast as the finger was during this last stretch of the drag.
constexpr double velocityWindow = 0.1;
/// Speeds, in units a second.
constexpr double minThrowSpeed = 50;
constexpr double maxThrowSpeed = 4000;
constexpr double pageTurnSpeed = 250;
constexpr double coastSeconds = 1.2;
/// A cubic ease-out starts at this many times its mean speed.
constexpr double easeStartSlope = 3;
/// Rounding in the content's length must not add a page.
constexpr double pageTolerance = 1e-6;

}  // namespace

void ScrollAxis::setExtents(double content, double view) {
  view_ = view;
  const double maximum = std::max(0.0, content - view);
  if (maximum == maximum_) return;
  maximum_ = maximum;
  if (glide_) {
    glide_->to = clamped(glide_->to);
  } else if (!drag_) {
    position_ = clamped(position_);
  }
}

int ScrollAxis::pageCount() const {
  if (view_ <= 0) return 1;
  return 1 + static_cast<int>(std::ceil(maximum_ / view_ - pageTolerance));
}

int ScrollAxis::pageIndex() const {
  return nearestPage(destination());
}

double ScrollAxis::pagePosition(int page) const {
  return clamped(page * view_);
}

void ScrollAxis::jumpTo(double position) {
  glide_.reset();
  if (drag_ && !samples_.empty()) drag_->anchor = position + samples_.back().finger;
  position_ = position;
}

void ScrollAxis::animateTo(double position, double duration) {
  drag_.reset();
  glideTo(clamped(position), duration);
}

void ScrollAxis::shift(double distance) {
  position_ += distance;
  if (drag_) drag_->anchor += distance;
  if (glide_) {
    glide_->from += distance;
    // The very start stays the very start, however the rows on the way turn out.
    if (glide_->to > 0) glide_->to += distance;
  }
}

void ScrollAxis::redirect(double position) {
  (glide_ ? glide_->to : position_) = clamped(position);
}

double ScrollAxis::destination() const {
  return glide_ ? glide_->to : position_;
}

void ScrollAxis::beginDrag(double finger, double time) {
  glide_.reset();
  const double inside = clamped(position_);
  const double unstretched = inside + (position_ - inside) / elasticity;
  drag_ = Drag{.anchor = unstretched + finger, .startPage = pageIndex()};
  samples_.assign(1, {finger, time});
}

void ScrollAxis::dragTo(double finger, double time) {
  if (!drag_) return;
  const double wanted = drag_->anchor - finger;
  const double inside = clamped(wanted);
  position_ = inside + (wanted - inside) * elasticity;

  std::erase_if(samples_, [time](const Sample& old) { return old.time < time - velocityWindow; });
  samples_.push_back({finger, time});
}

void ScrollAxis::endDrag(double time) {
  if (!drag_) return;
  const int startPage = drag_->startPage;
  const double velocity = releaseVelocity(time);
  drag_.reset();

  if (snapsToPages_) {
    snapAfterDrag(startPage, velocity);
  } else if (position_ != clamped(position_)) {
    settle();
  } else if (std::abs(velocity) >= minThrowSpeed) {
    coast(velocity);
  }
}

void ScrollAxis::hold() {
  drag_.reset();
  glide_.reset();
}

void ScrollAxis::settle() {
  animateTo(snapsToPages_ ? pagePosition(pageIndex()) : position_, settleSeconds);
}

void ScrollAxis::advance(double seconds) {
  if (!glide_) return;
  glide_->elapsed += seconds;
  const double left = 1 - glide_->elapsed / glide_->duration;
  if (left <= 0) {
    position_ = glide_->to;
    glide_.reset();
    return;
  }
  position_ = glide_->to + (glide_->from - glide_->to) * left * left * left;
}

double ScrollAxis::speed() const {
  if (!glide_) return 0;
  const double left = 1 - glide_->elapsed / glide_->duration;
  return easeStartSlope * left * left * std::abs(glide_->to - glide_->from) / glide_->duration;
}

double ScrollAxis::clamped(double position) const {
  return position > 0 ? std::min(position, maximum_) : 0;
}

int ScrollAxis::nearestPage(double position) const {
  if (view_ <= 0) return 0;
  const int before = std::min(static_cast<int>(clamped(position) / view_), pageCount() - 1);
  const double middle = (pagePosition(before) + pagePosition(before + 1)) / 2;
  return position >= middle ? std::min(before + 1, pageCount() - 1) : before;
}

/// The velocity of the content. A finger that rested before it let go throws nothing.
double ScrollAxis::releaseVelocity(double time) const {
  const auto first = std::ranges::find_if(
      samples_, [time](const Sample& sample) { return sample.time >= time - velocityWindow; });
  if (first == samples_.end() || first->time >= time) return 0;
  const double velocity = (first->finger - samples_.back().finger) / (time - first->time);
  return std::clamp(velocity, -maxThrowSpeed, maxThrowSpeed);
}

/// A flick turns the page however short it was; a slow drag has to get half-way.
void ScrollAxis::snapAfterDrag(int startPage, double velocity) {
  int page = pageIndex();
  if (page == startPage && std::abs(velocity) >= pageTurnSpeed) {
    const bool forward = velocity > 0;
    if (forward == (position_ > pagePosition(page))) page += forward ? 1 : -1;
  }
  glideTo(pagePosition(page), settleSeconds);
}

/// A throw that would pass an end stops there sooner, so that it still starts at the finger's
/// speed.
void ScrollAxis::coast(double velocity) {
  const double goal = clamped(position_ + velocity * coastSeconds / easeStartSlope);
  glideTo(goal, easeStartSlope * (goal - position_) / velocity);
}

void ScrollAxis::glideTo(double position, double duration) {
  if (duration > 0 && position != position_) {
    glide_ = Glide{.from = position_, .to = position, .duration = duration};
  } else {
    glide_.reset();
    position_ = position;
  }
}

}  // namespace pelor
