/*
 * Shows the fund's totals, terms and payments, and handles both the purchase and the payouts.
 * onCreate builds the lasting parts; refresh recomputes the totals and rebuilds the price and
 * button or the bought mark from the player's record. Answers from the server change that record
 * first and then redraw the page on show, which need not be the one that sent the request.
 * Purchases and payouts are held apart, in purchase() and claims(), and each lets one request wait
 * at a time.
 */
#include "ui/welfare/GrowthFunPane.h"

#include <cstdint>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetBuyFundConditionsData.h"
#include "game/data/sheets/SheetGrowthFundRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/welfare/GrowthFunCell.h"
#include "ui/welfare/TwoTabFace.h"

namespace pelor::ui::welfare {
namespace {

constexpr double amountScale = 0.8;
constexpr double bandTextY = 12;
/// The label before the gold still to come ends this far from the page's right edge.
constexpr double toComeLabelEnd = 130;
constexpr double toComeX = 610;
constexpr double listY = 165;
constexpr double listHeight = 215;

std::vector<Row<SheetGrowthFundRewardData>> fundRows() {
  std::vector<Row<SheetGrowthFundRewardData>> rows;
  for (const auto row : SheetGrowthFundRewardData::getDatas()) rows.push_back(row);
  return rows;
}

Ref<ResIconLabel> goldAmount() {
  const auto amount = make<ResIconLabel>(
      ResourceAmount{.type = Enums::eResourceType_Gold, .color = AssetsPack::LABEL_GREEN});
  amount->setIconScale(amountScale);
  return amount;
}

}  // namespace

GrowthFunPane::GrowthFunPane(const Ref<TwoTabFace>& face) : WelfarePage(face) {}

GrowthFunPane::~GrowthFunPane() = default;

void GrowthFunPane::onCreate() {
  WelfarePage::onCreate();
  addBand();
  addAmounts();
  addBackdrop("growth/growth_bg");
  buyerLine_ = add<GameLabel>(
      {.x = 40, .y = 130}, "",
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16, .filter = FilterType::Outline});
  showBuyers();
  addList<GrowthFunCell>(listY, listHeight);
  list()->dataProvider().assign(toValues(fundRows()));
  list()->on(GameEvent::Click, this, &GrowthFunPane::onPayout);
  // Comes after addAmounts, since refresh writes to paidOut_ and toCome_. It also makes the price
  // and button, or the mark, for the first time.
  refresh();
  Global::rpc()->GetBuyFundPeopleNum().callback(this, &GrowthFunPane::onBuyers);
}

void GrowthFunPane::addAmounts() {
  const LabelStyle style{.color = AssetsPack::LABEL_GREEN, .size = 16};
  const double paidX = besideTabs(20);
  const auto paidLabel =
      add<GameLabel>({.x = paidX, .y = bandTextY}, Lang::GrowthGetAward(), style);
  // The label is validated so that its width can place the amount 4 to the right of the text,
  // whatever the language: a width of 80 puts it at paidX + 84.
  paidLabel->validate();
  paidOut_ = addChild({.x = paidX + paidLabel->width() + 4, .y = bandTextY - 4}, goldAmount());
  const double labelEnd = Width - toComeLabelEnd;
  add<GameLabel>(
      {.x = labelEnd - 260, .y = bandTextY, .width = 260}, Lang::GrowthCanAward(),
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16, .align = TextAlign::Right});
  toCome_ = addChild({.x = toComeX, .y = bandTextY - 4}, goldAmount());
}

void GrowthFunPane::showBuyers() {
  buyerLine_->setText(Common::Substitute(Lang::GrowthFundBuyMsg(), buyers_));
}

void GrowthFunPane::onBuyers(int result, int number) {
  // An answer for a disposed page is dropped; after a failure the line keeps the count it had.
  if (result != 0 || isDisposed()) return;
  buyers_ = number;
  showBuyers();
}

