/*
 * Runs the window as a fixed frame around one exchangeable view. initialize builds the frame, the
 * content sprite, the overlay sprite and the purchase road, then opens a view; showGoods and
 * showPrivileges each dispose the other's parts before or while building their own. Banner and
 * offer follow the activity manager's events, and layOut moves the goods pane to fit whatever
 * stands above it. In review mode there is no header, so its members stay null and the code that
 * uses them has to check.
 */
#include "ui/recharge/VIPLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/storage/provider/Settings.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/Player.h"
#include "game/records/PushRechargeInfoDB.h"
#include "ui/recharge/FirstRechargeLayer.h"
#include "ui/recharge/PurchaseRoad.h"
#include "ui/recharge/PushRecharger.h"
#include "ui/recharge/VipChargePane.h"
#include "ui/recharge/VipContentPane.h"
#include "ui/toolkit/bars/GameProgressBar.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/VipImage.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::recharge {
namespace {

constexpr double bannerY = 100;
constexpr double offerX = 20;
constexpr Rgb nextLevelColor = 0xFF3C00;

/// Where the offer row and the goods pane stand, by what the view shows above them.
struct GoodsLayout {
  double offerY;
  double paneY;
};

// The numbers pair with VipChargePane::paneHeight, which picks the height by the same cases: 264 +
// 140 = 404 with both, 175 + 230 = 405 with the banner alone. Change the two together, or the list
// runs past the window's 430 or leaves a gap.
GoodsLayout goodsLayout(bool banner, bool offer) {
  if (Settings::inReview()) return {0, 17};
  if (banner && offer) return {182, 264};
  if (offer) return {130, 220};
  return {0, banner ? 175.0 : 130.0};
}

}  // namespace

VIPLayer::VIPLayer() : GameWindows(Width, Height) {}

// Defined here, where the types that the header only forward-declares are complete.
VIPLayer::~VIPLayer() = default;

void VIPLayer::initialize() {
  addChild({.y = 15, .width = Width, .height = Height - 15},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (Width - 262) / 2, .y = 0, .width = 262, .height = 33},
           Res::getScale9Image("ui/ui", "title_bg"));
  title_ = add<GameLabel>(
      {.x = (Width - 262) / 2, .y = 6, .width = 262}, "",
      LabelStyle{.color = AssetsPack::LABEL_RED, .size = 18, .align = TextAlign::Center});
  // Comes before the first view is shown, since the views label the toggle and fill the level
  // line.
  if (!Settings::inReview()) addHeader();

  // Views are added to this sprite and not to the window, so that a view built later still lies
  // below the overlay.
  content_ = add<Sprite>();
  overlayParent_ = add<Sprite>({.x = 12, .y = 32});
  // Made once per window and before any goods pane, which takes it in its constructor. Rebuilding
  // the pane therefore keeps the same road.
  road_ = make<PurchaseRoad>(overlayParent_);

  // A missing argument or one that is not a number counts as 0 and opens the goods.
  const bool privilegesFirst = !Settings::inReview() && data().valueOr<double>(0) != 0;
  if (privilegesFirst) {
    showPrivileges();
  } else {
    showGoods();
  }

  const auto close = add<GameImageButton>({.x = Width - 46, .y = 4});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &VIPLayer::closePopUp);
  close_ = close;
}

void VIPLayer::addHeader() {
  addChild({.x = 28, .y = 48}, Res::getImage("vip/vip"));
  add<GameLabel>({.x = 80, .y = 56}, Lang::CURR_VIP_LEVEL(), LabelStyle{.size = 16});
  level_ = add<VipImage>({.x = 80, .y = 78});
  nextLine_ = add<GameTimeCtlSelf>({.x = 250, .y = 48, .width = 330}, TimeStyle::Words,
                                   AssetsPack::LABEL_GREEN);
  nextLine_->setColor(AssetsPack::LABEL_YELLOW);
  bar_ = add<GameProgressBar>({.x = 250, .y = 74}, 6, 325, 20);
  bar_->setLight(true);
  toggle_ =
      add<GameButton>({.x = 600, .y = 50, .width = 112, .height = 45}, "", GameButton::GLODSKIN);
  toggle_->on(Event::Triggered, this, &VIPLayer::toggle);
  Global::dataMgr()->on(GameEvent::DATA_VIP, this, &VIPLayer::updataLevel);
}

void VIPLayer::toggle() {
  if (goods_) {
    showPrivileges();
  } else {
    showGoods();
  }
}

// The order counts: the flag must be set first, or the handler returns at once, and the banner and
// offer must stand before the pane is built, since its layout asks for them.
void VIPLayer::showGoods() {
  title_->setText(Lang::Charge());
  if (privileges_) disposeAndReset(privileges_);
  isGoodsView_ = true;
  updataFirstRechangerhandler(false);
  buildGoodsPane();
  if (toggle_) toggle_->setLabel(Lang::VIP_Privilege());
  updataLevel();
}

// Clearing the flag early makes the handler ignore offer events that arrive while this view is
// open; that subscription is not removed here.
void VIPLayer::showPrivileges() {
  title_->setText(Lang::VIP_Privilege());
  isGoodsView_ = false;
  removeBanner();
  if (offer_) disposeAndReset(offer_);
  if (goods_) disposeAndReset(goods_);
  if (toggle_) toggle_->setLabel(Lang::Charge());
  privileges_ = content_->add<VipContentPane>({.x = 20, .y = 147});
  updataLevel();
}

