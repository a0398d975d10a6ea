/*
 * Rolls a deque of pictures downward, the front one at the top and the back one at the bottom.
 * play puts the column on the juggler; each frame advanceTime validates it, so that draw has fixed
 * the total before the first step, works out a step and hands it to move. move retires pictures
 * below the edge to spares_, and takePicture brings them back at the top.
 */
#include "ui/toolkit/reels/RunReel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/Juggler.h"

namespace pelor {

void RunReel::setDelayTime(int turns) {
  if (turns >= 0) delayTime_ = turns;
}

void RunReel::play() {
  juggler().add(this);
}

int RunReel::wrap(int index) const {
  const int count = entryCount();
  if (count <= 0) return 0;
  // The remainder of a negative index is not positive in C++: -7 % 10 is -7, which becomes 3.
  const int rest = index % count;
  return rest < 0 ? rest + count : rest;
}

int RunReel::middleEntry() const {
  const Shown* middle = nullptr;
  double nearest = 0;
  for (const auto& shown : pictures_) {
    const double off = std::abs(shown.picture->y() + h_ / 2 - height() / 2);
    if (!middle || off < nearest) {
      middle = &shown;
      nearest = off;
    }
  }
  return middle ? middle->entry : -1;
}

void RunReel::draw() {
  if (std::exchange(laidOut_, true)) return;
  h_ = pictureHeight();
  if (!imageDistace_) imageDistace_ = h_;
  distance_ = *imageDistace_;
  if (!explicitWidth()) setWidth(pictureWidth());
  if (!explicitHeight() || *explicitHeight() == 0) setHeight(2 * h_);
  setClipRect(Rect{0, 0, width(), height()});

  const int count = entryCount();
  if (count <= 0 || distance_ <= 0) return;  // nothing to roll: the first frame ends it

  int shown = static_cast<int>(std::ceil(height() / distance_));
  // An odd count leaves one picture exactly in the middle. With a height of 80 and a distance and
  // picture height of 40, 2 becomes 3 and the tops lie at -20, 20 and 60.
  if (shown % 2 == 0) ++shown;
  // The strip runs from the start entry up to entry 0, on to the end entry, plus the extra turns.
  // The remainder keeps its sign, as the roll has always measured it.
  total_ = ((count - startIndex_) % count + endIndex_ + delayTime_ * count) * distance_;
  rolled_ = 0;

  const double top = (height() - shown * distance_) / 2 + (distance_ - h_) / 2;
  topIndex_ = wrap(startIndex_ + (shown - 1) / 2);
  for (int i = 0; i < shown; ++i) {
    const auto picture = takePicture();
    const int entry = wrap(topIndex_ - i);
    showEntry(*picture, entry);
    picture->setPosition(pictureX(), top + i * distance_);
    pictures_.push_back({picture, entry});
  }
}

Ref<DisplayObject> RunReel::takePicture() {
  Ref<DisplayObject> picture;
  if (spares_.empty()) {
    picture = makePicture();
  } else {
    picture = std::move(spares_.back());
    spares_.pop_back();
  }
  // showEntry may have hidden a reused picture.
  picture->setVisible(true);
  addChild(picture);
  return picture;
}

void RunReel::advanceTime(double /*seconds*/) {
  validate();
  const double remaining = total_ - rolled_;
  if (speed_ < MAX_SPEED) speed_ += ACCELERATION;
  // Held to a picture's height, as move adds at most one picture per call.
  const double step = std::min({remaining / 2, speed_, MAX_SPEED, h_});
  const double before = rolled_;
  rolled_ += step;
  if (rolled_ + step > total_ || step == 0) {
    rolled_ = total_;
    move(total_ - before);
    // Leaving comes first, so that isRuning is already false for whoever hears Complete;
    // EffectNumberImage relies on it.
    leaveJugglers();
    dispatch(Event::Complete);
    return;
  }
  move(step);
}

void RunReel::move(double distance) {
  if (pictures_.empty()) return;
  for (const auto& shown : pictures_) shown.picture->setY(shown.picture->y() + distance);
  while (!pictures_.empty() && pictures_.back().picture->y() > height()) {
    removeChild(pictures_.back().picture);
    spares_.push_back(std::move(pictures_.back().picture));
    pictures_.pop_back();
  }
  if (pictures_.empty()) return;
  const double topY = pictures_.front().picture->y();
  if (topY <= 0) return;
  topIndex_ = wrap(topIndex_ + 1);
  const auto picture = takePicture();
  showEntry(*picture, topIndex_);
  // Placed from its neighbour, not from 0, so that the spacing stays even however far this step
  // carried the strip.
  picture->setPosition(pictureX(), topY - distance_);
  pictures_.push_front({picture, topIndex_});
}

void RunReel::onDispose() {
  leaveJugglers();
  pictures_.clear();
  for (const auto& spare : spares_) spare->dispose();  // the others are children
  spares_.clear();
  Control::onDispose();
}

}  // namespace pelor
