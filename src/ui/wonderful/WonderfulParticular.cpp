/*
 * Fills the window once from its argument: the frame comes first, then a vertically scrolling
 * column with one item for each quest that groupOf returns.
 */
#include "ui/wonderful/WonderfulParticular.h"

#include "engine/controls/scroll/ScrollContainer.h"
#include "game/data/Lang.h"
#include "game/records/DailyQuestDB.h"
#include "ui/wonderful/WonderfulEntries.h"
#include "ui/wonderful/WonderfulFrame.h"
#include "ui/wonderful/WonderfulItem.h"

namespace pelor::ui::wonderful {
namespace {

constexpr double areaY = 60;
constexpr double areaHeight = 340;
/// The frame's border: the steps' bands, as wide as the window, end inside it.
constexpr double frameBorder = 8;

}  // namespace

void WonderfulParticular::initialize() {
  addWonderfulFrame(*this, Width, Height, Lang::WonderfulDetails());
  // An absent argument, one of another type and a null reference all end as a null quest here.
  const auto quest = data().tryAs<Ref<DailyQuestDB>>().value_or(nullptr);
  if (!quest) return;
  const auto area = add<ScrollContainer>(
      {.x = frameBorder, .y = areaY, .width = Width - 2 * frameBorder, .height = areaHeight});
  area->setHorizontalScrollPolicy(ScrollPolicy::Off);
  double y = 0;
  for (const auto& member : groupOf(*quest, false)) {
    // The area starts 8 inside the window, so x = -8 puts the window-wide item back at the
    // window's own left edge.
    const auto item = area->content()->add<WonderfulItem>({.x = -frameBorder, .y = y});
    item->init(member);
    y += item->height() + 5;
    items_.push_back(item);
  }
}

}  // namespace pelor::ui::wonderful
