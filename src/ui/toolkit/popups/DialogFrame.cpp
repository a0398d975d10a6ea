/*
 * Builds a titled panel in layers, the background first, then the plate, the title and the close
 * button, so that each is drawn over the one before. The constructor only stores the size, text
 * and style, and the children are made from them in `onCreate`. A tap on the button runs
 * `onClose`, which tells the listeners before it removes anything.
 */
#include "ui/toolkit/popups/DialogFrame.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {

DialogFrame::DialogFrame(double width, double height, std::string title,
                         const DialogFrameStyle& style)
    : width_(width), height_(height), titleText_(std::move(title)), style_(style) {}

DialogFrame::~DialogFrame() = default;

void DialogFrame::onCreate() {
  Sprite::onCreate();
  addChild({.width = width_, .height = height_},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (width_ - style_.plateWidth) / 2,
            .y = style_.plateY,
            .width = style_.plateWidth,
            .height = style_.plateHeight},
           Res::getScale9Image("ui/ui", "title_bg"));
  title_ = add<GameLabel>(
      {.width = width_}, titleText_,
      LabelStyle{.color = style_.titleColor, .size = style_.titleSize, .align = TextAlign::Center});
  // A fixed top wins. Otherwise the label is measured first, since its height is needed to centre
  // it: 21 high on the default plate gives 2 + (33 - 21) / 2 = 8.
  if (style_.titleY) {
    title_->setY(*style_.titleY);
  } else {
    title_->validate();
    title_->setY(style_.plateY + (style_.plateHeight - title_->height()) / 2);
  }
  close_ = add<GameImageButton>({.x = width_ - style_.closeRight, .y = style_.closeY});
  close_->packImage("ui/ui", "close");
  close_->on(Event::Triggered, this, &DialogFrame::onClose);
}

void DialogFrame::onClose() {
  // A listener may remove and dispose the frame, so this reference keeps it alive for the check
  // that follows.
  const Ref<DialogFrame> self = this;
  dispatch(Event::Close);
  if (!parent() || isDisposed()) return;
  Global::windowMgr()->removePopUp(self, true);
}

void DialogFrame::onDispose() {
  title_ = nullptr;
  close_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor
