/*
 * Loads the off and on pictures together when the data is invalid, and shows them as the default
 * and the selected icon, so flipping the selection swaps them.
 */
#include "ui/toolkit/buttons/SwichtButton.h"

#include "engine/display/Image.h"

namespace pelor {

void SwichtButton::onCreate() {
  GameImageButton::onCreate();
  on(Event::Triggered, this, &SwichtButton::triggeredHandler);
}

void SwichtButton::draw() {
  if (isInvalid(Invalid::Data)) {
    // The order matters: showPictures takes the first texture as off.
    load().images({closeUrl_, openUrl_}, {this, &SwichtButton::showPictures});
  }
  GameImageButton::draw();
}

void SwichtButton::showPictures(const LatestLoad::Textures& offAndOn) {
  setDefaultIcon(make<Image>(offAndOn[0]));
  setDefaultSelectedIcon(make<Image>(offAndOn[1]));
}

}  // namespace pelor
