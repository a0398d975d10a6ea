#include "ui/tradinggacha/TradingGachaCell.h"

#include <algorithm>
#include <string>

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/tradinggacha/BuyItemContent.h"
#include "ui/tradinggacha/TradingGoods.h"

namespace pelor::ui::tradinggacha {
namespace {

constexpr double neededScale = 0.6;
constexpr double neededStep = 56;
constexpr double neededY = 174;

/// The offered reward as one unit brings it, a single one, which the icon shows without a count as
/// every shop's icon counts what one purchase brings; null when it names nothing known.
Ref<ResourceDB> offeredUnit(const TradingGachaItemsDB& offer) {
  if (!offer.Item || !TradingGoods::isKnown(*offer.Item)) return nullptr;
  return ResourceDB::create(offer.Item->Type, 1, offer.Item->Arg);
}

}  // namespace

TradingGachaCell::TradingGachaCell() = default;

TradingGachaCell::~TradingGachaCell() = default;

void TradingGachaCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  // The offer's own icon takes no tap: the row's tap buys.
  offered_ = add<TriggeredIcon>({.x = (Width - 88) / 2, .y = 14, .touchable = false});
  name_ = add<GameLabel>({.x = 6, .y = 106, .width = Width - 12, .touchable = false}, "",
                         LabelStyle{.size = 16, .align = TextAlign::Center});
  // The units that may still be bought, 0 included, in words under the name.
  left_ = add<GameLabel>({.x = 6, .y = 128, .width = Width - 12, .touchable = false}, "",
                         LabelStyle{.size = 14, .align = TextAlign::Center});
  add<GameLabel>(
      {.x = 6, .y = 150, .width = Width - 12, .touchable = false}, Lang::ChangeCost(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14, .align = TextAlign::Center});
}

void TradingGachaCell::commitData() {
  // An absent offer keeps its place in the list, and shows nothing.
  const auto offer = item();
  const auto shown = offer ? offeredUnit(*offer) : nullptr;
  offered_->setData(shown);
  name_->setText(shown ? TradingGoods::nameOf(*offer->Item) : "");
  left_->setText(shown ? Lang::RemainItem() +
                             std::to_string(std::max(0, TradingGoods::left(offer.get(), index())))
                       : "");

  std::vector<Ref<ItemDB>> needs;
  for (const auto& need : offer ? offer->NeedItems : RecordList<ItemDB>{}) {
    if (need && SheetItemData::findByPK(need->Id))
      needs.push_back(ItemDB::Item(need->Id, need->Num));
  }
  while (needed_.size() > needs.size()) {
    needed_.back()->dispose();
    needed_.pop_back();
  }
  const double left =
      (Width - neededStep * static_cast<double>(needs.size())) / 2 + (neededStep - 52) / 2;
  for (std::size_t i = 0; i < needs.size(); ++i) {
    if (i == needed_.size()) {
      const auto icon = add<TriggeredIcon>({.y = neededY, .touchable = false});
      icon->setScaleOff(neededScale);
      icon->itemIcon()->setMinShowCount(1);
      needed_.push_back(icon);
    }
    needed_[i]->setX(left + neededStep * static_cast<double>(i));
    needed_[i]->setData(needs[i]);
  }
}

void TradingGachaCell::TriggeredHander() {
  if (!item()) return;
  const auto windows = Global::windowMgr();
  if (Global::dataMgr()->tradingGachaActivityisOver())
    return windows->showMsg(Lang::ActivityOver());
  // Sold out once nothing is left, whether or not anything was bought.
  if (TradingGoods::left(item().get(), index()) <= 0) return windows->showMsg(Lang::Sale_Over());
  windows->toopTip(
      make<BuyItemContent>(item(), index(), Callback<void(int)>(this, &TradingGachaCell::update)));
}

void TradingGachaCell::update(int index) {
  if (isDisposed()) return;
  // The row may show another offer by now: the list redraws whichever row shows this one.
  const auto list = owner();
  if (!list) return;
  auto& offers = list->dataProvider();
  if (index >= 0 && index < offers.length()) offers.updateItemAt(index);
}

void TradingGachaCell::onDispose() {
  offered_ = nullptr;
  name_ = nullptr;
  left_ = nullptr;
  needed_.clear();
  CellOf<TradingGachaItemsDB>::onDispose();
}

}  // namespace pelor::ui::tradinggacha
