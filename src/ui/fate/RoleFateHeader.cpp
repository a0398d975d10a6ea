/*
 * Lays out a heading from two labels: the title on the left is refilled from the item's string at
 * each commit, while the reminder on the right is set once, at creation.
 */
#include "ui/fate/RoleFateHeader.h"

#include "game/data/Lang.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::fate {

void RoleFateHeader::initialize() {
  title_ = add<GameLabel>({.x = 6, .y = 8, .touchable = false}, "",
                          LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 18});
  // Spans x 118 to 418, so it ends 6 from the right edge, as the title starts 6 from the left.
  add<GameLabel>(
      {.x = Width - 306, .y = 10, .width = 300, .touchable = false}, Lang::RoleTalentMsg(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Right});
}

void RoleFateHeader::commitData() {
  title_->setText(item());
}

void RoleFateHeader::onDispose() {
  title_ = nullptr;
  CellOf<std::string>::onDispose();
}

}  // namespace pelor::ui::fate
