/*
 * Lays the whole guide out once, from top to bottom, when the window initializes. A running y is
 * shared by two local helpers: one makes a label and measures it, the other sets an item at y and
 * moves y past it. Sections therefore need no fixed heights, but items must be added in reading
 * order.
 */
#include "ui/strategy/StrategyLayer.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "ui/strategy/StrategyContent.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::strategy {
namespace {

constexpr Rgb headingColor = 0xE9B500;
constexpr Rgb textColor = 0xE5BD7C;

/// The pictures of a row in two columns, picture i in column i mod 2 and line i div 2.
Ref<Sprite> pictureBlock(const PictureRow& pictures) {
  const auto block = make<Sprite>();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto picture = Res::getImage(pictures[i]);
    // A picture that is not found leaves its cell empty; the others keep their places, since these
    // come from i.
    if (!picture) continue;
    block->addChild({.x = i % 2 == 0 ? StrategyLayer::firstColumn : StrategyLayer::secondColumn,
                     .y = static_cast<double>(i / 2) * StrategyLayer::lineHeight,
                     .width = StrategyLayer::pictureWidth,
                     .height = StrategyLayer::pictureHeight,
                     .touchable = false},
                    picture);
  }
  return block;
}

}  // namespace

void StrategyLayer::initialize() {
  if (const auto background = Res::getMovieClip("ui/main", "wpanebg2")) {
    addChild({.touchable = false}, background);
  }
  // The page keeps a margin of 10 at the left, right and bottom, and none at the top.
  page_ = add<ScrollContainer>(
      {.x = margin, .width = width() - 2 * margin, .height = height() - margin});
  const auto& content = page_->content();
  const double column = page_->width();
  double y = 0;
  const auto place = [&](const Ref<DisplayObject>& item, double height) {
    item->setY(y);
    y += height + itemGap;
  };
  const auto label = [&](const std::string& text, const LabelStyle& style) {
    const auto added = content->add<GameLabel>({.width = column, .touchable = false}, text, style);
    // The height depends on how the text wraps, so the label is validated before its height is
    // read.
    added->validate();
    place(added, added->height());
  };

  label(strategyHeading(),
        LabelStyle{.color = headingColor, .size = 24, .align = TextAlign::Center, .wrap = true});
  for (const auto& section : strategySections()) {
    label(section.title, LabelStyle{.color = textColor, .size = 20, .wrap = true});
    for (const auto& item : section.items) {
      if (const auto* paragraph = std::get_if<std::string>(&item)) {
        label("\t" + *paragraph, LabelStyle{.color = textColor, .wrap = true});
      } else if (const auto& pictures = std::get<PictureRow>(item); !pictures.empty()) {
        // Rounds up to whole lines: 3 pictures give 2 lines, and a height of 50 + 40 = 90.
        const auto lines = static_cast<double>((pictures.size() + 1) / 2);
        place(content->addChild({}, pictureBlock(pictures)),
              (lines - 1) * lineHeight + pictureHeight);
      }
    }
    // A label of spaces leaves an empty line after each section.
    label("    ", LabelStyle{.color = textColor});
  }
}

}  // namespace pelor::ui::strategy
