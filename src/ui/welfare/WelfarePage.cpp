/*
 * Supplies the parts from which the pages of a two-tab face are put together, and passes on the
 * request guards that the face's kind shares. The list and the count stay null until a page adds
 * them. A redraw goes either to this page's own cells or, through the shared requests, to
 * whichever page is shown by then.
 */
#include "ui/welfare/WelfarePage.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/welfare/TwoTabFace.h"

namespace pelor::ui::welfare {
namespace {

constexpr double bandOverhang = 50;
constexpr double bandHeight = 45;
constexpr double listWidth = 700;
constexpr double tileGap = 11;
constexpr int countGlyphs = 8;
/// Five units between the digits, beyond the room that each reel digit keeps round itself: this
/// count stands wider than the investment's and the week gifts' figures, which keep no more apart
/// than the reel gap.
constexpr int countGap = reelDigitsGap + 5;
constexpr double countWidth = 150;

}  // namespace

// The requests are taken by reference at once, because the face is held weakly and may be gone
// when an answer arrives.
WelfarePage::WelfarePage(const Ref<TwoTabFace>& face)
    : SpritePane(Width, Height), face_(face), requests_(face->requests()) {}

WelfarePage::~WelfarePage() = default;

void WelfarePage::refresh() {
  if (list_) list_->updateAllItems();
}

// Starts 50 to the left and is 785 wide, so it still ends at the page's right edge, 735.
Ref<LaceBg> WelfarePage::addBand() {
  return add<LaceBg>({.x = -bandOverhang}, static_cast<int>(Width + bandOverhang),
                     static_cast<int>(bandHeight));
}

// With tabs that end at 290, an `x` of 288 gives 300, while an `x` of 320 stays.
double WelfarePage::besideTabs(double x) const {
  constexpr double clearance = 10;
  const auto face = face_.lock();
  return face ? std::max(x, face->tabsEnd() + clearance) : x;
}

void WelfarePage::addBackdrop(const std::string& url) {
  addChild({.x = -20, .y = 50, .touchable = false}, Res::getImage(url));
}

void WelfarePage::addCount() {
  count_ = add<ImageNumbers>({.x = 62, .y = 90, .width = countWidth, .touchable = false},
                             countGlyphs, countGap);
  count_->center();
  showCount(0);
}

// Needs `addCount` first. The list gets the number before its cells are updated, so that they draw
// with the new one.
void WelfarePage::showCount(int number) {
  count_->setNum(number);
  if (list_) {
    list_->setArg(number);
    list_->updateAllItems();
  }
}

void WelfarePage::makeList(double y, double height) {
  list_ =
      add<GameList>({.x = (Width - listWidth) / 2, .y = y, .width = listWidth, .height = height});
  list_->setLayout(TiledRowsLayout{.gap = tileGap});
  list_->setSelectable(false);
}

bool WelfarePage::claimWaits() const {
  return requests_.claims.isBusy();
}

InFlight& WelfarePage::claims() const {
  return requests_.claims;
}

InFlight& WelfarePage::purchase() const {
  return requests_.purchase;
}

void WelfarePage::refreshShown() const {
  requests_.redrawShown();
}

Ref<WelfarePage> WelfarePage::shownWelfarePage() const {
  return requests_.shownPage();
}

Callback<void()> WelfarePage::refreshShownWhenEnded() {
  // The lambda reaches the requests through this page, which therefore has to live until it has
  // run.
  return strongly(this, [this] { refreshShown(); });
}

}  // namespace pelor::ui::welfare
