/*
 * Asks how many of an item to break down and shows the stones this will yield. The fixed parts are
 * added when the pane enters the stage, the number selector only when that has completed, and each
 * change of number then updates the total. OK compares the number with the bag, hands it to the
 * callback and closes the pop-up.
 */
#include "ui/toolkit/items/EquipDecompositionPane.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/items/BagManager.h"
#include "game/records/ItemDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/items/ItemTitle.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr double Width = 254;
constexpr double Height = 354;

// Asks the bag each time, so `onOk` checks against what is held at the tap and not at the opening.
int heldOf(const ItemDB& item) {
  return Global::bagMgr()->getItemCountById(item.Id);
}

}  // namespace

EquipDecompositionPane::EquipDecompositionPane(Ref<ItemDB> item, Callback<void(int)> callBackFun)
    : ScaleDisplayObjectAnimatable(Width, Height),
      item_(std::move(item)),
      callBackFun_(std::move(callBackFun)) {}

EquipDecompositionPane::~EquipDecompositionPane() = default;

int EquipDecompositionPane::value() const {
  // An item without a sheet row is worth 0, which makes its total 0 as well.
  return item_->Model ? item_->Model->TalentStoneValue : 0;
}

void EquipDecompositionPane::addToStageHandler() {
  // The parchment of the buy pop-ups: the worth of one and the stones gained stand on its two
  // bands, as a shop's price and total do, and the count's dark caption on the parchment between.
  addChild(Res::getMovieClip("ui/ui", "sell_bg"));
  add<GameLabel>(
      {.y = 30, .width = Width}, Lang::EquipDecomposition(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  add<ItemTitle>({.x = 24, .y = 48})->setData(item_);
  add<TitleLabel>({.x = 32, .y = 152}, Lang::DecompositionValue(), std::to_string(value()));
  add<GameLabel>({.x = 32, .y = 184}, Lang::DecompositionNum(),
                 LabelStyle{.color = AssetsPack::TITLE2, .size = AssetsPack::lable_size3});
  total_ =
      add<TitleLabel>({.x = 32, .y = 269}, Lang::GetDecompositionValue(), std::to_string(value()));
  const auto ok = add<GameButton>({.x = (Width - 120) / 2, .y = 299, .width = 120}, Lang::OK());
  ok->on(Event::Triggered, this, &EquipDecompositionPane::onOk);
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

void EquipDecompositionPane::addToStageCompleteHandler() {
  ScaleDisplayObjectAnimatable::addToStageCompleteHandler();
  const int held = heldOf(*item_);
  selector_ = add<NumberSelectePane>({.x = 26, .y = 208}, 0, held);
  selector_->on(GameEvent::ADDNUMBERCHENG, this, &EquipDecompositionPane::onNumberChange);
  selector_->setCurrent(held);
  // Called directly, so that the total is right whether or not `setCurrent` sends the event.
  onNumberChange();
}

void EquipDecompositionPane::onNumberChange() {
  // Multiplied in 64 bits, as the product can outgrow an int: 50000 items worth 50000 each make
  // 2500000000, above the limit of 2147483647.
  if (selector_) total_->setValue(std::to_string(std::int64_t{selector_->current()} * value()));
}

void EquipDecompositionPane::onOk() {
  // Until the selector exists there is no number to take. After an accepted answer, a further tap
  // must not run the callback again.
  if (!selector_ || hasAnswered_) return;
  const int count = selector_->current();
  // With 3 held, 3 passes and 4 only shows the message. The pane stays open and unanswered, so the
  // player can choose again.
  if (count > heldOf(*item_)) return Global::windowMgr()->showMsg(Lang::OverHaveValue());
  hasAnswered_ = true;
  // A count typed below 0 chooses none.
  callBackFun_(std::max(count, 0));
  Global::windowMgr()->removePopUp(this, true);
}

}  // namespace pelor
