#include "ui/canyon/CanyonRandom.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/reels/EffectNumberImage.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::canyon {
namespace {

constexpr int amountColumns = 4;
constexpr int multipleColumns = 2;
constexpr double amountGap = 30;
/// The width of a digit of the reels.
constexpr double digitWidth = 36;
constexpr double maskX = 90;
constexpr double maskWidth = 270;

/// Enough columns for the whole value: an odometer keeps only its last digits.
int columnsFor(const std::string& digits, int least) {
  return std::max(least, static_cast<int>(digits.size()));
}

}  // namespace

CanyonRandom::CanyonRandom(int type, int num, int multiple, Callback<void()> callFun)
    : type_(type), num_(num), multipleValue_(multiple), callFun_(std::move(callFun)) {}

void CanyonRandom::initialize() {
  SpriteButton::initialize();
  setExplicitSize(Width, Height);
  // It closes itself once the numbers stand.
  WayOut::keep(*this, KeptBy::Reveal);
  addChild({.width = Width, .height = Height}, Common::gameImage("canyon/mutipleint_bg"));
  addChild({.x = 18, .y = 42}, Common::gameImage("canyon/item_0"));

  // A negative number has a sign that no column can show: it rolls in without it.
  const std::string amount = std::to_string(num_ < 0 ? 0 : num_);
  const std::string times = std::to_string(multipleValue_ < 0 ? 0 : multipleValue_);
  // The columns stand centred in the window of their frame, also when a large amount needs more.
  const int columns = columnsFor(amount, amountColumns);
  const double amountX = maskX + (maskWidth - (columns * (digitWidth + amountGap) - amountGap)) / 2;
  amount_ =
      addChild({.x = amountX, .y = 18}, makeDigitReel(amount, amountGap, amountColumns, 120, 64));
  addChild({.x = maskX, .y = 18, .touchable = false}, Common::gameImage("canyon/number_mask"));
  multiple_ = addChild({.x = 210, .y = 160}, makeDigitReel(times, 10, multipleColumns, 51, 47, 10));
  addChild({.x = 200, .y = 160, .touchable = false}, Common::gameImage("canyon/mutiple_mask"));

  amount_->on(Event::Complete, this, &CanyonRandom::onReelStopped);
  multiple_->on(Event::Complete, this, &CanyonRandom::onReelStopped);
  on(Event::Triggered, this, [this] {
    if (!amount_->isRuning() && !multiple_->isRuning()) finish();
  });
}

void CanyonRandom::onReelStopped() {
  if (amount_->isRuning() || multiple_->isRuning()) return;
  finish();
}

void CanyonRandom::finish() {
  if (std::exchange(done_, true)) return;
  const auto callback = callFun_;
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
  if (callback) callback();
}

void CanyonRandom::onDispose() {
  callFun_ = nullptr;
  amount_ = nullptr;
  multiple_ = nullptr;
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::canyon
