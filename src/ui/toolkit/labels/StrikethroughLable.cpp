/*
 * Stores the text until the next `draw`, which measures it, places it to the left of the control's
 * origin and stretches a line across it.
 */
#include "ui/toolkit/labels/StrikethroughLable.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr double lineY = 8;

}  // namespace

StrikethroughLable::StrikethroughLable() = default;

StrikethroughLable::~StrikethroughLable() = default;

void StrikethroughLable::setText(std::string text) {
  change(text_, std::move(text), Invalid::Data);
}

void StrikethroughLable::initialize() {
  label_ = add<GameLabel>({}, "", LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 12});
  // Added after the label so that the line lies over the text.
  line_ = addChild({.touchable = false}, Res::getImage("images/strikethrough"));
  line_->setColor(kWhite);
}

void StrikethroughLable::draw() {
  if (!isInvalid(Invalid::Data)) return;
  label_->setText(text_);
  label_->validate();
  // The width is current only after `validate`. A text 40 wide puts both label and line at x -40,
  // so both end at 0.
  const double width = label_->width();
  label_->setX(-width);
  line_->setPosition(-width, lineY);
  line_->setWidth(width);
  line_->setHeight(1);
  line_->setVisible(!text_.empty());
}

void StrikethroughLable::onDispose() {
  label_ = nullptr;
  line_ = nullptr;
  Control::onDispose();
}

}  // namespace pelor
