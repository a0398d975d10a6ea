/*
 * Picks the font size from the length of the text in each `setText`, including the first call from
 * `GameLabel::onCreate`. `setRole` sets its texts through the same method.
 */
#include "ui/toolkit/labels/NameLable.h"

#include <fmt/core.h>

#include "engine/base/Markup.h"
#include "engine/base/Utf8.h"
#include "game/data/DisplayData.h"
#include "game/data/common/Colors.h"

namespace pelor {
namespace {

constexpr std::size_t longestShortName = 5;

}  // namespace

NameLable::NameLable(double width)
    : GameLabel("", {.color = AssetsPack::LABEL_WHITE, .align = TextAlign::Center}),
      labelWidth_(width) {}

void NameLable::onCreate() {
  GameLabel::onCreate();
  setWidth(labelWidth_);
}

void NameLable::setText(std::string text) {
  // Counts UTF-16 units, so a character outside the basic plane, such as most emoji, counts as
  // two.
  const bool isShort = utf8::utf16Length(text) <= longestShortName;
  setFontSize(isShort ? AssetsPack::lable_size2 : AssetsPack::lable_size3);
  GameLabel::setText(std::move(text));
}

void NameLable::setRole(const IName& named) {
  setText(named.name());
  const Rgb quality = Common::ItemColor(named.qualitycolor());
  if (const int step = named.qualityLevel(); step > 0) {
    setHtml(true);
    // The name now stands in markup, so it is escaped lest a "<" in it be read as a tag. Only the
    // step gets the quality colour.
    setText(escapeMarkup(named.name()) +
            Common::setColorToString(fmt::format("+{}", step), quality));
  } else if (step == 0) {
    setHtml(false);
    setColor(quality);
  }
}

}  // namespace pelor
