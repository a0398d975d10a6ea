/*
 * Replaces the base icon's own count with a text label that is made once and afterwards only given
 * new text and a new place.
 */
#include "ui/toolkit/icons/IconBaseLab.h"

namespace pelor {

IconBaseLab::IconBaseLab(bool showX, std::string bgUrl)
    : IconBase(std::move(bgUrl)), showX_(showX) {}

void IconBaseLab::onCreate() {
  IconBase::onCreate();
  label_ = make<GameLabel>("", LabelStyle{.color = 0x000000, .filter = FilterType::ThickOutline});
  addToSlot(label_, SelectionSlot + 1);
}

void IconBaseLab::refreshLabelData() {
  label_->setText((showX_ ? "× " : "") + std::to_string(count()));
}

void IconBaseLab::layoutContent() {
  IconBase::layoutContent();
  // Its height is read next, so the new text has to be measured first.
  label_->validate();
  label_->setPosition(width() + 5, (height() - label_->height()) / 2);
}

}  // namespace pelor
