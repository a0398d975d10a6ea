/*
 * Shows a caption and its value as two labels, with an optional plate behind them. Changes to text
 * or style are stored and show at the next `draw`, which first pushes them into the labels, then
 * fits the plate, and places both labels last, since their positions depend on sizes known only
 * after they have been validated.
 */
#include "ui/toolkit/labels/TitleLabel.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/display/Scale9Image.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {

TitleLabel::TitleLabel(std::string title, std::optional<std::string> value,
                       const TitleLabelStyle& style)
    : title_(std::move(title)), value_(std::move(value)), style_(style) {}

TitleLabel::~TitleLabel() = default;

std::string TitleLabel::asHeading(std::string_view caption) {
  // The argument is a set of characters, not a suffix, so any mix at the end goes: "Score : "
  // gives "Score". A caption of nothing but colons and blanks finds no end and gives an empty
  // text.
  const std::size_t end = caption.find_last_not_of(": ");
  return std::string(caption.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

void TitleLabel::setValue(double number) {
  setValue(formatNumber(number));
}

TitleLabelStyle& TitleLabel::restyle() {
  markInvalid(Invalid::Styles);
  return style_;
}

void TitleLabel::setColor(Rgb color) {
  restyle().titleColor = color;
  restyle().valueColor = color;
}

void TitleLabel::initialize() {
  titleLabel_ = add<GameLabel>();
  valueLabel_ = add<GameLabel>();
}

void TitleLabel::draw() {
  commitTexts();
  commitPlate();
  layOut();
}

void TitleLabel::commitTexts() {
  // The label sets its value a blank's width apart by itself, so a caption that ends in its own
  // blank, as a caption joined to its value in one text does, shows without it.
  const std::size_t end = title_.find_last_not_of(' ');
  titleLabel_->setText(title_.substr(0, end == std::string::npos ? 0 : end + 1));
  titleLabel_->setVisible(!title_.empty());
  titleLabel_->setColor(style_.titleColor);
  titleLabel_->setFontSize(style_.size);
  titleLabel_->setFilterType(style_.filterType);
  // `layOut` reads the size of this label and of the value's, so both are validated here, after
  // their last change.
  titleLabel_->validate();

  valueLabel_->setText(value());
  valueLabel_->setVisible(!value().empty());
  valueLabel_->setColor(style_.valueColor);
  valueLabel_->setFontSize(style_.valuesize != 0 ? style_.valuesize : style_.size);
  valueLabel_->setFilterType(style_.filterType);
  valueLabel_->setHtml(style_.isHtml);
  if (style_.valueWidth > 0) {
    valueLabel_->setWidth(style_.valueWidth);
    valueLabel_->setWordWrap(true);
  }
  if (style_.isCenter) valueLabel_->center();
  valueLabel_->validate();
}

void TitleLabel::commitPlate() {
  // The plate is made once and then only resized; a width of 0 disposes of it, and a later width
  // makes a new one.
  if (style_.bgWidth == 0) return disposeAndReset(plate_);
  if (!plate_) {
    plate_ = Res::getScale9Image("ui/main", "titleLabel_bg");
    // Both labels are children since `initialize`, so index 0 puts the plate behind them.
    addChildAt(plate_, 0);
  }
  plate_->setSize(style_.bgWidth, style_.bgHeight);
}

void TitleLabel::layOut() {
  const Size title = titleLabel_->size();
  const Size value = valueLabel_->size();
  const bool isFixed = style_.tatilWidth != 0;
  // Set before the labels are placed, because `height()` is read below to set the value on the
  // bottom edge.
  setMeasuredSize({isFixed ? style_.tatilWidth : title.width + value.width + style_.gap,
                   std::max(title.height, value.height)});

  titleLabel_->setX(style_.paddingLeft);
  // With `tatilWidth` 200 and a value 50 wide, the value starts at 150 and `gap` plays no part.
  // Otherwise a padding of 4, a title of 30.6 and a gap of 5 give trunc(34.6) + 5 = 39.
  valueLabel_->setX(isFixed ? style_.tatilWidth - value.width
                            : std::trunc(style_.paddingLeft + title.width) + style_.gap);
  const bool centres = style_.bgHeight > 0;
  titleLabel_->setY(centres ? (style_.bgHeight - title.height) / 2 : 0);
  valueLabel_->setY(centres ? (style_.bgHeight - value.height) / 2 : height() - value.height);
}

}  // namespace pelor
