#include "ui/toolkit/buttons/GameImageButton.h"

#include "assets/res/fle/AnimationPack.h"
#include "engine/base/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/TouchEvent.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor {
namespace {

Rgb tintFor(ButtonState state) {
  if (state == ButtonState::Down) return AssetsPack::ITEM_GRAY;
  return state == ButtonState::Disabled ? AssetsPack::DISABLE_COLOR : kWhite;
}

}  // namespace

void GameImageButton::setUrl(std::string url) {
  if (url == url_) return;
  url_ = std::move(url);
  packPart_.clear();
  load_.image(
      url_, {this, [this](const Ref<Texture>& texture) { setDefaultIcon(make<Image>(texture)); }});
}

void GameImageButton::packImage(const std::string& partUrl, const std::string& part) {
  url_.clear();
  packPart_ = part;
  // The game's close picture closes whatever shows it.
  if (partUrl == "ui/ui" && part == "close") WayOut::mark(*this);
  load_.pack(partUrl, {this, [=, this](const Ref<AnimationPack>& pack) {
                         const Ref<Image> image = pack->tryCreateImage(part);
                         if (!image)
                           return traceFault("the pack \"{}\" has no image \"{}\"", partUrl, part);
                         setDefaultIcon(image);
                       }});
}

void GameImageButton::touchHandler(TouchEvent& event) {
  if (stopPropagation_) event.stopPropagation();
  Button::touchHandler(event);
}

void GameImageButton::setCurrentState(ButtonState state) {
  if (state == ButtonState::Down && refCast<Quad>(icons().defaultValue)) playClickSound();
  Button::setCurrentState(state);
}

void GameImageButton::refreshIcon() {
  Button::refreshIcon();
  if (const auto picture = refCast<Quad>(icons().defaultValue)) {
    picture->setColor(tintFor(currentState()));
  }
}

void GameImageButton::onDispose() {
  load_.cancel();
  data = {};
  Button::onDispose();
}

}  // namespace pelor
