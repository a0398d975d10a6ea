/*
 * Fills the panel of a life stone from the stone and its business model. `onCreate` builds the
 * parts once; `setItemInfo` then stores stone and model, listens to the model and calls `update`,
 * which refreshes title, property lines, price or experience, and buttons. Taps go out through the
 * model as `Triggered`, and the model's score event comes back as the line on experience gained by
 * feeding. `business_` is set from the first `setItemInfo` on, so the later steps use it without a
 * check.
 */
#include "ui/toolkit/life/LifeToopTipBase.h"

#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/records/LifeDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/bars/GameProgressBarImg.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/life/LifeBussiness.h"
#include "ui/toolkit/life/LifeStones.h"
#include "ui/toolkit/panels/PriceBox.h"
#include "ui/toolkit/panels/PropertyBox.h"
#include "ui/toolkit/panels/TitleBlock.h"

namespace pelor {
namespace {

constexpr double buttonGap = 10;

bool isOnlyFood(const SheetLifeData& row) {
  return row.Type == 2 || row.Type == 3;
}

// Expects a stone with a row. The food test comes before the one for readable levels, so food
// shows its single bonus line whether or not it has levels.
std::vector<std::string> linesOf(const LifeDB& stone) {
  const SheetLifeData& row = *stone.Model;
  if (isOnlyFood(row)) return {PropertyBox::bonusLine(Lang::Experience_Value(), row.TypeArg)};
  // Its properties grow with a level that cannot be read.
  if (!isReadable(stone)) return {};

  std::vector<std::string> lines;
  if (row.Prop1 > 0)
    lines.push_back(PropertyBox::propertyLine(row.Prop1, stone.getlifePorpValue(row.PropNum1)));
  if (row.Prop2 > 0)
    lines.push_back(PropertyBox::propertyLine(row.Prop2, stone.getlifePorpValue(row.PropNum2)));
  return lines;
}

}  // namespace

LifeToopTipBase::LifeToopTipBase(bool showButton) : showButton_(showButton) {}

LifeToopTipBase::~LifeToopTipBase() = default;

void LifeToopTipBase::onCreate() {
  TooltipPanel::onCreate();
  title_ = content()->add<TitleBlock>(
      TitlePlace,
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16, .filter = FilterType::Outline});
  properties_ = content()->add<PropertyBox>(PropertiesPlace);
  experience_ = content()->add<GameProgressBarImg>({.x = 35, .y = 268});
  // Holds price and buttons together, so their positions are relative to this sprite.
  actions_ = content()->add<Sprite>(ActionsPlace);
  price_ = actions_->add<PriceBox>({.x = 5}, 110);
  feedExperience_ = content()->add<GameLabel>({.x = 20, .y = 230, .width = Width - 40}, "",
                                              LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                                         .filter = FilterType::Outline,
                                                         .align = TextAlign::Center,
                                                         .wrap = true});
}

void LifeToopTipBase::setItemInfo(Ref<LifeDB> life, Ref<Role> role, Ref<LifeBussiness> business) {
  // Leaves the old model before taking the new one: a model that lives on elsewhere would
  // otherwise keep writing to this panel, and passing the same model again would add a second
  // listener.
  if (business_) business_->off(GameEvent::UPDATE_SELECTLIFE_SCORE, this);
  life_ = std::move(life);
  // `life_` is already set here because the model made in place of a missing one takes it. `role`
  // is used only for that model and is ignored when a business is passed.
  business_ = business ? std::move(business)
                       : make<LifeBussiness>(LifeBussiness::Unset, life_, std::move(role));
  business_->on(GameEvent::UPDATE_SELECTLIFE_SCORE, this, &LifeToopTipBase::showFeedExperience);
  update();
}

void LifeToopTipBase::update() {
  if (!life_) {
    // The feeding line is otherwise changed only by an event, so it has to be emptied here when
    // the stone goes.
    feedExperience_->setText("");
    return showEmpty();
  }
  const bool hasLevel = isReadable(*life_);
  title_->show(life_, life_->name(), hasLevel ? "Lv." + std::to_string(life_->level()) : "");
  // The title reads `life_`, while properties and experience read the model's `item`. A caller
  // that passes its own model should give both the same stone, or the panel mixes two.
  properties_->setLines(linesOf(*business_->item));
  showPriceOrExperience(hasLevel);
  if (showButton_) showButtons();
  content()->setVisible(true);
}

// Price and experience bar exclude each other: a shop model shows the price, another model shows
// the bar if the level can be read, and otherwise both stay hidden.
void LifeToopTipBase::showPriceOrExperience(bool hasLevel) {
  const bool isForSale = business_->businessType == LifeBussiness::SHOP;
  price_->setVisible(isForSale);
  experience_->setVisible(!isForSale && hasLevel);
  if (!isForSale && !hasLevel) return;
  if (!isForSale) return experience_->setValue(business_->item->Exp, business_->item->maxExp());
  price_->showPrice(business_->title(), {.type = business_->currencyType,
                                         .count = business_->price,
                                         .color = business_->titleColor()});
}

void LifeToopTipBase::showButtons() {
  const auto labels = business_->buessButtonList();
  resizePool(buttons_, labels.size(), [this] {
    const auto button = actions_->add<GameButton>();
    button->on(Event::Triggered, this,
               [this, position = buttons_.size()] { announceTap(position); });
    return button;
  });

  const double buttonWidth = labels.size() == 1 ? 200 : 110;
  const double step = buttonWidth + buttonGap;
  // The last button has no gap after it, so one gap is added back before centring. Two buttons
  // take 2 * 120 - 10 = 230, and a single one takes 210 - 10 = 200.
  double x = (PropertyBox::Width - step * static_cast<double>(labels.size()) + buttonGap) / 2;
  for (std::size_t i = 0; i < labels.size(); ++i, x += step) {
    buttons_[i]->place({.x = x, .y = 36, .width = buttonWidth});
    // Set on each update, because buttons kept from an earlier one may now stand for another
    // action.
    buttons_[i]->setLabel(labels[i]);
    buttons_[i]->arg = static_cast<int>(i);
  }
}

void LifeToopTipBase::announceTap(std::size_t position) {
  // Sent from the model and not from the panel, with the button as data; its `arg` tells the
  // listener which label was chosen.
  business_->dispatch(Event::Triggered, buttons_[position]);
}

void LifeToopTipBase::showFeedExperience(const Event& event) {
  // An event without a number counts as 0, which clears the line.
  const int experience = event.data().valueOr(0);
  feedExperience_->setText(
      experience == 0 ? "" : Common::Substitute(Lang::Life_EatGetExp(), experience));
}

}  // namespace pelor