void GrowthFunPane::refresh() {
  const auto player = Global::dataMgr()->player();
  std::int64_t paid = 0;
  std::int64_t all = 0;
  // Both sums run over the sheet, so a claimed id that has no row adds nothing. With payments of
  // 100, 200 and 300 and only the first claimed, paid is 100 and 500 is still to come.
  for (const auto row : SheetGrowthFundRewardData::getDatas()) {
    all += row->RewardGold;
    if (containsId(player->GrowthFundProgress, row->ID)) paid += row->RewardGold;
  }
  paidOut_->setCount(paid);
  toCome_->setCount(all - paid);

  // All three are removed first, because refresh runs repeatedly and the player may have bought
  // the fund since the last time. Afterwards either the mark or the price and button exist, and
  // the others are null.
  disposeAndReset(price_);
  disposeAndReset(buyButton_);
  disposeAndReset(boughtMark_);
  if (player->IsBuyGrowthFund) {
    boughtMark_ = addChild({.x = 620, .y = 90, .touchable = false}, Res::getImage("growth/is_buy"));
  } else {
    const auto terms = SheetBuyFundConditionsData::getDatas();
    price_ = addChild({.x = 627, .y = 70}, goldAmount());
    price_->setColor(kWhite);
    price_->setGap(5);
    // Without a row of terms the price reads 0, and buy() returns before sending anything.
    price_->setCount(terms.empty() ? 0 : terms[0]->CostGold);
    buyButton_ = add<GameButton>({.x = 630, .y = 105}, Lang::Buy());
    buyButton_->on(Event::Triggered, this, &GrowthFunPane::buy);
    // The button is new at each refresh, so a purchase still waiting has to disable it again.
    buyButton_->setEnabled(!purchase().isBusy());
  }
  WelfarePage::refresh();
}

void GrowthFunPane::buy() {
  auto& buying = purchase();
  const auto terms = SheetBuyFundConditionsData::getDatas();
  if (buying.isBusy() || terms.empty()) return;
  const auto player = Global::dataMgr()->player();
  // Bought meanwhile, by an answer that this page did not see.
  if (player->IsBuyGrowthFund) return refresh();
  const int rechargeGold = terms[0]->RechargeGold;
  // Compares the total ever recharged, not the gold in hand: with 500 required, 499 leads to the
  // question and 500 goes on. Either answer ends this attempt, so the player has to tap Buy again
  // after recharging.
  if (player->TotalRecharge < rechargeGold) {
    Global::windowMgr()->confirmMsg(
        Common::Substitute(Lang::GrowthFundRechargeSureMsg(), rechargeGold),
        {this,
         [](bool agreed) {
           if (agreed) {
             Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER, {},
                                       {{WindowIds::WINDOW_GROWTHFUND}});
           }
         }},
        ConfirmOptions{.confirmLabel = Lang::Recharge_Now(), .cancelLabel = Lang::Cancel()});
    return;
  }
  // Checked before the button is disabled, so a player short of gold keeps a button that works.
  if (!Common::isEnoughGlod(terms[0]->CostGold)) return;
  buyButton_->setEnabled(false);
  // onBought does nothing on a failure; the refresh handed to hold is what replaces the disabled
  // button then.
  buying.hold(Global::rpc()->BuyGrowthFund(), refreshShownWhenEnded())
      .callback(this, &GrowthFunPane::onBought);
}

void GrowthFunPane::onBought(int result) {
  if (result != 0) return;
  // The gold goes by the server's push; the fund is ours from now on.
  Global::dataMgr()->player()->IsBuyGrowthFund = true;
  // The count is raised on the fund page now on show, if there is one, instead of on this page,
  // which may have been replaced while the request waited.
  if (const auto shown = shownPage<GrowthFunPane>()) {
    shown->buyers_ += 1;
    shown->showBuyers();
  }
  // Outside the condition, so that another kind of page on show is redrawn as well.
  refreshShown();
}

void GrowthFunPane::onPayout(Event& event) {
  const auto row = itemAs<Row<SheetGrowthFundRewardData>>(event.data());
  // A tap that cannot be sent still has to redraw the list, for the cell has disabled its button.
  if (!row || claims().isBusy()) return refresh();
  // Copied out, so that the answer's handler needs neither the event nor the row.
  const int id = row->ID;
  claims()
      .hold(Global::rpc()->GetGrowthFundReward(id), refreshShownWhenEnded())
      .callback(this, [this, id](int result, int gold) {
        if (result != 0) return;
        GetRewardPane::show(Lang::GrowthFundTitle(),
                            {ResourceDB::create(Enums::eResourceType_Gold, gold)});
        auto& progress = Global::dataMgr()->player()->GrowthFundProgress;
        // Entered once, and before the redraw, which counts this payment as paid out and shows its
        // cell as claimed.
        if (!containsId(progress, id)) progress.emplace_back(id);
        refreshShown();
      });
}

}  // namespace pelor::ui::welfare
