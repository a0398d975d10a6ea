/*
 * Builds the pane of VIP privilege pages, with a header and a button on either side that names the
 * neighbouring page. Sheet rows become pages of a horizontal, snapping list. A tap goes through
 * turn to the list, and the list's ScrollComplete brings showPageLabels, which reads the page back
 * from the list. The current page is held by the list alone; no index is kept beside it.
 */
#include "ui/recharge/VipContentPane.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "ui/recharge/VipPerviewCell.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::recharge {
namespace {

constexpr Rgb bandTint = 0x57381A;
constexpr Rgb pageColor = 0xFF3C00;
constexpr double pageWidth = VipPerviewCell::Width;
constexpr double pagesX = (VipContentPane::Width - pageWidth) / 2;
constexpr double turnSeconds = 0.5;

// The row at index 0 is passed over, and so is a row whose Level is 0. An empty sheet gives no
// pages.
std::vector<Row<SheetVipLevelData>> pageLevels() {
  std::vector<Row<SheetVipLevelData>> levels;
  const auto rows = SheetVipLevelData::getDatas();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (rows[i]->Level != 0) levels.push_back(rows[i]);
  }
  return levels;
}

std::string vipPage(int number) {
  return Common::setColorToString("VIP " + std::to_string(number), pageColor, 16);
}

}  // namespace

void VipContentPane::onCreate() {
  Sprite::onCreate();
  setSize(Width, Height);
  const auto strip = [this](double y, double height) {
    const auto band =
        addChild({.y = y, .width = Width, .height = height}, Res::getImage("images/hook_bg"));
    band->setColor(bandTint);
  };
  strip(0, 2);
  strip(2, 38);
  strip(40, 2);
  header_ = add<GameLabel>({.y = 10, .width = Width}, "",
                           LabelStyle{.size = 16, .align = TextAlign::Center, .html = true});

  const auto labelStyle = LabelStyle{.size = 14, .align = TextAlign::Center, .html = true};
  previous_ = add<GameImageButton>({.x = 30, .y = 150});
  previous_->setUrl("level/leftpage");
  previous_->on(Event::Triggered, this, [this] { turn(-1); });
  previousLabel_ = add<GameLabel>({.x = 0, .y = 100, .width = 130}, "", labelStyle);
  // The picture points left; the next button is its mirror.
  next_ = add<GameImageButton>({.x = Width - 30, .y = 150});
  next_->setScaleX(-1);
  next_->setUrl("level/leftpage");
  next_->on(Event::Triggered, this, [this] { turn(1); });
  nextLabel_ = add<GameLabel>({.x = Width - 130, .y = 100, .width = 130}, "", labelStyle);

  pages_ =
      add<GameList>({.x = pagesX, .y = 48, .width = pageWidth, .height = VipPerviewCell::Height});
  pages_->setLayout(HorizontalLayout{});
  pages_->setSelectable(false);
  pages_->setSnapToPages(true);
  pages_->setRows<VipPerviewCell>(pageLevels());
  pages_->on(Event::ScrollComplete, this, &VipContentPane::showPageLabels);

  // Level 3 scrolls to index 2, and the labels follow when the scroll completes. At level 0 or 1,
  // or at one beyond the pages, nothing scrolls, so the labels are written directly.
  const int level = Global::dataMgr()->playerVipLevel();
  if (level > 1 && level - 1 < pageCount()) {
    pages_->scrollToPageIndex(level - 1, turnSeconds);
  } else {
    showPageLabels();
  }
}

int VipContentPane::page() const {
  return pages_->horizontalPageIndex();
}

int VipContentPane::pageCount() const {
  return pages_->dataProvider().length();
}

void VipContentPane::turn(int by) {
  const int goal = page() + by;
  // A step off either end is dropped. The labels are not touched here: they wait for
  // ScrollComplete.
  if (goal < 0 || goal >= pageCount()) return;
  pages_->scrollToPageIndex(goal, turnSeconds);
}

void VipContentPane::showPageLabels() {
  const int current = page();
  header_->setText(vipPage(current + 1) + "  " + Lang::LEVEL_Privilege());
  // With no pages, pageCount() - 1 is -1, so both tests hold and both sides are hidden.
  const bool first = current <= 0;
  const bool last = current >= pageCount() - 1;
  previous_->setVisible(!first);
  previousLabel_->setVisible(!first);
  next_->setVisible(!last);
  nextLabel_->setVisible(!last);
  // At index 2 the header says VIP 3, this label VIP 2 and the next one VIP 4. On the first page
  // this text is VIP 0, but the label is hidden.
  previousLabel_->setText(Lang::LOOK_OVER() + "<br>" + vipPage(current));
  nextLabel_->setText(Lang::LOOK_OVER() + "<br>" + vipPage(current + 2));
}

void VipContentPane::onDispose() {
  header_ = nullptr;
  previous_ = nullptr;
  next_ = nullptr;
  previousLabel_ = nullptr;
  nextLabel_ = nullptr;
  pages_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::recharge
