/*
 * Keeps a sideways strip of icons in step with a list of entries, the last of which is the
 * selected one. A derived pane hands over the whole list to `showCrumbs`, which fits the number of
 * icons to it and then lets each icon's `setEntry` rebuild only what changed. A tap travels the
 * other way, as a position passed to `onCrumb`. The strip exists from `onCreate` until
 * `onDispose`, so `showCrumbs` must run between the two.
 */
#include "ui/toolkit/compose/ComposeTrailPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "game/records/ItemDB.h"
#include "game/records/RoleTalent.h"
#include "ui/toolkit/compose/ComposeContend.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/windows/CloseHold.h"

namespace pelor {
namespace {

constexpr double stripX = 30;
constexpr double stripY = 16;
constexpr double stripWidth = ComposeTrailPane::Width - 60;
constexpr double crumbStep = 50;
constexpr double selectedWidth = 45;
constexpr double scrollSeconds = 0.2;

}  // namespace

// The frame is fixed when the `IconBase` is made, so a change of selection needs a new icon. With
// the selection unchanged, the old icon stays and only takes new data.
void ComposetIcon::setEntry(Ref<IiconBaseData> entry, bool selected) {
  const bool restyled = !icon_ || selected != selected_;
  entry_ = std::move(entry);
  selected_ = selected;
  if (restyled) {
    disposeAndReset(icon_);
    icon_ = make<IconBase>(selected ? "icon/selectcompose" : "icon/compose");
    icon_->hideCount();
    addChild(icon_);
  }
  const bool isTalent = refCast<RoleTalent>(entry_) != nullptr;
  const auto item = refCast<ItemDB>(entry_);
  icon_->setScaleOff(isTalent ? TalentScale : ItemScale);
  icon_->setPosition(4, (height() - icon_->height()) / 2);
  // An entry that is neither a talent nor an item gets null data too.
  icon_->setData(isTalent || (item && item->Model) ? entry_ : nullptr);
  // The selected entry stands last and has nothing to point to. An icon used again as the trail
  // grows loses its selection and gains its arrow here.
  if (selected) return disposeAndReset(arrow_);
  if (arrow_) return;
  arrow_ = addChild({.x = 41, .y = 15, .touchable = false}, Res::getImage("icon/compose_point"));
}

void ComposeTrailPane::onCreate() {
  SpritePane::onCreate();
  addChild(Res::getMovieClip("ui/ui", "itemcompele_bg"));
  addChild({.x = 15, .y = 150, .alpha = 0.3, .touchable = false},
           Res::getImage("tooltip/circle_lace"));
  strip_ = add<ScrollContainer>({.x = stripX, .y = stripY, .width = stripWidth, .height = 50});
  strip_->setVerticalScrollPolicy(ScrollPolicy::Off);
}

void ComposeTrailPane::showCrumbs(const std::vector<Ref<IiconBaseData>>& entries) {
  const auto& content = strip_->content();
  // Surplus icons go from the end, so the positions held by the remaining tap handlers stay true.
  while (crumbs_.size() > entries.size()) {
    crumbs_.back()->dispose();
    crumbs_.pop_back();
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i == crumbs_.size()) {
      const auto crumb = content->add<ComposetIcon>({.x = crumbStep * static_cast<double>(i)});
      const int position = static_cast<int>(i);
      crumb->on(Event::Triggered, this, [this, position] { onCrumb(position); });
      crumbs_.push_back(crumb);
    }
    crumbs_[i]->setEntry(entries[i], i + 1 == entries.size());
  }
  // Only the last icon has the narrower width. Five entries take 4 * 50 + 45 = 245, and with a
  // strip of 194 the scroll goes to 51; three entries take 145 and stay at 0.
  const double length =
      entries.empty() ? 0 : crumbStep * static_cast<double>(entries.size() - 1) + selectedWidth;
  strip_->scrollToHorizontalPosition(std::max(0.0, length - stripWidth), scrollSeconds);
}

void ComposeTrailPane::onDispose() {
  strip_ = nullptr;
  crumbs_.clear();
  SpritePane::onDispose();
}

void ComposeTrailPane::dropContent(Ref<ComposeContend>& content) {
  // The hold reads the content, so it has to come before the disposal.
  if (content) CloseHold::holdTheTapWithin(*content);
  disposeAndReset(content);
}

}  // namespace pelor
