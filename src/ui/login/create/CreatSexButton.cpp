/*
 * Draws the portrait for one sex with a veil on top; onCreate() has to run before setSelected(),
 * which uses the veil made there.
 */
#include "ui/login/create/CreatSexButton.h"

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "engine/display/Image.h"

namespace pelor::ui::login {

void CreatSexButton::onCreate() {
  GameImageButton::onCreate();
  setUrl(fmt::format("login/{}", sex_));
  veil_ = addChild({}, Res::getImage("login/mask"));
}

void CreatSexButton::setSelected(bool selected) {
  GameImageButton::setSelected(selected);
  veil_->setVisible(!selected);
  setTouchable(!selected);
}

}  // namespace pelor::ui::login
