/*
 * Passes text, format and filters on to a `TextField` when the label is drawn, and reports the
 * field's size as the measured one.
 */
#include "engine/controls/Label.h"

#include <utility>

#include "engine/display/text/TextField.h"

namespace pelor {

void Label::setText(std::string text) {
  change(text_, std::move(text), Invalid::Data);
}

void Label::setTextFormat(const TextFormat& format) {
  change(format_, format, Invalid::Styles);
}

void Label::setFilters(std::vector<TextFilter> filters) {
  change(filters_, std::move(filters), Invalid::Styles);
}

TextField& Label::textField() {
  validate();
  return *field_;
}

void Label::onCreate() {
  Control::onCreate();
  field_ = add<TextField>();
}

void Label::draw() {
  if (isInvalid(Invalid::Styles)) {
    field_->setFormat(format_);
    field_->setFilters(filters_);
  }
  if (isInvalid(Invalid::Data)) {
    // `setHtml` marks this flag too, so the same text is handed over again in its other reading.
    if (html_) {
      field_->setHtmlText(text_);
    } else {
      field_->setText(text_);
    }
  }
  field_->setWrap(wordWrap_ ? TextWrap::Words : TextWrap::None);
  field_->setBox(explicitWidth(), explicitHeight());
  // Read last, since format, text, wrapping and box all bear on the field's size.
  setMeasuredSize({field_->width(), field_->height()});
}

}  // namespace pelor
