/*
 * Loads a picture and, once it has come, lets it rise 100 units in a second before taking it off
 * the screen, undisposed.
 */
#include "ui/toolkit/messages/ImageMessage.h"

#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor {

void ImageMessage::show(const std::string& url) {
  load_.image("combat/message/" + url, {this, &ImageMessage::rise});
}

void ImageMessage::rise(const Ref<Texture>& picture) {
  disposeChildren();
  const auto image = add<Image>(picture);
  setTouchable(false);
  if (!isOnStage()) PopUpManager::addPopUp(this, {.isModal = false});
  setPosition(centeredOnScreen(image->width(), 0));

  // Without this, the end of an earlier rise would remove the message in the middle of its new
  // one.
  juggler().removeTweens(this);
  juggler().tween(this, 1).yTo(y() - 100).onComplete(
      {this, [this] { PopUpManager::removePopUp(this, false); }});
}

void ImageMessage::onDispose() {
  load_.cancel();
  Sprite::onDispose();
}

}  // namespace pelor
