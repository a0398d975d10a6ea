/*
 * Builds one offer's page from the animation pack and passes the exchange tap on to its owner.
 * init() puts the pictures, price and exchange button into group_ and the back button beside it;
 * the owner then locks both buttons with buttonEnable() while a request is out, and calls
 * removeElevent() when the reveal starts. Once that has cleared the page, the button and price
 * references are null, which buttonEnable() tests for.
 */
#include "ui/market/DetailsContent.h"

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/Role.h"
#include "ui/market/BackMarketDate.h"
#include "ui/market/MarketPrice.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::market {
namespace {

constexpr Rgb bandColor = 0xA90000;
constexpr Rgb heroColor = 0xFFDE00;

}  // namespace

// Reads amk and offer_ without a test, so both must be set before it runs.
void DetailsContent::init() {
  const std::string type = std::to_string(offer_->type());
  // Places in the group count from its top at 90, so the exchange button at 250 stands at 340 on
  // the page.
  group_ = add<Sprite>({.y = 90});
  group_->add<DrawThreeLine>({.y = 45, .touchable = false}, Width, 45.0, bandColor);
  if (const auto title = amk->tryCreateImage("text_type" + type))
    group_->addChild({.x = 320, .y = 25, .touchable = false}, title);
  clip_ = amk->createAnimation("big_type" + type);
  if (clip_) {
    group_->addChild({.y = -100, .touchable = false}, clip_);
    juggler().add(clip_);
  }
  if (const auto plate = amk->tryCreateImage("image_lable"))
    group_->addChild({.x = 265, .y = 105, .touchable = false}, plate);
  group_->add<GameLabel>({.x = 370, .y = 120, .touchable = false}, Lang::Mystical_Hero(),
                         LabelStyle{.color = heroColor});
  // Without a sheet row for the hero the face is left out, and the rest of the page stands.
  if (SheetRoleData::findByPK(BackMarketDate::marketToRoleId)) {
    // The keeper is a townsperson, no hero of the player's: her face goes without a level or stars.
    const auto face = make<RoleIcon>();
    face->setShowLevel(false);
    face->setShowStar(false);
    const auto hero = group_->add<TriggeredIcon>({.x = 480, .y = 105, .scale = 0.7}, face);
    hero->setData(Role::RoleDB(BackMarketDate::marketToRoleId));
    hero->callBackFun = {this, [](Ref<IiconBaseData> shown) {
                           if (shown) Global::windowMgr()->toopTip(make<MonsterTooltip>(shown));
                         }};
  }
  price_ = addMarketPrice(*group_, 400, 253, *offer_);
  exchangeButton_ = group_->add<GameButton>({.x = 500, .y = 250, .width = 150}, Lang::ChangeHero());
  exchangeButton_->on(Event::Triggered, this, &DetailsContent::onExchange);

  back_ = add<GameImageButton>({.y = 110});
  back_->setUrl("images/gameble_btn2");
  back_->on(Event::Triggered, this, &DetailsContent::pageTriggeredhandler);
}

void DetailsContent::onExchange() {
  // A page still sliding takes no exchange; exchange_ is empty once the page is disposed.
  if (isRuning()) return;
  if (exchange_) exchange_(offer_);
}

void DetailsContent::buttonEnable(bool enabled) {
  if (exchangeButton_) exchangeButton_->setEnabled(enabled);
  if (back_) back_->setEnabled(enabled);
}

void DetailsContent::removeElevent() {
  // The clip lives on until the fade ends, and is then disposed by the callback. When the call
  // returns false, the references stay as they are.
  if (!removeAllButFading(group_, {this, [this] { disposeAndReset(clip_); }})) return;
  back_ = nullptr;
  exchangeButton_ = nullptr;
  price_ = nullptr;
}

void DetailsContent::onDispose() {
  disposeAndReset(clip_);
  exchange_ = nullptr;
  offer_ = nullptr;
  group_ = nullptr;
  exchangeButton_ = nullptr;
  back_ = nullptr;
  price_ = nullptr;
  MoveSprite::onDispose();
}

}  // namespace pelor::ui::market
