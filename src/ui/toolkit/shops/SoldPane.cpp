/*
 * Offers the junk in the bag for sale in one go. The constructor counts the bag and fills the
 * entries, the list to send and the total together, so what the pane shows is what it sends. The
 * stage handler then lays these out, and the sell button sends the list once and waits for the
 * answer. `offerJunkSale` relies on the counting being done at construction: it can look at the
 * entries and drop an empty pane before it is ever opened.
 */
#include "ui/toolkit/shops/SoldPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconNameBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr Rgb bandTint = 0x57381A;
constexpr double bandY = 76;
constexpr double bandHeight = 120;
constexpr double iconScale = 0.5;
/// An icon at half size.
constexpr double iconSide = 45;
constexpr double columnWidth = 190;
constexpr double titleWidth = 262;
constexpr double titleHeight = 33;

}  // namespace

SoldPane::SoldPane() : ScaleDisplayObjectAnimatable(Width, Height) {
  for (const int id : junkItemIds) {
    const int count = Global::bagMgr()->getItemCountById(id);
    if (count <= 0) continue;
    const auto item = ItemDB::Item(id, count);
    // Without its model an item has no price to read below, so it is left out of the entries, the
    // list and the total alike.
    if (!item || !item->Model) continue;
    entries_.push_back(item);
    // The list is flat, each id followed by its count: 3 of item 7 and 5 of item 9 become 7, 3, 9,
    // 5. The two pushes must stay together and in this order.
    saleList_.push_back(id);
    saleList_.push_back(count);
    // One factor is widened first, so that a large stack at a high price is multiplied in 64 bits.
    total_ += std::int64_t{item->Model->SellMoney} * count;
  }
}

SoldPane::~SoldPane() = default;

void SoldPane::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  // The title bar straddles the top edge.
  addChild({.x = (Width - titleWidth) / 2,
            .y = -titleHeight / 2,
            .width = titleWidth,
            .height = titleHeight},
           Res::getScale9Image("ui/ui", "title_bg"));
  add<GameLabel>(
      {.y = -titleHeight / 2 + 5, .width = Width}, Lang::Sale_Not_Use_Goods(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 20, .align = TextAlign::Center});
  add<GameLabel>(
      {.x = 20, .y = 40, .width = Width - 40}, Lang::Sale_Not_Use_Goods_Tip(),
      LabelStyle{.color = AssetsPack::LABEL_LIGHTBROWN, .align = TextAlign::Center, .wrap = true});
  // Added before the icons, so that it lies behind them.
  addChild({.x = 10, .y = bandY, .width = Width - 20, .height = bandHeight, .touchable = false},
           Res::getImage("images/hook_bg"))
      ->setColor(bandTint);

  // One entry in the middle, two side by side, three in two columns with the third under the first.
  const int shown = static_cast<int>(entries_.size());
  const int columns = shown == 1 ? 1 : 2;
  const int rows = shown > 2 ? 2 : 1;
  const double left = (Width - columns * columnWidth) / 2 + 20;
  // The rows share the band's height, and each icon is centred in its row. With three entries a
  // row is 60 high, and the third (i = 2) falls in column 0, row 1, at y = 76 + 60 + (60 - 45) / 2
  // = 143.5. A single entry has the whole 120 and stands at 76 + 37.5 = 113.5.
  const double rowHeight = bandHeight / rows;
  for (int i = 0; i < shown; ++i) {
    const auto icon =
        add<IconNameBase>({.x = left + (i % columns) * columnWidth,
                           .y = bandY + (i / columns) * rowHeight + (rowHeight - iconSide) / 2,
                           .touchable = false});
    icon->setScaleOff(iconScale);
    icon->setColor(AssetsPack::LABEL_WHITE);
    icon->setData(entries_[i]);
  }

  add<GameLabel>({.x = 150, .y = bandY + bandHeight + 12}, Lang::Gain_Money(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW});
  add<ResIconLabel>({.x = 250, .y = bandY + bandHeight + 10},
                    ResourceAmount{.type = Enums::eResourceType_Money})
      ->setCount(total_);

  sell_ = add<GameButton>({.x = (Width - 100) / 2, .y = Height - 52, .width = 100}, Lang::Sale());
  sell_->on(Event::Triggered, this, &SoldPane::onSell);
  const auto close = add<GameImageButton>({.x = Width - 46, .y = 4});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this,
            [this] { Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true); });
  startOpen();
}

void SoldPane::onSell() {
  // A second tap while the sale waits for its answer sends nothing, so the same items are not
  // offered twice.
  if (selling_.isBusy() || saleList_.empty()) return;
  selling_.hold(Global::rpc()->SellItems(saleList_)).callback(this, &SoldPane::onSold);
}

void SoldPane::onSold(int result, WireInt silver) {
  // After a failure the pane stays open with its list unchanged, and the button can be tapped
  // again.
  if (result != 0) return;
  // The message names the silver that the answer reports, not the total reckoned here.
  Global::windowMgr()->showMsg(Common::Substitute(Lang::Sale_Succ_Info(), silver.value()),
                               AssetsPack::LABEL_GREEN);
  Res::playSound("sound/ui/get_money");
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

void SoldPane::onDispose() {
  selling_.release();
  sell_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

// Returns whether a pane was opened, so a caller can go on with something else when there is
// nothing to sell.
bool offerJunkSale() {
  // Junk that the item sheet lacks cannot be shown or priced, so it alone offers nothing.
  const auto pane = make<SoldPane>();
  if (pane->entries().empty()) return false;
  Global::windowMgr()->toopTip(pane);
  return true;
}

}  // namespace pelor
