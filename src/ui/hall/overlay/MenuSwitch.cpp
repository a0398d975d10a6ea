/*
 * Flips its state and picture on each accepted tap and only then calls back; the owner locks it
 * through isOutsideMoving while its own animation runs.
 */
#include "ui/hall/overlay/MenuSwitch.h"

namespace pelor::ui::hall {

void MenuSwitch::onCreate() {
  GameImageButton::onCreate();
  setSize(size, size);
  init();
}

void MenuSwitch::init() {
  setUrl(isOpen_ ? "hall/menu1" : "hall/menu2");
  on(Event::Triggered, this, &MenuSwitch::tap);
}

void MenuSwitch::tap() {
  if (isOutsideMoving) return;
  isOpen_ = !isOpen_;
  init();
  callbackFn();
}

void MenuSwitch::onDispose() {
  callbackFn = {};
  GameImageButton::onDispose();
}

}  // namespace pelor::ui::hall
