/*
 * Draws a stretched background as large as the pane and offers derived boxes a message label and a
 * change of height.
 */
#include "ui/toolkit/popups/NoticeBox.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double sideMargin = 28;

}  // namespace

void NoticeBox::onCreate() {
  SpritePane::onCreate();
  background_ = addChild({.width = width(), .height = height()},
                         Res::getScale9Image("ui/ui", "challenge_level_bg"));
}

Ref<GameLabel> NoticeBox::addMessage(const std::string& text) {
  const LabelStyle style{.color = AssetsPack::LABEL_RED,
                         .size = 16,
                         .filter = FilterType::Shadow,
                         .leading = 5,
                         .html = true,
                         .wrap = true};
  // A box 330 wide leaves 330 - 2 * 28 = 274 for the text.
  const auto label =
      add<GameLabel>({.x = sideMargin, .y = 25, .width = width() - 2 * sideMargin}, text, style);
  label->validate();
  return label;
}

void NoticeBox::resize(double height) {
  // The reported size and the background are kept equal by hand. The background must exist, so
  // this may run only after `onCreate`.
  setReportedSize({width(), height});
  background_->setHeight(height);
}

}  // namespace pelor
