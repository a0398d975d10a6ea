#include "ui/shop/ShopListCell.h"

#include <cmath>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/DiscountActions.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/records/MarketStateDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::shop {
namespace {

constexpr double pictureY = 50;
constexpr double lineY = 250;
/// The offer to open a shop for good, within the picture: the closed card's caption band begins
/// 140 units down it.
constexpr double openY = 98;

/// A countdown that stays in the middle of its card as it ticks: it narrows as its last hour
/// begins ("59:59" after "01:00:00").
class CentredCountdown : public GameTimeCtl {
 public:
  using GameTimeCtl::GameTimeCtl;

 protected:
  void DelayedCallHander() override {
    GameTimeCtl::DelayedCallHander();
    timeLab()->validate();
    setX(std::round((ShopListCell::Width - width()) / 2));
  }
};

}  // namespace

ShopListCell::ShopListCell(int type) : state_(Global::dataMgr()->getShopStateByShopType(type)) {}

ShopListCell::~ShopListCell() = default;

void ShopListCell::onCreate() {
  Sprite::onCreate();
  draw();
}

void ShopListCell::draw() {
  for (auto* old : {&picture_, &open_}) {
    if (*old) (*old)->dispose();
    *old = nullptr;
  }
  if (line_) line_->dispose();
  line_ = nullptr;

  const int type = state_.Type();
  const int state = state_.MarketState();
  const bool closed = state == MarketStateDB::closed;
  picture_ = add<GameImageButton>({.x = 8, .y = pictureY});
  picture_->setUrl("shops/" + std::to_string(type) + (closed ? "_close" : ""));
  picture_->setTouchable(!closed);
  picture_->on(Event::Triggered, this, &ShopListCell::onTap);

  const LabelStyle green{
      .color = AssetsPack::LABEL_GREEN, .align = TextAlign::Center, .wrap = true};
  if (type == 1 || state == MarketStateDB::open) {
    line_ = add<GameLabel>({.y = lineY, .width = Width},
                           Lang::Next_Refresh() + state_.getTimeValue(), green);
  } else if (state == MarketStateDB::openForATime) {
    // In the middle of the card and in the size of the other cards' lines.
    const auto countdown =
        add<CentredCountdown>({.y = lineY}, Lang::Close_After_Time(), TimeStyle::Digital,
                              TitleLabelStyle{.titleColor = AssetsPack::LABEL_GREEN,
                                              .valueColor = AssetsPack::LABEL_GREEN,
                                              .size = green.size});
    countdown->endTime(state_.MarketCloseTime());
    line_ = countdown;
  } else {
    line_ = add<GameLabel>({.x = 8, .y = lineY, .width = Width - 16}, Lang::Combat_Open(), green);
  }

  // A shop that cannot be opened for good says so by a VIP level below 0.
  const int needVip = state_.record()->needVip();
  if (closed && needVip >= 0 && Global::dataMgr()->playerVipLevel() >= needVip) {
    // Under the closed card's sign and over its caption, which stays in sight.
    open_ = add<GameImageButton>({.x = 48, .y = pictureY + openY});
    open_->setUrl("shops/open");
    open_->on(Event::Triggered, this, &ShopListCell::askToOpen);
  }
}

void ShopListCell::onTap() {
  if (state_.MarketState() == MarketStateDB::closed) return;
  Global::windowMgr()->open(WindowIds::WINDOW_SHOPS, state_.Type(), {{WindowIds::WINDOW_SHOPLIST}});
}

void ShopListCell::askToOpen() {
  if (opening_.isBusy()) return;
  const auto& record = state_.record();
  const auto text = Common::Substitute(Lang::IF_Forever_Open(), record->needGlod(),
                                       Common::shopName(state_.Type()));
  Global::windowMgr()->confirmMsg(text, {this, [this](bool yes) {
                                           if (yes) sendOpening();
                                         }});
}

void ShopListCell::sendOpening() {
  if (opening_.isBusy() || isDisposed()) return;
  if (Global::dataMgr()->player()->Gold < state_.record()->needGlod()) {
    return Global::windowMgr()->showMsg(Lang::GoldNotEnough());
  }
  opening_.hold(Global::rpc()->OpenMarket(state_.Type())).callback(this, [this](int result) {
    if (result != 0) return;
    state_.changeValue(MarketStateDB::open, 0);
    if (!isDisposed()) draw();
  });
}

void ShopListCell::onDispose() {
  opening_.release();
  picture_ = nullptr;
  open_ = nullptr;
  line_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::shop
