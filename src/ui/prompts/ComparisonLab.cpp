/*
 * Lays out one row from left to right at fixed columns, chosen by the kind of row. An addition in
 * brackets is optional, and the whole row moves left when there is one. The band and the row can
 * be made in either order, since the band goes in at the bottom of the child list.
 */
#include "ui/prompts/ComparisonLab.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::ui::prompts {
namespace {

// The x of each part, before any shift.
struct Columns {
  double name;
  double oldValue;
  double arrow;
  double newValue;
  double addition;
};

constexpr Columns levelLayout = {50, 180, 230, 296, 330};
constexpr Columns normalLayout = {70, 160, 210, 276, 310};
/// How far a row with an addition moves to the left, to make room for it.
constexpr double additionShift = 44;
constexpr double textY = 10;
constexpr double arrowY = 3;
constexpr Rgb nameColor = 0xE9B500;

}  // namespace

void ComparisonLab::setbackground(Rgb color) {
  const auto band = Res::getImage("images/hook_bg");
  band->place({.width = Width, .height = Height});
  band->setColor(color);
  addChildAt(band, 0);
}

void ComparisonLab::init(const std::string& name, const std::string& oldValue,
                         const std::string& newValue, const std::string& addition, bool isLevel) {
  const Columns& columns = isLevel ? levelLayout : normalLayout;
  // In the normal layout an addition moves the name from 70 to 26 and the new value from 276 to
  // 232, and the brackets start at 266 instead of 310.
  const double shift = addition.empty() ? 0 : -additionShift;
  add<GameLabel>({.x = columns.name + shift, .y = textY}, TitleLabel::asHeading(name),
                 LabelStyle{.color = nameColor});
  add<GameLabel>({.x = columns.oldValue + shift, .y = textY}, oldValue);
  addChild({.x = columns.arrow + shift, .y = arrowY}, Res::getImage("bg/arrows"));
  // The one label that is kept, for newValue(), which is null until init has run.
  new_ = add<GameLabel>({.x = columns.newValue + shift, .y = textY}, newValue);
  if (addition.empty()) return;
  add<GameLabel>({.x = columns.addition + shift, .y = textY}, "(" + addition + ")",
                 LabelStyle{.color = AssetsPack::LABEL_GREEN});
}

}  // namespace pelor::ui::prompts