// A pane fixes its height when it is created, so a change of what stands above it needs a new
// pane, not just a new position. Each build also runs the pane's check for the reward pop-up.
void VIPLayer::buildGoodsPane() {
  if (goods_) goods_->dispose();
  goods_ = content_->add<VipChargePane>({.x = 5}, road_);
  layOut();
}

void VIPLayer::layOut() {
  const GoodsLayout at = goodsLayout(banner_ != nullptr, offer_ != nullptr);
  if (offer_) offer_->setPosition(offerX, at.offerY);
  if (goods_) goods_->setY(at.paneY);
}

// Brings banner and offer in line with the activity manager. A first-recharge number of 0 or more
// shows the banner, a negative one removes it. The offer is disposed and made anew on each call,
// and appears only if its goods id is in the table.
void VIPLayer::updataFirstRechangerhandler(bool fromEvent) {
  if (Settings::inReview() || !isGoodsView_) return;
  const auto activities = Global::activityMgr();
  if (activities->firstRechargeNum() >= 0) {
    if (!banner_) {
      addBanner();
      activities->on(GameEvent::UPDATA_FIRSTRECHANGE, this, &VIPLayer::onOfferOrGift);
    }
  } else {
    removeBanner();
    // Without the banner the pane has more room, so it is rebuilt. When showGoods calls, it builds
    // the pane itself right afterwards.
    if (fromEvent && goods_) buildGoodsPane();
  }

  if (offer_) disposeAndReset(offer_);
  const auto pushed = activities->pushRecharge();
  if (const auto goods = pushed ? VipChargePane::goodsById(pushed->GoodsId) : nullptr) {
    offer_ = content_->add<PushRecharger>();
    offer_->init(goods);
  }
  activities->on(GameEvent::Activity_UpdatePushRechargeInfo, this, &VIPLayer::onOfferOrGift);
  layOut();
}

void VIPLayer::addBanner() {
  banner_ = content_->addChild({.x = (Width - 666) / 2, .y = bannerY},
                               Res::getImage("vip/firstcharge_banner"));
  // Above 0 the gift can be fetched and the button carries a prompt; at 0 the banner only leads to
  // the details.
  const bool claimable = Global::activityMgr()->firstRechargeNum() > 0;
  const auto button =
      content_->add<GameButton>({.x = 565, .y = 135, .width = 130, .height = 45},
                                claimable ? Lang::FreeGet() : Lang::Detail(), GameButton::GLODSKIN);
  button->setPromptIcon(claimable);
  button->on(Event::Triggered, this, [this] {
    Global::windowMgr()->open(WindowIds::WINDOW_FIRST_RECHARGE_LAYER, {},
                              FirstRechargeLayer::backToVipWindow());
    closePopUp();
  });
  bannerButton_ = button;
}

void VIPLayer::removeBanner() {
  if (banner_) disposeAndReset(banner_);
  if (bannerButton_) disposeAndReset(bannerButton_);
  if (const auto activities = Global::activityMgr())
    activities->off(GameEvent::UPDATA_FIRSTRECHANGE, this);
}

// Shows the level, the bar and one line of text. While the VIP level is limited in time, that line
// belongs to the countdown, so neither the maximum nor the missing amount is written to it.
void VIPLayer::updataLevel() {
  if (Settings::inReview() || !level_) return;
  const auto data = Global::dataMgr();
  const auto player = data->player();
  const int level = data->playerVipLevel();
  level_->setNum(level);

  const bool limited = data->isLimitVip();
  if (limited) {
    nextLine_->setTextModle(Lang::LimitVipMsg());
    nextLine_->endTime(player->VipLimtEndTime);
  } else {
    // Ends a countdown that an earlier call may have started, before plain text takes its place.
    nextLine_->stop();
  }
  const int nextLevel = wrappingAdd(level, 1);
  const auto next = SheetVipLevelData::findByPK(nextLevel);
  // No row for the next level means that the player is at the top: the bar is full.
  if (!next) {
    bar_->setPercent(1);
    if (!limited) nextLine_->setText(Lang::Bag_IsMaxLevel());
    return;
  }
  const double need = next->RechargeAmount;
  // With 500 needed and 200 collected the bar stands at 0.4 and the text below names 300 as
  // missing. A need of 0 fills the bar instead of dividing by it, and a surplus is capped at 1.
  bar_->setPercent(need > 0 ? std::min(1.0, player->VipExp / need) : 1.0);
  if (limited) return;
  nextLine_->setText(Common::Substitute(
      Lang::Charge_Again_To_New_Vip(),
      Common::setColorToString(
          std::to_string(wrappingSubtract(next->RechargeAmount, player->VipExp)), kWhite),
      Common::setColorToString(Lang::VIP() + " " + std::to_string(nextLevel), nextLevelColor)));
}

void VIPLayer::closePopUp() {
  Global::windowMgr()->removePopUp(Ref<DisplayObject>(this), true);
}

void VIPLayer::onDispose() {
  // Done before the base class disposes the children, while the sprite that hosts the overlay
  // still exists.
  if (road_) road_->purchaseAnim(0);
  banner_ = nullptr;
  bannerButton_ = nullptr;
  offer_ = nullptr;
  close_ = nullptr;
  goods_ = nullptr;
  privileges_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::recharge
