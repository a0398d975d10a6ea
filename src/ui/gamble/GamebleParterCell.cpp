/*
 * Builds the card of one gamble type from its model, then keeps its price and message current.
 * Building ends with a first refresh, which itself decides whether to run again every frame. The
 * gold card also sets up a promotion's countdown, at once or through a delayed call when the
 * promotion starts.
 */
#include "ui/gamble/GamebleParterCell.h"

#include "assets/res/fle/AnimationPack.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/PriceTag.h"
#include "ui/gamble/Promotion.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::gamble {
namespace {

constexpr double bandY = 262;
constexpr double messageY = 298;
constexpr double priceY = 322;

}  // namespace

void GamebleParterCell::init(int type) {
  model_ = make<GamebleDate>(type);
  button_ = add<SpriteButton>({.x = 15, .y = 10, .width = 200, .height = 240});
  button_->addChild({}, pack_->createImage(model_->bagicon()));
  button_->on(Event::Triggered, this, &GamebleParterCell::onTap);
  // Left out once the player has paid for a gold draw.
  if (type == 2 && !model_->isFirst()) {
    // The pictures laid over the button take no touches, so a tap on them still reaches it.
    addChild({.x = 130, .y = 0, .touchable = false}, pack_->createImage("first_gold_reward"));
  }
  if (type == 2) showPromotion();
  if (model_->isFree()) addChild({.x = 8, .y = 14, .touchable = false}, pack_->createImage("free"));
  addChild({.x = 5, .y = bandY, .touchable = false}, pack_->createImage("title_band"));
  const auto title = pack_->createImage(model_->typeicon() + "_title");
  title->setScale(0.7);
  // Centred on the card: a title whose width reads 130 starts at (230 - 130) / 2 = 50.
  addChild({.x = (Width - title->width()) / 2, .y = bandY + 2, .touchable = false}, title);
  message_ =
      add<GameLabel>({.y = messageY, .width = Width, .touchable = false}, "",
                     LabelStyle{.color = AssetsPack::LABEL_GREEN, .align = TextAlign::Center});
  price_ = add<PriceTag>({.x = Width / 2, .y = priceY, .touchable = false}, Lang::Free());
  // Comes after the message and the price are made, since it writes to both.
  refresh();
  if (type == 1) offerToGuide(Ref<DisplayObject>(button_), {119});
  if (type == 2) offerToGuide(Ref<DisplayObject>(button_), {120});
}

void GamebleParterCell::onTap() {
  if (chosen_) chosen_(model_);
}

void GamebleParterCell::showPromotion() {
  const auto data = Global::dataMgr();
  if (!promotionBegun(promotionStart_, {this, [this] {
                                          // Cleared before the second pass, so that neither it nor
                                          // the disposal meets a call that has already run.
                                          promotionStart_ = nullptr;
                                          showPromotion();
                                        }}))
    return;
  // An end of 0 means there is nothing to count down to, and a countdown already there is not
  // added twice.
  if (data->gambleProEndTime() == 0 || countdown_) return;
  countdown_ = add<GameTimeCtlSelf>({.y = 232, .width = Width, .touchable = false},
                                    TimeStyle::Digital, AssetsPack::LABEL_GREEN);
  countdown_->setColor(AssetsPack::LABEL_GREEN);
  countdown_->setAlign(TextAlign::Center);
  countdown_->setTextModle(Lang::GamblePartnerTime());
  countdown_->endTime(data->gambleProEndTime());
  // Resetting the field as well lets a later pass build a new countdown.
  countdown_->on(Event::Complete, this, [this] { disposeAndReset(countdown_); });
}

void GamebleParterCell::refresh() {
  price_->show(model_->isFree(), model_->eResourceType(), model_->price());
  message_->setText(model_->msgLable());
  const bool follows =
      (!model_->isFree() && model_->cdTime() > 0) || PriceTag::mayChange(model_->eResourceType());
  // The listener is touched only when the answer changes; without this test every frame would add
  // it again. As this method is itself the listener, it takes itself off in the frame where a wait
  // ends, unless the price may still change.
  if (follows == isRefreshing_) return;
  isRefreshing_ = follows;
  if (follows) {
    on(Event::EnterFrame, this, &GamebleParterCell::refresh);
  } else {
    off(Event::EnterFrame, this);
  }
}

void GamebleParterCell::onDispose() {
  // Comes first, so that no frame runs `refresh` on a model and labels already let go.
  off(Event::EnterFrame, this);
  // A promotion start still pending is called off with the card.
  disposeAndReset(promotionStart_);
  chosen_ = nullptr;
  pack_ = nullptr;
  model_ = nullptr;
  button_ = nullptr;
  countdown_ = nullptr;
  price_ = nullptr;
  message_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::gamble
