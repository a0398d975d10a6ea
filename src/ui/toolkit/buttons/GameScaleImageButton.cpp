/*
 * Makes both pictures once, as the button is created, with the up one as the default icon, and
 * plays the click as the button goes down.
 */
#include "ui/toolkit/buttons/GameScaleImageButton.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"

namespace pelor {

void GameScaleImageButton::onCreate() {
  Button::onCreate();
  setDefaultIcon(picture(up_));
  setIcon(ButtonState::Down, picture(down_));
}

Ref<DisplayObject> GameScaleImageButton::picture(const std::string& path) const {
  const Ref<Image> image = Res::getImage(path);
  // Both take the given size whatever their textures measure, so a press does not resize the
  // picture.
  image->setSize(pictureSize_.width, pictureSize_.height);
  return image;
}

void GameScaleImageButton::setCurrentState(ButtonState state) {
  if (state == ButtonState::Down) playClickSound();
  Button::setCurrentState(state);
}

void GameScaleImageButton::onDispose() {
  arg = {};
  Button::onDispose();
}

}  // namespace pelor
