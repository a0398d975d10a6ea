/*
 * Shows the weekly or the monthly gift offer one tier at a time, with a free gift in the upper
 * half and a sold one in the lower. initialize settles the kind and the tiers, builds the parts
 * and calls showTier, which stores shown_ and has showHalf draw both halves from it. A tap passes
 * through onButton, which may ask for a recharge or a confirmation; claim then sends the request,
 * and onClaimed records the gift and redraws its half. These steps share shown_, where -1 means no
 * tier and a tap is ignored.
 */
#include "ui/recharge/WeekMonthGiftLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/hub/RechargeModel.h"
#include "game/records/GiftItemDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/WeekMonthGiftDB.h"
#include "game/records/WeekMonthGiftStateDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

constexpr double layoutWidth = Enums::fullWidth;
constexpr double centre = layoutWidth / 2;
constexpr double iconScale = 0.65;
constexpr double iconStep = 70;
constexpr double iconWidth = 60;
constexpr double glyphScale = 0.6;
constexpr double buttonWidth = 130;
constexpr double buttonHeight = 45;
constexpr Rgb giftNameColor = 0xFFDE00;
constexpr int weekKind = RechargeModel::weekGiftType;
constexpr int monthKind = RechargeModel::monthGiftType;

/// The amounts read as digits closed by the gold glyph.
Ref<ImageNumbers> goldAmount() {
  // The closing g is drawn as the gold picture, so "300g" reads as the digits 300 followed by that
  // glyph.
  const auto amount = make<ImageNumbers>(GlyphSet{
      .type = 8, .gap = reelDigitsGap, .characters = "0123456789g", .keys = {{'g', "gold"}}});
  amount->setScale(glyphScale);
  return amount;
}

void showCard(const Ref<IiconBaseData>& reward) {
  if (reward) Global::windowMgr()->toopTip(make<MonsterTooltip>(reward));
}

void openRecharge() {
  Global::windowMgr()->open(WindowIds::WINDOW_VIP_LAYER);
}

}  // namespace

Ref<GiftItemDB> WeekMonthGiftLayer::giftOf(const GiftInfoDB& tier, Gift gift) {
  // The first fitting item wins. A price of 0 makes a gift free and one above 0 makes it sold;
  // null entries and negative prices fit neither, and a tier without a fit gives null.
  for (const auto& item : tier.items) {
    if (item && (gift == Free ? item->cost_gold == 0 : item->cost_gold > 0)) return item;
  }
  return nullptr;
}

int WeekMonthGiftLayer::thresholdOf(int kind, const GiftInfoDB& tier, Gift gift) {
  // In the weekly offer the sold gift carries its own threshold. With a tier at 100 and its sold
  // gift at 300, Sold needs 300 in the weekly offer but 100 in the monthly one, while Free needs
  // 100 in both.
  if (gift == Sold && kind == weekKind) {
    if (const auto sold = giftOf(tier, Sold)) return sold->target_num;
  }
  return tier.target_num;
}

WeekMonthGiftLayer::WeekMonthGiftLayer() : GameWindows(Enums::fullWidth, Enums::fullHeight) {}

WeekMonthGiftLayer::~WeekMonthGiftLayer() = default;

int WeekMonthGiftLayer::off() const {
  // The layout is centred in the spare height and never starts above the top. The cast drops a
  // half: a spare of 31 gives 15.
  return static_cast<int>(std::max(0.0, (height() - LayoutHeight) / 2));
}

