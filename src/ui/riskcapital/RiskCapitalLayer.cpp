#include "ui/riskcapital/RiskCapitalLayer.h"

#include <cmath>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/InvestDB.h"
#include "game/records/InvestInfoDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/riskcapital/InvestRows.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::riskcapital {
namespace {

constexpr double rightX = 250;
constexpr double rightWidth = RiskCapitalLayer::Width - rightX - 24;
/// Where the price's caption ends, and how far after it the price begins.
constexpr double costRight = rightWidth / 2 - 20;
constexpr double costGap = 8;
const GlyphSet returnGlyphs{
    .type = 8, .gap = reelDigitsGap, .characters = "0123456789g", .keys = {{'g', "gold"}}};

int secondsLeft(const InvestInfoDB& offer) {
  return static_cast<int>(std::trunc(offer.end_time - Common::nowSeconds()));
}

Ref<InvestDB> copyOf(const InvestDB& row) {
  auto copy = make<InvestDB>();
  copy->vip_level = row.vip_level;
  copy->cost_gold = row.cost_gold;
  copy->award_gold_max = row.award_gold_max;
  copy->award_gold_min = row.award_gold_min;
  return copy;
}

}  // namespace

Ref<InvestDB> RiskCapitalLayer::shownRow() const {
  if (!offer_ || current_ >= offer_->infos.size()) return nullptr;
  return offer_->infos[current_];
}

void RiskCapitalLayer::initialize() {
  offer_ = Global::dataMgr()->investInfo();
  // A panel behind it all, so that nothing of the town shows through the figures.
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  add<LaceBg>({.x = 20, .y = 10}, static_cast<int>(Width - 40), 48);
  if (const auto title = Res::getImage("riskcapital/title")) {
    addChild({.x = (Width - 220) / 2, .y = 14, .width = 220, .height = 40, .touchable = false},
             title);
  }
  if (const auto people = Res::getImage("riskcapital/people")) {
    addChild({.x = 16, .y = 70, .width = 220, .height = 290, .touchable = false}, people);
  }
  if (const auto textBg = Res::getImage("weekmonthgift/text_bg")) {
    addChild(
        {.x = rightX - 10, .y = 64, .width = rightWidth + 20, .height = 34, .touchable = false},
        textBg);
  }
  time_ = add<GameLabel>(
      {.x = rightX, .y = 72, .width = rightWidth, .touchable = false}, "",
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16, .align = TextAlign::Center});
  if (offer_) {
    current_ = rowOnSale(offer_->infos);
    const int left = secondsLeft(*offer_);
    if (left > 0 && left < 86400) countdown_.repeat(1000, {this, &RiskCapitalLayer::showTime});
  }
  showTime();
  showRow();
}

void RiskCapitalLayer::showTime() {
  const int left = offer_ ? secondsLeft(*offer_) : 0;
  time_->setText(timeLeftText(left));
  if (left <= 0) countdown_.stop();
}

void RiskCapitalLayer::showRow() {
  if (row_) disposeAndReset(row_);
  buy_ = nullptr;
  vipNote_ = nullptr;
  cost_ = nullptr;
  price_ = nullptr;
  row_ = add<Sprite>({.x = rightX, .y = 100});
  const auto row = shownRow();
  if (!row) {
    if (const auto all = Res::getImage("riskcapital/buyall")) {
      row_->addChild(
          {.x = (rightWidth - 300) / 2, .y = 40, .width = 300, .height = 150, .touchable = false},
          all);
    }
    return;
  }
  if (const auto desc = Res::getImage("riskcapital/desc")) {
    row_->addChild({.width = rightWidth, .height = 50, .touchable = false}, desc);
  }
  if (const auto back = Res::getImage("riskcapital/back_money")) {
    row_->addChild({.y = 62, .width = 120, .height = 40, .touchable = false}, back);
  }
  const auto digits =
      row_->add<ImageNumbers>({.x = 130, .y = 56, .scale = 0.9, .touchable = false}, returnGlyphs);
  digits->setText(std::to_string(row->award_gold_max.value()) + "g");
  // The price stands right after its caption, the two about the middle of the column, under the
  // promised return and above the button.
  cost_ =
      row_->add<GameLabel>({.y = 124, .width = costRight, .touchable = false}, Lang::CapitalNeed(),
                           LabelStyle{.size = 16, .align = TextAlign::Right});
  price_ = row_->add<ResIconLabel>(
      {.x = costRight + costGap, .y = 124},
      ResourceAmount{.type = Enums::eResourceType_Gold, .count = row->cost_gold.value()});
  const bool bought =
      Global::dataMgr()->getInvestStateIsGot(row->vip_level, row->cost_gold, row->award_gold_max);
  buy_ = row_->add<GameButton>({.x = (rightWidth - 140) / 2, .y = 172, .width = 140},
                               bought ? Lang::HaveBuy() : Lang::Capital(), GameButton::GLODSKIN);
  buy_->setEnabled(!bought);
  buy_->on(Event::Triggered, this, &RiskCapitalLayer::buy);
  vipNote_ = row_->add<GameLabel>(
      {.y = 226, .width = rightWidth, .touchable = false},
      row->vip_level <= 0 ? "" : Common::Substitute(Lang::VipXCanBuy(), row->vip_level.value()),
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16, .align = TextAlign::Center});
}

void RiskCapitalLayer::buy() {
  const auto row = shownRow();
  if (!row || buying_.isBusy()) return;
  if (!offer_ || offer_->end_time <= Common::nowSeconds()) {
    return Global::windowMgr()->showMsg(Lang::ActivityEnd());
  }
  if (!Common::isEnoughVip(row->vip_level, Lang::VipLevelNotEnough())) return;
  if (!Common::isEnoughGlod(row->cost_gold)) return;
  const auto sent = copyOf(*row);
  buy_->setEnabled(false);
  const auto giveBack = [this] {
    if (buy_) buy_->setEnabled(true);
  };
  buying_
      .hold(Global::rpc()->GetInvestReward(row->vip_level, row->cost_gold, row->award_gold_min,
                                           row->award_gold_max),
            {this, giveBack})
      .callback(this, [this, sent](int result, const Ref<InvestDB>& bought) {
        onBought(result, bought, sent);
      });
}

void RiskCapitalLayer::onBought(int result, const Ref<InvestDB>& bought,
                                const Ref<InvestDB>& sent) {
  if (result != 0) return;
  if (buy_) buy_->setEnabled(false);
  // The server's row as bought, or without it the row that was asked for.
  Global::dataMgr()->player()->InvestInfo.push_back(bought ? bought : sent);
  ++current_;
  // Thanks, not a refusal: the one-button notice, not the red text box.
  Global::windowMgr()->confirmPane(Lang::RiskMailHaveSend(),
                                   StrongCallback<void()>{this, [this] { showRow(); }});
}

void RiskCapitalLayer::onDispose() {
  countdown_.stop();
  buying_.release();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::riskcapital
