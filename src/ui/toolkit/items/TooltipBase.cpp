/*
 * Fills an item panel and the offer at its foot. `setItemInfo` stores item, hero and model and
 * calls `update`, which refreshes every part in turn, so `onCreate` must have made them by then.
 * The offer's text, price and button labels come from a `Business`, made on demand if none was
 * given. Buttons are reused from one item to the next and report only their position, which
 * `buttonClick` turns into an action. Subclasses can override `makeBusiness`, `update` and
 * `buttonClick`.
 */
#include "ui/toolkit/items/TooltipBase.h"

#include <cmath>

#include "game/data/Global.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/items/Business.h"
#include "ui/toolkit/items/ItemDetailPane.h"
#include "ui/toolkit/items/ItemLines.h"
#include "ui/toolkit/items/ItemTitle.h"
#include "ui/toolkit/items/ItemUse.h"
#include "ui/toolkit/items/SellItemPane.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/panels/PriceBox.h"
#include "ui/toolkit/panels/PropertyBox.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr int sellButton = 0;
constexpr int useButton = 1;

constexpr double buttonsWidth = 200;
constexpr double buttonGap = 10;

}  // namespace

TooltipBase::TooltipBase() = default;

TooltipBase::~TooltipBase() = default;

void TooltipBase::onCreate() {
  TooltipPanel::onCreate();
  title_ = content()->add<ItemTitle>(TitlePlace);
  properties_ = content()->add<PropertyBox>(PropertiesPlace);
  // The second description sits right below the properties, so it has to move whenever their
  // height changes.
  properties_->on(Event::Resize, this, &TooltipBase::placeSecondDescription);
  secondDescription_ =
      content()->add<GameLabel>({.width = PropertyBox::Width}, "",
                                LabelStyle{.color = AssetsPack::LABEL_BROWN, .wrap = true});
  actions_ = content()->add<Sprite>(ActionsPlace);
  offer_ = actions_->add<PriceBox>({.x = 5}, 90);
}

void TooltipBase::setItemInfo(Ref<ItemDB> item, Ref<Role> role, Ref<Business> business) {
  item_ = std::move(item);
  role_ = std::move(role);
  // Without a model this clears the old one, which may have been made for the previous item;
  // `buession` then makes one for the new item.
  business_ = std::move(business);
  update();
}

const Ref<Business>& TooltipBase::buession() {
  if (!business_) business_ = makeBusiness();
  return business_;
}

Ref<Business> TooltipBase::makeBusiness() const {
  const auto sale = make<Business>();
  sale->setItem(item_);
  sale->setPrice(item_->Model->SellMoney);
  sale->setRole(role_);
  return sale;
}

void TooltipBase::update() {
  if (!item_) return showEmpty();
  title_->setData(item_);
  properties_->setLines(itemLines(*item_));
  secondDescription_->setText(item_->Model->RpDesc);
  placeSecondDescription();
  showOffer(*buession());
  showButtons(*buession());
  content()->setVisible(true);
}

void TooltipBase::placeSecondDescription() {
  secondDescription_->setPosition(properties_->x(), properties_->y() + properties_->height());
}

// A model with a hero shows a remark in place of the price.
void TooltipBase::showOffer(const Business& business) {
  if (business.role()) return offer_->showRemark(business.title(), business.titleColor());
  offer_->showPrice(
      business.title(),
      {.type = business.currencyType(), .count = business.price(), .color = business.titleColor()});
}

void TooltipBase::showButtons(Business& business) {
  const auto labels = business.buessButtonList();
  resizePool(buttons_, labels.size(), [&] { return addButton(); });
  if (labels.empty()) return;

  const auto kind = business.businessType();
  const bool isTrade = kind == Business::BUY_ITEM || kind == Business::SELL_ITEM;
  // The width is shared out before gaps are added. Two buttons are 100 wide and stand at 0 and
  // 110; three are about 66.7 wide and stand at 0, 76 and 152, as each start is cut to a whole
  // number. A single button takes all 200 and starts at 5.
  const double buttonWidth = buttonsWidth / static_cast<double>(labels.size());
  double x = labels.size() == 1 ? 5 : 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    buttons_[i]->place({.x = x, .y = 36, .width = buttonWidth});
    buttons_[i]->setLabel(labels[i]);
    // Only the first button of a trade can be disabled, when the price is 0: an item that sells
    // for nothing can still be used or read about.
    buttons_[i]->setEnabled(i > 0 || !isTrade || business.price() != 0);
    x = std::trunc(x + buttonWidth + buttonGap);
    offerToGuide(buttons_[i], {28, 38, 40, 50, 52, 54});
    // A button that stood for a sale's second action and now stands for another is taken back.
    if (kind == Business::SELL_ITEM && static_cast<int>(i) == useButton) {
      offerToGuide(buttons_[i], {115});
    } else {
      withdrawFromGuide(buttons_[i], {115});
    }
  }
}

Ref<GameButton> TooltipBase::addButton() {
  // Taken before the new button joins `buttons_`, so the first gets 0 and the second 1. The
  // handler keeps this number while the label may change with each item.
  const auto position = static_cast<int>(buttons_.size());
  const auto button = actions_->add<GameButton>();
  button->on(Event::Triggered, this, [this, position] { buttonClick(position); });
  return button;
}

void TooltipBase::buttonClick(int position) {
  const auto windows = Global::windowMgr();
  if (position == sellButton) {
    windows->toopTip(make<SellItemPane>(item_));
  } else if (position != useButton) {
    return;
  } else if (item_->Model->UseEffect <= 0) {
    windows->popUp(make<ItemDetailPane>(item_));
  } else if (!useItem(item_)) {
    return;
  }
  // A panel that is part of a window is no pop-up, and stays.
  windows->removePopUp(this, true);
}

}  // namespace pelor