void WeekMonthGiftLayer::initialize() {
  // Data that is missing, not an int or not the month kind opens the weekly gifts.
  const auto asked = this->data().tryAs<int>();
  kind_ = asked && *asked == monthKind ? monthKind : weekKind;
  const auto data = Global::dataMgr();
  const auto offer = kind_ == weekKind ? data->weekGift() : data->monthGift();
  // Without an offer tiers_ stays empty, and showTier then hides both halves. Null tiers are left
  // out here because later code dereferences the entries unchecked.
  if (offer) tiers_ = withoutAbsent(offer->resource);

  layout_ = add<Sprite>({.y = static_cast<double>(off())});
  layout_->addChild(
      {.x = 20, .width = layoutWidth - 40, .height = LayoutHeight, .touchable = false},
      Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addBand();
  addFreeHalf();
  addSoldHalf();
  addArrows();
  // Comes last, as showTier reaches into the label, the halves and the arrows built above.
  showTier(firstTierToShow());
}

void WeekMonthGiftLayer::addBand() {
  layout_->add<LaceBg>({.x = 20, .y = 20, .touchable = false}, static_cast<int>(layoutWidth - 40),
                       60);
  layout_->addChild(
      {.x = 40, .y = 23, .touchable = false},
      Res::getImage(kind_ == weekKind ? "weekmonthgift/weekgift" : "weekmonthgift/monthgift"));
  progress_ = layout_->add<GameLabel>(
      {.x = 260, .y = 40, .width = 320, .touchable = false}, "",
      LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 18, .align = TextAlign::Center});
  // Clear of the frame's close button.
  recharge_ = layout_->add<GameImageButton>({.x = 580, .y = 27});
  recharge_->setUrl("weekmonthgift/charge");
  recharge_->on(Event::Triggered, this, &openRecharge);
}

void WeekMonthGiftLayer::addFreeHalf() {
  Half& half = halves_[Free];
  half.box = layout_->add<Sprite>({.y = 90});
  half.box->addChild({.x = 250, .y = 5, .touchable = false},
                     Res::getImage("weekmonthgift/total_charge"));
  half.threshold = half.box->addChild({.x = 362, .y = 2, .touchable = false}, goldAmount());
  half.box->addChild({.x = 450, .y = 5, .touchable = false}, Res::getImage("weekmonthgift/get"));
  half.iconRow = half.box->add<Sprite>({.y = 45});
  half.button = half.box->add<GameButton>(
      {.x = centre - buttonWidth / 2, .y = 112, .width = buttonWidth, .height = buttonHeight});
  half.button->on(Event::Triggered, this, [this] { onButton(Free); });
}

void WeekMonthGiftLayer::addSoldHalf() {
  Half& half = halves_[Sold];
  half.box = layout_->add<Sprite>({.y = 255});
  half.box->addChild({.x = 90, .touchable = false}, Res::getImage("weekmonthgift/text_bg"));
  half.box->addChild({.x = 250, .y = 6, .touchable = false},
                     Res::getImage("weekmonthgift/total_charge1"));
  half.threshold = half.box->addChild({.x = 362, .y = 3, .touchable = false}, goldAmount());
  half.box->addChild({.x = centre - 160, .y = 46, .touchable = false},
                     Res::getImage("weekmonthgift/icon_bg"));
  half.iconRow = half.box->add<Sprite>({.y = 55});
  price_ = half.box->addChild(
      {.x = centre - 100, .y = 150},
      make<ResIconLabel>(ResourceAmount{.type = Enums::eResourceType_Gold, .color = kWhite}));
  price_->setCompareWithTotal(true);
  half.button = half.box->add<GameButton>(
      {.x = centre + 20, .y = 138, .width = buttonWidth, .height = buttonHeight}, "",
      GameButton::GLODSKIN);
  half.button->on(Event::Triggered, this, [this] { onButton(Sold); });
}

void WeekMonthGiftLayer::addArrows() {
  constexpr double arrowY = 190;
  constexpr double arrowWidth = 44;
  // Mirrored about its own x, the left arrow reaches back from 80 to 36, the same margin of 36
  // that the right arrow leaves on its side.
  left_ = layout_->add<GameImageButton>({.x = 36 + arrowWidth, .y = arrowY});
  left_->setUrl("weekmonthgift/arrow");
  left_->setScaleX(-1);
  left_->on(Event::Triggered, this, [this] { showTier(shown_ - 1); });
  right_ = layout_->add<GameImageButton>({.x = layoutWidth - 36 - arrowWidth, .y = arrowY});
  right_->setUrl("weekmonthgift/arrow");
  right_->on(Event::Triggered, this, [this] { showTier(shown_ + 1); });
}

