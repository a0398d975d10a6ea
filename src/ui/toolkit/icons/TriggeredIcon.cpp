/*
 * Holds the icon as its child and answers a tap with the record that the icon has at that moment.
 */
#include "ui/toolkit/icons/TriggeredIcon.h"

#include "ui/toolkit/tooltips/DefaultTooltip.h"

namespace pelor {

void TriggeredIcon::onCreate() {
  SpriteButton::onCreate();
  addChild(itemIcon_);
  on(Event::Triggered, this, &TriggeredIcon::triggeredHander);
}

void TriggeredIcon::triggeredHander() {
  if (callBackFun) return callBackFun(data());
  showDefaultTooltip(data());
}

void TriggeredIcon::onDispose() {
  callBackFun.reset();
  SpriteButton::onDispose();
}

}  // namespace pelor
