/*
 * Turns a start and an end text into a row of RunNumber columns, one for each place, and rolls
 * them together. A setter that changes something ends in build, which does nothing until the
 * pictures have loaded; onLoaded then builds the row from what is stored. Each build disposes the
 * old columns and starts the roll afresh. The columns report to onColumnComplete, which sends one
 * Complete for the whole row.
 */
#include "ui/toolkit/reels/EffectNumberImage.h"

#include <algorithm>
#include <utility>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "ui/toolkit/reels/RunNumber.h"

namespace pelor {

void EffectNumberImage::updateImageInfo(std::vector<std::string> keyList,
                                        std::vector<std::string> urlList) {
  if (keyList.size() != urlList.size() || isDisposed()) return;
  keyList_ = std::move(keyList);
  // A load still running for the old keys is cancelled, and loaded_ stays false until the new
  // group is ready, so that no setter builds columns from a half-loaded group.
  if (group_) group_->cancel();
  loaded_ = false;
  group_ = Res::createGroup();
  for (std::size_t i = 0; i < keyList_.size(); ++i) group_->loadImage(urlList[i], keyList_[i]);
  group_->start({this, [this] { onLoaded(); }});
}

int EffectNumberImage::keyIndex(char character) const {
  for (std::size_t i = 0; i < keyList_.size(); ++i) {
    if (keyList_[i].size() == 1 && keyList_[i][0] == character) return static_cast<int>(i);
  }
  return -1;
}

bool EffectNumberImage::isKeyText(const std::string& text) const {
  return std::all_of(text.begin(), text.end(), [this](char c) { return keyIndex(c) >= 0; });
}

void EffectNumberImage::setStartNum(const std::string& text) {
  if (text == startNum_ || !isKeyText(text)) return;
  startNum_ = text;
  build();
}

void EffectNumberImage::setEndNum(const std::string& text) {
  if (text == endNum_ || !isKeyText(text)) return;
  endNum_ = text;
  build();
}

void EffectNumberImage::setMaxNumber(int columns) {
  if (std::exchange(maxNumber_, columns) != columns) build();
}

void EffectNumberImage::setImageDistace(double distance) {
  // A distance of 0 set on purpose differs from none set: only without one do the columns fall
  // back to their picture height.
  const bool changed = !hasDistance_ || imageDistace_ != distance;
  imageDistace_ = distance;
  hasDistance_ = true;
  if (changed) build();
}

void EffectNumberImage::setDelayTime(int turns) {
  if (std::exchange(delayTime_, turns) != turns) build();
}

void EffectNumberImage::setHeight(double height) {
  const bool changed = explicitHeight() != height;
  Control::setHeight(height);
  if (changed) build();
}

std::vector<int> EffectNumberImage::entries(const std::string& text, int count) const {
  std::vector<int> result(static_cast<std::size_t>(count), 0);
  auto slot = result.rbegin();
  // Filled from the right: with digit keys and a count of 5, 123 gives 0 0 1 2 3; with a count of
  // 2 it gives 2 3.
  for (auto c = text.rbegin(); c != text.rend() && slot != result.rend(); ++c, ++slot) {
    *slot = keyIndex(*c);
  }
  return result;
}

void EffectNumberImage::onLoaded() {
  loaded_ = true;
  build();
}

void EffectNumberImage::build() {
  if (!loaded_ || isDisposed()) return;
  for (const auto& column : columns_) column->dispose();
  columns_.clear();
  reported_ = false;

  const int count = maxNumber_ == ALL_DIGITS
                        ? static_cast<int>(std::max(startNum_.size(), endNum_.size()))
                        : std::max(maxNumber_, 0);
  const std::vector<int> ends = entries(endNum_, count);
  std::vector<int> starts;
  if (!startNum_.empty()) {
    starts = entries(startNum_, count);
  } else {
    // Every column rolls as many entries as the largest end entry lies above key 0.
    const int largest = ends.empty() ? 0 : *std::max_element(ends.begin(), ends.end());
    const int keys = std::max(static_cast<int>(keyList_.size()), 1);
    // For ends 2, 5, 9 over ten keys the starts are -7, -4, 0, which the column wraps to 3, 6, 0;
    // each then rolls 9 entries besides its extra turns.
    for (const int end : ends) starts.push_back((end - largest) % keys);
  }

  // With three columns and a delay of 0 the extra turns are 3, 2, 1 from left to right, so no
  // column gets less than one.
  const int turns = std::max(delayTime_, count);
  double x = 0;
  double columnWidth = 0;
  double columnHeight = 0;
  for (int i = 0; i < count; ++i) {
    const auto column = add<RunNumber>(group_, keyList_);
    if (explicitHeight()) column->setHeight(*explicitHeight());
    if (hasDistance_) column->setImageDistace(imageDistace_);
    column->setStartIndex(starts[static_cast<std::size_t>(i)]);
    column->setEndIndex(ends[static_cast<std::size_t>(i)]);
    column->setDelayTime(turns - i);
    column->setX(x);
    // Lays the column out now, as its width and height are read next; the properties that shape
    // the roll must be set before this.
    column->validate();
    columnWidth = column->width();
    columnHeight = column->height();
    x += columnWidth + gap_;
    column->on(Event::Complete, this, &EffectNumberImage::onColumnComplete);
    columns_.push_back(column);
    column->play();
  }
  setMeasuredSize({count * (columnWidth + gap_), columnHeight});
}

bool EffectNumberImage::isRuning() const {
  return std::any_of(columns_.begin(), columns_.end(),
                     [](const Ref<RunNumber>& column) { return column->isRuning(); });
}

void EffectNumberImage::onColumnComplete() {
  // A column leaves the juggler before it reports, so the last one to stop finds none running.
  if (isRuning() || reported_) return;
  reported_ = true;
  dispatch(Event::Complete);
}

void EffectNumberImage::onDispose() {
  if (group_) group_->cancel();
  group_ = nullptr;
  columns_.clear();
  Control::onDispose();
}

Ref<EffectNumberImage> makeDigitReel(const std::string& digits, double gap, int columns,
                                     double height, double distance, int delay) {
  std::vector<std::string> keys;
  std::vector<std::string> urls;
  for (char digit = '0'; digit <= '9'; ++digit) {
    keys.emplace_back(1, digit);
    urls.push_back(std::string("nums/8/") + digit);
  }
  const auto reel = make<EffectNumberImage>(gap);
  reel->updateImageInfo(keys, urls);
  // For the digits 1234, six columns roll to 001234, while a request for two is raised to four.
  reel->setMaxNumber(std::max(columns, static_cast<int>(digits.size())));
  reel->setDelayTime(delay);
  reel->setStartNum("");
  reel->setEndNum(digits);
  reel->setHeight(height);
  reel->setImageDistace(distance);
  reel->setTouchable(false);
  return reel;
}

}  // namespace pelor