int WeekMonthGiftLayer::rechargeSum() const {
  const auto player = Global::dataMgr()->player();
  return kind_ == weekKind ? player->WeekRechargeNum : player->MonthRechargeNum;
}

bool WeekMonthGiftLayer::isTaken(int threshold, int cost) const {
  // The cost is part of the key, which lets a free and a sold gift at one threshold be told apart.
  return Global::dataMgr()->getWeekMonthGiftHaveGet(kind_, threshold, cost);
}

int WeekMonthGiftLayer::firstTierToShow() const {
  for (int index = 0; index < std::ssize(tiers_); ++index) {
    const auto& tier = *tiers_[index];
    for (const Gift gift : {Free, Sold}) {
      const auto item = giftOf(tier, gift);
      if (item && !isTaken(tier.target_num, item->cost_gold)) return index;
    }
  }
  // Reached when the loop picks no tier: the last one is shown. With no tiers this is -1, which
  // showTier takes as nothing to show.
  return static_cast<int>(tiers_.size()) - 1;
}

void WeekMonthGiftLayer::showTier(int index) {
  if (index < 0 || index >= std::ssize(tiers_)) {
    // An offer without tiers shows none.
    shown_ = -1;
    progress_->setText("");
    for (auto& half : halves_) half.box->setVisible(false);
    left_->setVisible(false);
    right_->setVisible(false);
    return;
  }
  shown_ = index;
  const auto& tier = *tiers_[index];
  progress_->setText(Lang::TotalChargeGold() + std::to_string(rechargeSum()) + "/" +
                     std::to_string(tier.target_num.value()));
  showHalf(Free);
  showHalf(Sold);
  // Hiding the arrow at either end keeps its shown_ - 1 or shown_ + 1 inside the tiers.
  left_->setVisible(index > 0);
  right_->setVisible(index + 1 < std::ssize(tiers_));
}

void WeekMonthGiftLayer::showHalf(Gift gift) {
  Half& half = halves_[gift];
  const auto& tier = *tiers_[shown_];
  const auto item = giftOf(tier, gift);
  half.box->setVisible(item != nullptr);
  if (!item) return;
  const int threshold = thresholdOf(kind_, tier, gift);
  half.threshold->setText(std::to_string(threshold) + "g");
  showIcons(half, item);
  if (gift == Sold) price_->setCount(item->cost_gold.value());

  const auto& button = half.button;
  // Below the threshold the button stays enabled, because a tap then offers to go and recharge. A
  // sum equal to the threshold counts as reached: at 300, a sum of 299 still asks for a recharge
  // and 300 does not.
  if (rechargeSum() < threshold) {
    button->setLabel(Common::Substitute(Lang::TotalChargeActivie(), threshold));
    button->setEnabled(true);
  } else if (isTaken(threshold, item->cost_gold)) {
    button->setLabel(gift == Free ? Lang::Received() : Lang::HaveBuy());
    button->setEnabled(false);
  } else {
    button->setLabel(gift == Free ? Lang::GetAtOnce() : Lang::BuyAtOnce());
    button->setEnabled(true);
  }
}

void WeekMonthGiftLayer::showIcons(Half& half, const Ref<GiftItemDB>& gift) {
  const auto rewards = withoutAbsent(gift->res);
  // Icons are reused from tier to tier. Extra ones are disposed and dropped here, and the loop
  // below adds what is lacking, so their number ends equal to that of the rewards.
  while (half.icons.size() > rewards.size()) {
    half.icons.back()->dispose();
    half.icons.pop_back();
  }
  // The last icon has no gap after it. Three rewards take 3 * 70 - 10 = 200, so the icons sit at
  // centre - 100, centre - 30 and centre + 40, and the row ends at centre + 100.
  const double rowWidth = static_cast<double>(rewards.size()) * iconStep - (iconStep - iconWidth);
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (i == half.icons.size()) {
      const auto icon = half.iconRow->add<TriggeredIcon>();
      icon->setScaleOff(iconScale);
      icon->callBackFun = {this, &showCard};
      half.icons.push_back(icon);
    }
    half.icons[i]->setX(centre - rowWidth / 2 + iconStep * static_cast<double>(i));
    half.icons[i]->setData(rewards[i]);
  }
}

