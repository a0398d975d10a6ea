#include "ui/toolkit/buttons/GameButton.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/labels/FitText.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

GameButton::GameButton(std::string label, SkinType skinType)
    : firstLabel_(std::move(label)), skinType_(skinType) {
  colors_.defaultValue = AssetsPack::LABEL_YELLOW;
  colors_.defaultSelectedValue = AssetsPack::LABEL_WHITE;
  colors_.at(ButtonState::Disabled, false) = AssetsPack::DISABLE_COLOR;
}

void GameButton::onCreate() {
  Button::onCreate();
  setLabel(std::move(firstLabel_));
  setHeight(44);
  setPadding({.top = 1, .right = 14, .left = 14});
}

void GameButton::setPromptIcon(bool shown) {
  if (!shown) return disposeAndReset(promptIcon_);
  if (promptIcon_) return;
  promptIcon_ = addChild({.touchable = false}, Res::getImage("hall/talent"));
  placePromptIcon();
}

void GameButton::placePromptIcon() {
  if (promptIcon_) promptIcon_->setPosition(width() - 17, -10);
}

void GameButton::setDefaultSelectedColor(Rgb color) {
  change(colors_.defaultSelectedValue, color, Invalid::Styles);
}

void GameButton::setStateColor(ButtonState state, bool selected, Rgb color) {
  change(colors_.at(state, selected), color, Invalid::Styles);
}

void GameButton::onResize() {
  Button::onResize();
  placePromptIcon();
}

void GameButton::setCurrentState(ButtonState state) {
  if (state == ButtonState::Down) playClickSound();
  Button::setCurrentState(state);
}

Ref<Label> GameButton::createLabel() {
  return make<GameLabel>("",
                         LabelStyle{.size = AssetsPack::lable_size3, .filter = FilterType::Shadow});
}

void GameButton::refreshLabelStyles(Label& label) {
  TextFormat format = label.textFormat();
  format.color = *colors_.valueFor(currentState(), isSelected());
  if (smallestLabelSize_ > 0) format.size = AssetsPack::lable_size3;
  label.setTextFormat(format);
  if (smallestLabelSize_ > 0) {
    // The button's own label, made by createLabel.
    fitToWidth(static_cast<GameLabel&>(label), width() - padding().horizontal(),
               smallestLabelSize_);
  }
}

void GameButton::onDispose() {
  arg = {};
  Button::onDispose();
}

}  // namespace pelor
