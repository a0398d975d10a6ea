/*
 * Keeps one text label beside the icon and refills it from the record and the count whenever the
 * base refreshes its labels.
 */
#include "ui/toolkit/icons/IconNameBase.h"

#include "game/data/DisplayData.h"

namespace pelor {

void IconNameBase::onCreate() {
  IconBase::onCreate();
  label_ = make<GameLabel>("", LabelStyle{.filter = FilterType::Outline});
  addToSlot(label_, SelectionSlot + 1);
}

void IconNameBase::refreshLabelData() {
  // Without a record, or with one that is no `IName`, the name stays empty and the count still
  // shows.
  const auto named = dynamic_cast<const IName*>(data().get());
  label_->setText(" " + (named ? named->name() : std::string{}) + "   × " +
                  std::to_string(count()));
}

void IconNameBase::layoutContent() {
  IconBase::layoutContent();
  label_->validate();
  label_->setPosition(width() + 5, (height() - label_->height()) / 2);
}

}  // namespace pelor