void WeekMonthGiftLayer::onButton(Gift gift) {
  if (shown_ < 0 || claiming_.isBusy()) return;
  const auto& tier = *tiers_[shown_];
  const auto item = giftOf(tier, gift);
  if (!item) return;
  const int threshold = thresholdOf(kind_, tier, gift);
  if (rechargeSum() < threshold) {
    Global::windowMgr()->confirmMsg(Lang::Arena_IfGotoCharge(), {this, [](bool agreed) {
                                                                   if (agreed) openRecharge();
                                                                 }});
    return;
  }
  if (isTaken(threshold, item->cost_gold)) return;
  // The free gift is claimed at once. A sold one needs enough gold and then the player's consent,
  // and both are settled here because claim checks neither.
  if (gift == Free) return claim(Free);
  if (!Common::isEnoughGlod(item->cost_gold)) return;
  Global::windowMgr()->confirmMsg(Common::Substitute(Lang::IfBuyGift(), item->cost_gold.value()),
                                  {this, [this](bool agreed) {
                                     if (agreed) claim(Sold);
                                   }});
}

void WeekMonthGiftLayer::claim(Gift gift) {
  // Tested again, as a sold claim comes from a confirmation that is answered later, when the
  // window may be gone or another claim running.
  if (shown_ < 0 || claiming_.isBusy() || isDisposed()) return;
  // Kept for the answer: another tier may be on show by then, and shown_ would no longer name the
  // claimed one.
  const int tierIndex = shown_;
  const auto& tier = *tiers_[tierIndex];
  const auto item = giftOf(tier, gift);
  if (!item) return;
  const int threshold = thresholdOf(kind_, tier, gift);
  claiming_
      .hold(Global::rpc()->GetWeekMonthGiftReward(kind_, threshold, item->cost_gold),
            {this, [this] { showTier(shown_); }})
      .callback(this, [this, tierIndex, gift, item, threshold](
                          int result, const Ref<WeekMonthGiftStateDB>& state) {
        onClaimed(tierIndex, gift, item, threshold, result, state);
      });
}

void WeekMonthGiftLayer::onClaimed(int tierIndex, Gift gift, const Ref<GiftItemDB>& item,
                                   int threshold, int result,
                                   const Ref<WeekMonthGiftStateDB>& state) {
  if (result != 0) return;
  const auto data = Global::dataMgr();
  // The gift that was claimed, as it was sent, when the answer leaves it out.
  Ref<WeekMonthGiftStateDB> taken = state;
  if (!taken) {
    taken = make<WeekMonthGiftStateDB>();
    taken->type = kind_;
    taken->target_num = threshold;
    taken->cost_gold = item->cost_gold;
  }
  // Stored before the announcement and the redraw, so that both run with the gift already
  // recorded.
  data->player()->WeekMonthGiftState.push_back(taken);
  data->announce(GameEvent::ACTIVITY_UPDATE);
  // A different tier on show is left alone, since this gift is not part of it. After disposal the
  // parts of the half are gone.
  if (!isDisposed() && shown_ == tierIndex) showHalf(gift);
  const std::string name = kind_ == weekKind ? Lang::WeekGift() : Lang::MonthGift();
  // The rewards on the pane are those of the gift item kept since the claim was sent, as the
  // answer brings a state and no rewards.
  GetRewardPane::show(Common::Substitute(Lang::Activity_FinishAndGet(),
                                         Common::setColorKeepingSize(name, giftNameColor)),
                      withoutAbsent(item->res));
}

void WeekMonthGiftLayer::onDispose() {
  // Released before the parts that the claim's callbacks would redraw are cleared.
  claiming_.release();
  for (auto& half : halves_) half = {};
  price_ = nullptr;
  left_ = nullptr;
  right_ = nullptr;
  recharge_ = nullptr;
  progress_ = nullptr;
  layout_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::recharge
