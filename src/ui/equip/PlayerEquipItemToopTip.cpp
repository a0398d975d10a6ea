/*
 * Shows the piece of a selection model: title, properties, experience bar and the model's buttons.
 * setItemInfo() swaps the model and redraws everything, while a change of choice touches just the
 * line of selected experience. Taps go the other way: a button makes the model dispatch
 * `Triggered`, and the panel that listens there starts the tempering.
 */
#include "ui/equip/PlayerEquipItemToopTip.h"

#include "engine/base/Event.h"
#include "game/data/GameEvent.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPlayerEquipmentData.h"
#include "game/records/PlayerEquipmentDB.h"
#include "ui/equip/PlayerEquipItemBussiness.h"
#include "ui/toolkit/bars/GameProgressBarImg.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/panels/PropertyBox.h"
#include "ui/toolkit/panels/TitleBlock.h"

namespace pelor::ui::equip {
namespace {

constexpr double buttonGap = 10;

// A property number of 0 or less means that the row has none in that place, so the result has from
// no lines to two.
std::vector<std::string> linesOf(const SheetPlayerEquipmentData& row) {
  std::vector<std::string> lines;
  if (row.Prop1 > 0) lines.push_back(PropertyBox::propertyLine(row.Prop1, row.PropValue1));
  if (row.Prop2 > 0) lines.push_back(PropertyBox::propertyLine(row.Prop2, row.PropValue2));
  return lines;
}

}  // namespace

PlayerEquipItemToopTip::PlayerEquipItemToopTip() = default;

PlayerEquipItemToopTip::~PlayerEquipItemToopTip() = default;

void PlayerEquipItemToopTip::onCreate() {
  TooltipPanel::onCreate();
  title_ = content()->add<TitleBlock>(
      TitlePlace,
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16, .filter = FilterType::Outline});
  properties_ = content()->add<PropertyBox>(PropertiesPlace);
  selected_ = content()->add<GameLabel>({.x = 20, .y = 230, .width = Width - 40}, "",
                                        LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                                   .filter = FilterType::Outline,
                                                   .align = TextAlign::Center});
  experience_ = content()->add<GameProgressBarImg>({.x = 35, .y = 262});
  actions_ = content()->add<Sprite>({.x = ActionsPlace.x, .y = 290});
  // Nothing is known of a piece yet, so the panel starts out empty until setItemInfo() brings a
  // model.
  showEmpty();
}

// Stops listening to the old model before taking the new one. The panel's redraw() passes the same
// model again, and this order keeps it at one listener. A null model is allowed and leaves the
// tooltip empty.
void PlayerEquipItemToopTip::setItemInfo(Ref<PlayerEquipItemBussiness> business) {
  if (business_) business_->off(GameEvent::UPDATE_SELECTLIFE_SCORE, this);
  business_ = std::move(business);
  if (business_)
    business_->on(GameEvent::UPDATE_SELECTLIFE_SCORE, this,
                  &PlayerEquipItemToopTip::showSelectedExperience);
  update();
}

void PlayerEquipItemToopTip::update() {
  const auto piece = business_ ? business_->item : nullptr;
  if (!piece || !piece->Model) {
    selected_->setText("");
    return showEmpty();
  }
  title_->show(piece, piece->name(), "Lv." + std::to_string(piece->Level.value()));
  const auto& row = piece->playerEquipmentData;
  // A piece without a data row shows no properties, and its bar gets 0 as the experience needed.
  properties_->setLines(row ? linesOf(*row) : std::vector<std::string>{});
  experience_->setValue(piece->Exp, row ? row->NeedExp : 0);
  // The line is filled by the next announcement of the model, so a sum from before the redraw does
  // not linger.
  selected_->setText("");

  const auto& labels = business_->buessButtonList();
  // The pool keeps its buttons between redraws. Each remembers the index it is about to take, read
  // from the pool's size while it is being made, so the first gets 0. The tap goes through
  // `business_` as it is at that moment, and a kept button therefore serves a newly set model too.
  resizePool(buttons_, labels.size(), [this] {
    const auto button = actions_->add<GameButton>();
    button->on(Event::Triggered, this, [this, position = buttons_.size()] {
      if (business_) business_->dispatch(Event::Triggered, buttons_[position]);
    });
    return button;
  });
  const double buttonWidth = labels.size() == 1 ? 200 : 110;
  const double step = buttonWidth + buttonGap;
  // Centres the row. Each step includes a gap, and adding one gap back drops the one after the
  // last button: two buttons take 2 * 120 - 10 = 230, and a single one takes 210 - 10 = 200.
  double x = (PropertyBox::Width - step * static_cast<double>(labels.size()) + buttonGap) / 2;
  for (std::size_t i = 0; i < labels.size(); ++i, x += step) {
    buttons_[i]->place({.x = x, .width = buttonWidth});
    buttons_[i]->setLabel(labels[i]);
  }
  content()->setVisible(true);
}

// An event without a number counts as 0, and 0 blanks the line, as when the last picked unit is
// taken back.
void PlayerEquipItemToopTip::showSelectedExperience(const Event& event) {
  const int experience = event.data().valueOr(0);
  selected_->setText(experience == 0 ? ""
                                     : Common::Substitute(Lang::Equip_EatGetExp(), experience));
}

}  // namespace pelor::ui::equip
