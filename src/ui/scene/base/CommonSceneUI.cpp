/*
 * Lays an additive white quad over the overlay and tweens it to transparent; each flash disposes
 * its own quad at the end, so overlapping ones don't disturb each other.
 */
#include "ui/scene/base/CommonSceneUI.h"

#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"

namespace pelor {

void CommonSceneUI::flashScreen() {
  const auto flash = add<Quad>(viewWidth_, viewHeight_, kWhite);
  flash->setBlendMode(BlendMode::Add);
  flash->setTouchable(false);
  juggler()
      .tween(flash, 1)
      .fadeTo(0)
      .transition(Transition::EaseOut)
      .onComplete({flash, [quad = flash.get()] { quad->dispose(); }});
}

}  // namespace pelor
