/*
 * Lets the player choose how many of an item to sell, shows what they bring, and sends the sale.
 * The labels and the button are made in `onCreate`, but the number chooser follows only once the
 * pane is fully on stage, and each change of it recomputes the total. A tap on the button passes
 * through `askToSell`, which checks the count and may ask for confirmation, then `sell`, then
 * `onSold`. `awaitsReply_` is set from the request to its reply or failure.
 */
#include "ui/toolkit/items/SellItemPane.h"

#include <algorithm>
#include <cstdint>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/records/ItemDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/NumberSelectePane.h"
#include "ui/toolkit/items/ItemTitle.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/panels/TooltipPanel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

/// From this quality on, a sale has to be confirmed.
constexpr int preciousQuality = 4;

}  // namespace

SellItemPane::SellItemPane(Ref<ItemDB> item)
    : ScaleDisplayObjectAnimatable(TooltipPanel::Width, TooltipPanel::Height),
      item_(std::move(item)) {}

SellItemPane::~SellItemPane() = default;

void SellItemPane::onCreate() {
  ScaleDisplayObjectAnimatable::onCreate();
  addChild(Res::getMovieClip("ui/ui", "sell_bg"));
  add<GameLabel>(
      {.x = 24, .y = 30, .width = 204}, Lang::Goods_Sale(),
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  add<ItemTitle>({.y = 48})->setData(item_);
  addSilverLine(152, Lang::Sale_Price1());
  add<GameLabel>({.x = 32, .y = 184}, Lang::Select_Sale_Count(),
                 LabelStyle{.color = AssetsPack::TITLE2});
  // Starts at the price of a single item, since `addSilverLine` fills in the unit price;
  // `showTotal` replaces it when the chooser changes.
  total_ = addSilverLine(269, Lang::Gain_Money());

  const auto button = add<GameButton>({.x = 60, .y = 299, .width = 130}, Lang::Sale());
  button->on(Event::Triggered, this, &SellItemPane::askToSell);
}

Ref<ResIconLabel> SellItemPane::addSilverLine(double y, std::string caption) {
  add<GameLabel>({.x = 32, .y = y}, std::move(caption), LabelStyle{.filter = FilterType::Outline});
  return add<ResIconLabel>({.x = 117, .y = y}, ResourceAmount{.type = Enums::eResourceType_Money,
                                                              .count = item_->Model->SellMoney});
}

void SellItemPane::addToStageCompleteHandler() {
  ScaleDisplayObjectAnimatable::addToStageCompleteHandler();
  chooser_ = add<NumberSelectePane>({.x = 26, .y = 208}, 1, item_->countNum());
  chooser_->on(GameEvent::ADDNUMBERCHENG, this, &SellItemPane::showTotal);
}

void SellItemPane::showTotal() {
  // Counts below 0 show as 0. The 64-bit type makes the product below 64-bit too: 3 items at 250
  // show 750, and large stacks do not overflow an `int`.
  const std::int64_t count = std::max(chooser_->current(), 0);
  total_->setCount(count * item_->Model->SellMoney);
}

void SellItemPane::askToSell() {
  // The button exists before the chooser does, so an early tap finds it empty. A tap during a
  // running sale is dropped as well.
  if (!chooser_ || awaitsReply_) return;
  // The chooser holds only its upper bound: "MIN" sets 0, and a number may be typed below 1.
  const int count = chooser_->current();
  if (count < 1) return Global::windowMgr()->showMsg(Lang::Sale_CountNone());
  // Quality 3 is sold at once; quality 4 goes through the question below.
  if (item_->quality() < preciousQuality) return sell(count);

  // The count is captured by value, so the answer applies to the number that was chosen when the
  // question was asked.
  const auto onAnswer = [this, count](bool confirmed) {
    if (confirmed) sell(count);
  };
  Global::windowMgr()->confirmMsg(item_->name() + Lang::Goods_Tip(), {this, onAnswer});
}

void SellItemPane::sell(int count) {
  awaitsReply_ = true;
  Global::rpc()
      ->SellItem(item_->Id, count)
      .callback(this, &SellItemPane::onSold)
      .exception(this, [this] { awaitsReply_ = false; });
}

void SellItemPane::onSold(int silver) {
  awaitsReply_ = false;
  // The flag is cleared before this return, so a reply of 0 or less leaves the pane open and ready
  // for another try.
  if (silver <= 0) return;
  Res::playSound("sound/ui/get_money");
  Global::windowMgr()->showMsg(Common::Substitute(Lang::Sale_Succ_Gain_Money(), silver),
                               AssetsPack::LABEL_GREEN);
  Global::windowMgr()->removePopUp(this, true);
}

}  // namespace pelor
