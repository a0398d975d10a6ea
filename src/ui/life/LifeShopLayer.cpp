#include "ui/life/LifeShopLayer.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetResourceTypeData.h"
#include "game/records/LifeDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/LifeIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/life/LifeToopTipBase.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::life {
namespace {

constexpr Rgb nameColor = 0x503C29;
constexpr double listX = 30;
constexpr double listWidth = 730;

}  // namespace

std::vector<std::pair<std::string, int>> lifeShopTabs() {
  std::vector<std::pair<std::string, int>> tabs;
  for (const auto row : SheetLifeShopData::getDatas()) {
    const bool known =
        std::ranges::any_of(tabs, [&](const auto& tab) { return tab.first == row->Name; });
    if (!known) tabs.emplace_back(row->Name, row->Type);
  }
  return tabs;
}

LifeDiscountDate::LifeDiscountDate() : LifeBussiness(SHOP) {
  currencyType = Enums::eResourceType_Integration;
}

void LifeDiscountDate::updateItemInfo(Row<SheetLifeShopData> info) {
  info_ = std::move(info);
  item = info_ ? LifeDB::create(info_->ID) : nullptr;
  price = info_ ? info_->Price : 0;
}

Rgb LifeDiscountDate::titleColor() const {
  return price <= playerHaveCount() ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED;
}

void LifeShopCell::initialize() {
  ShopCell::initialize();
  icon_ = add<LifeIcon>({.x = (Width - 72) / 2, .y = 10, .touchable = false});
  icon_->setScaleOff(0.8);
  name_ = add<GameLabel>({.x = (Width - 150) / 2, .y = 78, .width = 150, .touchable = false}, "",
                         LabelStyle{.color = nameColor, .align = TextAlign::Center, .wrap = true});
  price_ = add<ResIconLabel>({.x = 40, .y = 104, .touchable = false},
                             ResourceAmount{.type = Enums::eResourceType_Integration});
}

void LifeShopCell::commitData() {
  good_->updateItemInfo(item());
  good_->index = index();
  const auto& stone = good_->item;
  const bool known = stone && stone->Model;
  icon_->setData(known ? stone : nullptr);
  name_->setText(known ? stone->Model->Name : "");
  price_->setCount(good_->price);
}

void LifeShopCell::TriggeredHander() {
  if (good_->item && good_->item->Model) Global::windowMgr()->toopTip(make<BuyLifeContent>(good_));
}

BuyLifeContent::BuyLifeContent(Ref<LifeDiscountDate> good)
    : ScaleDisplayObjectAnimatable(LifeToopTipBase::Width, LifeToopTipBase::Height),
      good_(std::move(good)) {}

BuyLifeContent::~BuyLifeContent() = default;

void BuyLifeContent::addToStageHandler() {
  tooltip_ = add<LifeToopTipBase>();
  tooltip_->setItemInfo(good_->item, nullptr, good_);
  good_->on(Event::Triggered, this, &BuyLifeContent::onButton);
  startOpen();
}

void BuyLifeContent::onButton(const Event& event) {
  const auto button = event.data().valueOr(Ref<GameButton>());
  if (!button || button->label() != Lang::Life_Exchange() || buying_.isBusy()) return;
  if (!good_->item) return;
  if (good_->playerHaveCount() < good_->price) {
    const auto currency = SheetResourceTypeData::findByPK(good_->currencyType);
    return Global::windowMgr()->showMsg((currency ? currency->Name : "") + Lang::Not_Enough());
  }
  button->setEnabled(false);
  const Weak<GameButton> pressed = button;
  buying_.hold(Global::rpc()->BuyLife(good_->item->Id, 1))
      .exception(this,
                 [pressed] {
                   if (const auto shown = pressed.lock()) shown->setEnabled(true);
                 })
      .callback(this, [this, pressed](int result) {
        if (const auto shown = pressed.lock()) shown->setEnabled(true);
        if (result == 0 && !isDisposed()) remove();
      });
}

void BuyLifeContent::onDispose() {
  buying_.release();
  if (good_) good_->off(Event::Triggered, this);
  ScaleDisplayObjectAnimatable::onDispose();
}

LifeShopLayer::LifeShopLayer() : GameWindows(790, 367) {}

LifeShopLayer::~LifeShopLayer() = default;

void LifeShopLayer::initialize() {
  add<ResIconLabel>({.x = 24, .y = 14}, ResourceAmount{.type = Enums::eResourceType_Integration})
      ->addEventHandler();
  list_ = add<GameList>(
      {.x = listX, .y = 70, .width = listWidth, .height = 2 * LifeShopCell::Height + 20});
  list_->setLayout(TiledColumnsLayout{.gap = 10});
  list_->setSelectable(false);
  list_->setItemRendererType<LifeShopCell>();
  list_->on(Event::Scroll, this, &LifeShopLayer::updateArrows);
  GameWindows::initialize();
  titalTabs()->setPosition(200, 10);
  titalTabs()->setGap(4);
  std::vector<Value> labels;
  for (const auto& [name, type] : lifeShopTabs()) {
    labels.emplace_back(name);
    types_.push_back(type);
  }
  titalTabs()->setDataProvider(labels);
}

void LifeShopLayer::changeIndex(int oldIndex, int nowIndex) {
  if (oldIndex == nowIndex || nowIndex < 0 || nowIndex >= static_cast<int>(types_.size())) return;
  const auto rows = SheetLifeShopData::findByType(types_[static_cast<std::size_t>(nowIndex)]);
  list_->setDataProvider(std::vector<Row<SheetLifeShopData>>(rows.begin(), rows.end()));
  updateArrows();
}

bool LifeShopLayer::showsLeftArrow() const {
  return arrows_ && arrows_.left->visible();
}

bool LifeShopLayer::showsRightArrow() const {
  return arrows_ && arrows_.right->visible();
}

void LifeShopLayer::updateArrows() {
  if (!arrows_ && list_->maxHorizontalScrollPosition() > 0) {
    const double middle = list_->y() + list_->height() / 2;
    arrows_ = addPageArrows(*this, {listX - 16, middle}, {listX + listWidth + 16, middle},
                            ArrowTaps::None);
  }
  arrows_.follow(*list_);
}

}  // namespace pelor::ui::life
