/*
 * Runs a one-second timer beside the ordinary button handling: a touch that begins starts it, and
 * one that ends or strays stops it. isHeld_ records that the begin event went out, so a shorter
 * press sends neither event.
 */
#include "ui/toolkit/buttons/LongPressButton.h"

#include <cmath>

#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TouchEvent.h"
#include "game/data/GameEvent.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr double holdSeconds = 1;
constexpr double minimumWidth = 86;

}  // namespace

void LongPressButton::onCreate() {
  GameButton::onCreate();
  const auto skin = [&](const char* name) {
    return AssetsPack::getScale9(name, minimumWidth, height());
  };
  setDefaultSkin(skin("button-up-skin"));
  setDefaultSelectedSkin(skin("chat_table_select"));
  setSkin(ButtonState::Down, skin("button-down-skin"));
  setMinWidth(minimumWidth);
  setPadding({.top = 7, .right = 12, .left = 12});
}

void LongPressButton::touchHandler(TouchEvent& event) {
  const Touch& touch = event.touch();
  const Point way = touch.position - touch.startPosition;
  // Measured from where the touch began: with a tolerance of 25 by 15, a move of 25 across still
  // rests and one of 26 strays.
  const bool strayed = std::abs(way.x) > tapTolerance.x || std::abs(way.y) > tapTolerance.y;
  if (touch.phase == TouchPhase::Began) {
    disposeAndReset(holdTimer_);
    holdTimer_ = juggler().delayCall({this, &LongPressButton::beginLongPress}, holdSeconds);
  } else if (touch.isOver() || (touch.phase == TouchPhase::Moved && strayed)) {
    // This comes before the base class sees the release, so listeners hear the end of the hold
    // first.
    endLongPress();
  }
  GameButton::touchHandler(event);
}

void LongPressButton::onRemovedFromStage() {
  // A button removed in mid-hold still has to send the end event, or a listener would go on
  // repeating.
  endLongPress();
  GameButton::onRemovedFromStage();
}

void LongPressButton::beginLongPress() {
  isHeld_ = true;
  dispatch(GameEvent::LONG_PRESS_BEGAIN);
}

void LongPressButton::endLongPress() {
  disposeAndReset(holdTimer_);
  // The flag is cleared before the dispatch, so a listener that removes the button, and so leads
  // back here, causes no second event.
  if (std::exchange(isHeld_, false)) dispatch(GameEvent::LONG_PRESS_END);
}

}  // namespace pelor
