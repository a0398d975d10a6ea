/*
 * Puts one window at a time on the stage and lays around it what the kind in its table row asks
 * for. addWindow finds the row, clears the old window, makes the new one, hands it its data and
 * adds it, and only then dresses it, because the dressing measures the finished window. A window's
 * own code may run during that and close or replace it, so addWindow compares window_ with its
 * local reference before it goes on. The file-wide pointer to the showing pane lets shownId answer
 * without a pane at hand.
 */
#include "ui/toolkit/windows/WindowsPane.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Error.h"
#include "engine/display/Quad.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowRequest.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor {
namespace {

constexpr Size frameSize{800, 450};
constexpr double bandHeight = 80;
constexpr double titleWidth = 200;
constexpr double dimmedAlpha = 0.8;

/// The pane whose window was added last, until it is cleared.
const WindowsPane* showing = nullptr;

/// Two windows are named after what they show: the challenges on the boss page, and each shop.
std::string titleOf(const WindowRow& row, const Value& data) {
  // An argument that yields no int counts as page 0, which matches no special case and leaves the
  // row's own title. For the shops, page 3 gives Combat_Shop, while page 6 falls through to
  // Common_Shop.
  const int page = data.tryAs<int>().value_or(0);
  if (row.id == WindowIds::WINDOW_CHALLENGE && page == 2) return Lang::ChallengeBOSS();
  if (row.id == WindowIds::WINDOW_SHOPS) {
    if (page == 2) return Lang::Mystical_Shop();
    if (page == 3) return Lang::Combat_Shop();
    if (page == 4) return Lang::Arena_Shop();
    if (page == 5) return Lang::Gem_Shop();
    if (page == 8) return Lang::Guild_Shop();
  }
  return row.title ? row.title() : "";
}

}  // namespace

bool WindowsPane::addWindow(const WindowRequest& request) {
  const WindowRow* row = WindowTable::find(request.id);
  if (!row) return false;
  // Comes after the lookup, so that an id without a window leaves the present one standing.
  clear();

  // The local reference keeps the window alive and comparable even if its own code clears this
  // pane while it is being added.
  const Ref<GameWindows> window = window_ = row->factory();
  windowId_ = request.id;
  showing = this;
  const bool built = guarded(fmt::format("Opening window {}", request.id),
                             [&] {
                               // Data and return chain go in before addChild, so that code run by
                               // the adding can already read them.
                               if (!request.data.isAbsent()) window->setData(request.data);
                               if (!request.lastAction.empty())
                                 window->lastWindow(request.lastAction);
                               addChild(window);
                             }) &&
                     !window->hasFailedToBuild();
  // Half built, it could show anything, or nothing to leave by.
  if (!built) {
    // The pane has been cleared or given to another window meanwhile. Clearing it here would take
    // down that newcomer.
    if (window_ != window) return true;
    clear();
    return false;
  }
  // A window may close, or lead on to another, while it builds itself.
  if (window_ != window || window->isDisposed()) return true;
  dress(*row, request.data);
  if (!window->hasWayOut()) WayOut::check(*window, fmt::format("Window {}", request.id));
  return true;
}

WindowsPane::~WindowsPane() {
  // Another pane may have taken over since, and its claim must stay.
  if (showing == this) showing = nullptr;
}

int WindowsPane::shownId() {
  return showing ? showing->windowId_ : 0;
}

void WindowsPane::clear() {
  // The members are reset before the children are disposed, so that code run by the disposal finds
  // no window here.
  window_.reset();
  windowId_ = 0;
  if (showing == this) showing = nullptr;
  windowBottom_.reset();
  disposeChildren();
}

void WindowsPane::dress(const WindowRow& row, const Value& data) {
  windowBottom_ = make<Sprite>();
  // The window is already a child, so index 0 puts the backdrop and frame beneath it.
  addChildAt(windowBottom_, 0);
  switch (row.kind) {
    case WindowKind::Framed:
      return addFrame(titleOf(row, data));
    case WindowKind::FullScreen:
      window_->setPosition(0, 0);
      addCloseButton(designArea().width - 80, 5);
      return;
    case WindowKind::Dimmed: {
      // Has to come before closeButtonAtCorner, which reads the position set here.
      centerOnBackdrop(dimmedAlpha);
      const Point corner = closeButtonAtCorner();
      return offerToGuide(addCloseButton(corner.x, corner.y), {12});
    }
    case WindowKind::Opaque:
      centerOnBackdrop(1);
      if (row.id == WindowIds::WINDOW_CHAT) addBands();
      return;
    case WindowKind::DimmedWithoutClose:
      return centerOnBackdrop(dimmedAlpha);
  }
}

// All heights hang on the frame's top edge. With corner.y at 25, the title lies at 60, the window
// at 102 and the close button at 40 plus the window's own offset.
void WindowsPane::addFrame(const std::string& title) {
  const Point corner = centeredOnScreen(frameSize.width, frameSize.height);
  addBands();
  windowBottom_->addChild({.x = corner.x, .y = corner.y}, Res::getMovieClip("ui/ui", "main"));
  window_->setPosition(5, corner.y + 77);
  add<GameLabel>(
      {.x = (designArea().width - titleWidth) / 2, .y = corner.y + 35, .width = titleWidth}, title,
      LabelStyle{.color = AssetsPack::TITLE, .size = 24, .align = TextAlign::Center});
  addCloseButton(designArea().width - 85, corner.y + 15 + window_->off());
}

void WindowsPane::addBands() {
  const auto band = [] { return Res::getMovieClip("ui/ui", "window_bottom"); };
  // Flipped about its y of 80, the band reaches up towards the top edge. The other one starts 80
  // above the bottom edge.
  windowBottom_->addChild({.y = bandHeight}, band())->setScaleY(-1);
  windowBottom_->addChild({.y = designArea().height - bandHeight}, band());
}

void WindowsPane::centerOnBackdrop(double alpha) {
  windowBottom_->addChild(makeBackdrop(alpha));
  window_->setPosition(centeredOnScreen(window_->width(), window_->height()));
}

// A window 400 wide at x 200 gets its button at 200 + 400 - 50 = 550. From 800 wide on, the button
// is placed from the right edge of the design area instead, and from 450 high on it moves from 5
// above the window's top to 10 below it.
Point WindowsPane::closeButtonAtCorner() const {
  const bool isWide = window_->width() >= frameSize.width;
  const bool isHigh = window_->height() >= frameSize.height;
  return {isWide ? designArea().width - 85 : window_->x() + window_->width() - 50,
          window_->y() + (isHigh ? 10 : -5) + window_->off()};
}

Ref<DisplayObject> WindowsPane::addCloseButton(double x, double y) {
  const auto button = add<GameImageButton>({.x = x, .y = y});
  button->packImage("ui/ui", "close");
  button->setSound("close");
  // Bound to the window held now, so window_ must be set before a button is added.
  button->on(Event::Triggered, window_, &GameWindows::close);
  window_->setWindowClose(button);
  offerToGuide(button, {23, 29, 30, 41,  57,  61,  66,  75,  79,  82,  83,  87,  90,  93,
                        94, 97, 98, 101, 103, 104, 106, 112, 122, 131, 141, 144, 148, 154});
  return button;
}

}  // namespace pelor
