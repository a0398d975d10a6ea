/*
 * Writes names and amounts as markup and shows such lines on a pool of labels, one label a line,
 * in a padded column.
 */
#include "ui/toolkit/panels/PropertyBox.h"

#include <fmt/format.h>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/common/Colors.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor {

PropertyBox::PropertyBox() : HorizontalLayoutDisplay(Width) {}

PropertyBox::~PropertyBox() = default;

std::string PropertyBox::bonusLine(std::string_view name, int amount) {
  // The format writes the sign itself: 5 becomes "+5", -3 stays "-3" and 0 becomes "+0".
  return TitleLabel::asHeading(name) +
         Common::setColorToString(fmt::format("  {:+}", amount), kWhite);
}

std::string PropertyBox::propertyLine(int propId, int amount) {
  return bonusLine(PropTool(propId).porpName(), amount);
}

void PropertyBox::onCreate() {
  HorizontalLayoutDisplay::onCreate();
  setPadding({.top = 8, .right = 10, .bottom = 8, .left = 10});
  setGap(-2);
  setBackground(Res::getScale9Image("ui/ui", "descrip_pane"));
}

void PropertyBox::setLines(const std::vector<std::string>& lines) {
  resizePool(labels_, lines.size(), [this] {
    // Lines wrap at 210 - 20 = 190, the width inside the padding.
    return add<GameLabel>(
        {.width = Width - padding().horizontal()}, "",
        LabelStyle{.color = AssetsPack::LABEL_YELLOW, .html = true, .wrap = true});
  });
  for (std::size_t i = 0; i < lines.size(); ++i) labels_[i]->setText(lines[i]);
  // Needed even when the number of labels stays the same, since a new text may wrap to another
  // height.
  markInvalid(Invalid::Layout);
}

}  // namespace pelor
