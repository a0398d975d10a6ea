/*
 * Keeps a scrolling strip of page numbers in step with the manager. News of the page count resizes
 * the list, and news of the current page selects its number and scrolls to it. A tapped number
 * goes to the manager as a request, whereas the arrows scroll the strip alone and leave the mines'
 * page as it is. List items count from 1, the manager's pages from 0.
 */
#include "ui/mines/MineralListPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/pvp/MineralManager.h"
#include "ui/mines/MineralPageCell.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::mines {
namespace {

constexpr double stripWidth = 348;
constexpr double gap = 5;
constexpr double turnSeconds = 0.01;

}  // namespace

void MineralListPane::onCreate() {
  Control::onCreate();
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"))
      ->setAlpha(0.6);
  list_ = add<GameList>({.x = (Width - stripWidth) / 2,
                         .y = (Height - MineralPageCell::Height) / 2,
                         .width = stripWidth,
                         .height = MineralPageCell::Height});
  list_->setLayout(HorizontalLayout{.gap = gap});
  list_->setSnapToPages(true);
  list_->setItemRendererType<MineralPageCell>();
  list_->on(Event::Triggered, this, &MineralListPane::onNumber);
  list_->on(Event::Scroll, this, &MineralListPane::onScroll);

  left_ = add<GameImageButton>({.x = 44, .y = 12});
  left_->setUrl("shops/arrows");
  // Both arrows use one picture, so the left one is mirrored.
  left_->setScaleX(-1);
  left_->on(Event::Triggered, this, &MineralListPane::turnBack);
  right_ = add<GameImageButton>({.x = Width - 44, .y = 12});
  right_->setUrl("shops/arrows");
  right_->on(Event::Triggered, this, &MineralListPane::turnOn);
  // Both start disabled; onScroll enables them once the strip has somewhere to go.
  left_->setEnabled(false);
  right_->setEnabled(false);

  const auto mines = Global::mineralMgr();
  mines->on(GameEvent::UPATE_MINERALINFOPAGE, this, &MineralListPane::onPages);
  mines->on(GameEvent::UPDATE_CURRENTPAGE, this, &MineralListPane::onPage);
  // Fills the strip from the manager's present state, as its events tell only of later changes.
  onPages();
}

// Items are added or removed at the end only, so index i always holds the number i + 1: going from
// 8 pages to 6 drops 8, then 7. A negative total counts as no pages.
void MineralListPane::onPages() {
  const auto mines = Global::mineralMgr();
  const int pages = std::max(mines->getTotalPage(), 0);
  auto& numbers = list_->dataProvider();
  while (numbers.length() > pages) numbers.removeItemAt(numbers.length() - 1);
  while (numbers.length() < pages) numbers.addItem(numbers.length() + 1);
  // A page that the manager turned to before announcing the area stays selected.
  const int current = mines->getCurrentPage();
  // A current page outside the new range falls back to the first. With no pages at all, showPage
  // refuses even 0 and nothing is selected.
  showPage(current >= 0 && current < pages ? current : 0);
  // Called directly, since a changed number of pages can alter the arrows without any scrolling.
  onScroll();
}

void MineralListPane::onPage(Event& event) {
  showPage(event.data().valueOr(0));
}

// Ignores a page that has no number in the strip, such as one announced before the page count has
// arrived.
void MineralListPane::showPage(int page) {
  if (page < 0 || page >= list_->dataProvider().length()) return;
  list_->setSelectedIndex(page);
  // Whole division finds the strip page: page 13, whose number is 14, stands on strip page 13 / 6
  // = 2.
  list_->scrollToPageIndex(page / NumbersPerStrip);
}

// The event carries the number itself, so 7 asks for page 6. Missing data reads as 0 and is
// dropped by the same test as other values below 1.
void MineralListPane::onNumber(Event& event) {
  const int number = event.data().valueOr(0);
  if (number < 1) return;
  Global::mineralMgr()->getMineralInfoByIndex(number - 1);
}

void MineralListPane::turnBack() {
  list_->scrollToPageIndex(std::max(list_->horizontalPageIndex() - 1, 0), turnSeconds);
}

// The inner max keeps the target at 0 when the list reports no strip pages, where the count less
// one would be -1.
void MineralListPane::turnOn() {
  const int last = std::max(list_->horizontalPageCount() - 1, 0);
  list_->scrollToPageIndex(std::min(list_->horizontalPageIndex() + 1, last), turnSeconds);
}

// An arrow is enabled only while there is a strip page on its side, so a strip with a single page
// has both disabled.
void MineralListPane::onScroll() {
  const int page = list_->horizontalPageIndex();
  left_->setEnabled(page > 0);
  right_->setEnabled(page < list_->horizontalPageCount() - 1);
}

}  // namespace pelor::ui::mines
