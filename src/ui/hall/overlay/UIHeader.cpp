/*
 * Assembles the player's header once, on first reaching the stage, and refreshes portrait, level
 * and experience at each DATA_EXP event. The name is written only while building, and the VIP
 * badge looks after itself.
 */
#include "ui/hall/overlay/UIHeader.h"

#include <algorithm>
#include <utility>

#include "assets/res/Res.h"
#include "assets/storage/provider/Settings.h"
#include "engine/display/Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/hall/overlay/PlayerExp.h"
#include "ui/hall/overlay/VipSprite.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::hall {

void UIHeader::onAddedToStage() {
  Sprite::onAddedToStage();
  if (std::exchange(isBuilt_, true)) return;
  build();
}

void UIHeader::build() {
  const auto player = Global::dataMgr()->player();
  addChild({.x = 55, .y = 15}, Res::getImage("hall/head_bg"));
  exp_ = add<PlayerExp>({.x = 73, .y = 48});
  head_ = add<PlayerIcon>();
  head_->on(Event::Triggered, this, [] { Global::windowMgr()->popUpPlayerCard(); });
  add<GameLabel>({.x = 60, .y = 20, .width = 150, .touchable = false}, player->playerName(),
                 LabelStyle{.color = 0xFFDE00, .size = 15, .align = TextAlign::Center});
  if (!Settings::inReview()) vip_ = add<VipSprite>({.x = 5, .y = 5});
  Global::dataMgr()->on(GameEvent::DATA_EXP, this, &UIHeader::update);
  // Needs head_ and exp_, so it runs after both are made, and fills them without waiting for an
  // event.
  update();
}

void UIHeader::update() {
  const auto player = Global::dataMgr()->player();
  // The portrait never shows more than the highest level, even if the record holds a greater one.
  head_->setPlayerInfo(player->Sex, std::min(player->Level.value(), Player::PlayerMaxLevel));
  const auto level = SheetRoleLevelData::findByPK(player->Level);
  // A level without a row in the sheet passes 0 and 0, which PlayerExp draws as an empty bar.
  exp_->setValue(level ? player->Exp.value() : 0, level ? level->NeedExp : 0);
}

void UIHeader::onDispose() {
  head_ = nullptr;
  exp_ = nullptr;
  vip_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::hall
