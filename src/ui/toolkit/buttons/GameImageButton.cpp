/*
 * Puts one picture on the button as its default icon, from a url or from an image pack, and tints
 * it by state. Both sources go through the one load_, and setting either clears the name of the
 * other. While isClose_ is set and the button is on the stage, followPopUps listens to the pop-up
 * layer. showAsWanted then joins the owner's wish with the cover.
 */
#include "ui/toolkit/buttons/GameImageButton.h"

#include <utility>

#include "assets/res/fle/AnimationPack.h"
#include "engine/base/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"
#include "game/data/Global.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor {
namespace {

Rgb tintFor(ButtonState state) {
  if (state == ButtonState::Down) return AssetsPack::ITEM_GRAY;
  return state == ButtonState::Disabled ? AssetsPack::DISABLE_COLOR : kWhite;
}

}  // namespace

void GameImageButton::setUrl(std::string url) {
  // packImage empties url_, so a url that was shown before a pack image loads again.
  if (url == url_) return;
  url_ = std::move(url);
  packPart_.clear();
  // A picture of its own is no close: it no longer hides under the pop-ups.
  if (std::exchange(isClose_, false) && isOnStage()) followPopUps(false);
  load_.image(
      url_, {this, [this](const Ref<Texture>& texture) { setDefaultIcon(make<Image>(texture)); }});
}

void GameImageButton::packImage(const std::string& partUrl, const std::string& part) {
  url_.clear();
  packPart_ = part;
  // The game's close picture closes whatever shows it.
  const bool isClose = partUrl == "ui/ui" && part == "close";
  if (isClose) WayOut::mark(*this);
  // The exchange yields the old role, so a second close picture adds no second listener. Off the
  // stage just the flag changes, and onAddedToStage starts the listening.
  if (std::exchange(isClose_, isClose) != isClose && isOnStage()) followPopUps(isClose);
  // The names are captured by copy, as the caller's strings may be gone when the pack arrives.
  load_.pack(partUrl, {this, [=, this](const Ref<AnimationPack>& pack) {
                         const Ref<Image> image = pack->tryCreateImage(part);
                         if (!image)
                           return traceFault("the pack \"{}\" has no image \"{}\"", partUrl, part);
                         setDefaultIcon(image);
                       }});
}

void GameImageButton::onCreate() {
  Button::onCreate();
  on(Event::Triggered, this, &GameImageButton::holdIfClose);
}

void GameImageButton::holdIfClose() {
  if (WayOut::isMarked(*this)) CloseHold::hold(*this);
}

void GameImageButton::touchHandler(TouchEvent& event) {
  if (stopPropagation_) event.stopPropagation();
  Button::touchHandler(event);
}

void GameImageButton::setCurrentState(ButtonState state) {
  // Until a picture is in place as the default icon, a press is silent.
  if (state == ButtonState::Down && refCast<Quad>(icons().defaultValue)) playClickSound();
  Button::setCurrentState(state);
}

void GameImageButton::refreshIcon() {
  Button::refreshIcon();
  if (const auto picture = refCast<Quad>(icons().defaultValue)) {
    picture->setColor(tintFor(currentState()));
  }
}

void GameImageButton::setVisible(bool visible) {
  isWanted_ = visible;
  showAsWanted();
}

void GameImageButton::showAsWanted() {
  // The cover does not touch isWanted_, so a close that was hidden by it returns without the owner
  // asking again.
  Button::setVisible(isWanted_ && !(isClose_ && isCovered_));
}

void GameImageButton::followPopUps(bool follows) {
  const Ref<Sprite> layer = Global::propUpSp();
  if (layer && follows) {
    layer->on(PopUpManager::Changed, this, [this] {
      isCovered_ = PopUpManager::isCovered(*this);
      showAsWanted();
    });
  } else if (layer) {
    layer->off(PopUpManager::Changed, this);
  }
  // Changed tells of later changes, so the present cover is read at once. When following stops
  // this is false, and the owner's wish alone decides.
  isCovered_ = follows && PopUpManager::isCovered(*this);
  showAsWanted();
}

void GameImageButton::onAddedToStage() {
  Button::onAddedToStage();
  if (isClose_) followPopUps(true);
}

void GameImageButton::onRemovedFromStage() {
  if (isClose_) followPopUps(false);
  Button::onRemovedFromStage();
}

void GameImageButton::onDispose() {
  if (isClose_) followPopUps(false);
  load_.cancel();
  data = {};
  Button::onDispose();
}

}  // namespace pelor
