/*
 * Shows one resource amount on a dark plate and rewrites the text when the model announces a
 * change. onCreate sets up the plate, the tap area, the text, the optional "+" and the listeners,
 * and ends with a first refresh. resType() is switched on twice, once to pick the events and once
 * to pick the text, and the two must agree: a type other than silver or gold counts as power in
 * both.
 */
#include "ui/hall/overlay/ActivityResIconLable.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/NumberText.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/IconLabel.h"

namespace pelor::ui::hall {

ActivityResIconLable::ActivityResIconLable(int type, bool hasPlus)
    : ResIconLabel({.type = type}), hasPlus_(hasPlus) {}

void ActivityResIconLable::onCreate() {
  ResIconLabel::onCreate();
  const auto background = Res::getScale9Image("ui/ui", "black_bg");
  background->place({.x = 14, .width = 125, .height = 32});
  // Index 0 puts the plate behind the icon and the amount.
  addChildAt(background, 0);
  // The label is tapped anywhere on its plate, while its icon and amount keep their own places.
  SpriteButton::setWidth(background->x() + background->width());
  // The button's size comes to 139 by 32, the plate's left offset of 14 being part of the width.
  setHeight(background->height());
  setIconScale(0.9);
  labWidth(70, TextAlign::Center);
  iconLabel()->setY(-2);
  if (hasPlus_) {
    plus_ = add<GameImageButton>({.x = 110, .y = 2, .scale = 0.8});
    plus_->setUrl("images/additem_btn");
    // The "+" is tapped alone, never together with the label.
    plus_->setStopPropagation(true);
  }
  const auto data = Global::dataMgr();
  switch (resType()) {
    case Enums::eResourceType_Money:
      data->on(GameEvent::DATA_MONEY, this, &ActivityResIconLable::refresh);
      break;
    case Enums::eResourceType_Gold:
      data->on(GameEvent::DATA_GOLD, this, &ActivityResIconLable::refresh);
      break;
    default:
      data->on(GameEvent::DATA_POWER, this, &ActivityResIconLable::refresh);
      // The maximum depends on the level, so a new level has to redraw the text even when the
      // power itself is unchanged.
      data->on(GameEvent::DATA_PLAYER_LEVEL, this, &ActivityResIconLable::refresh);
      break;
  }
  // The events tell of changes only; this fills in the amount that is already there.
  refresh();
}

void ActivityResIconLable::refresh() {
  // The player record is used without a check, so it has to be present before the label is
  // created.
  const auto player = Global::dataMgr()->player();
  switch (resType()) {
    case Enums::eResourceType_Money:
      return iconLabel()->setLabel(Common::getCurrencyNumber(player->Money.value()));
    case Enums::eResourceType_Gold:
      return iconLabel()->setLabel(Common::getCurrencyNumber(player->Gold.value()));
    default: {
      // A level that the sheet lacks shows no maximum.
      const auto level = SheetRoleLevelData::findByPK(player->Level);
      // A level with a MaxPower of 60 ends the text in "/60"; without a row for the level it ends
      // in "/0".
      return iconLabel()->setLabel(Common::getCurrencyNumber(player->Power.value()) + "/" +
                                   std::to_string(level ? level->MaxPower : 0));
    }
  }
}

void ActivityResIconLable::onDispose() {
  plus_ = nullptr;
  ResIconLabel::onDispose();
}

}  // namespace pelor::ui::hall
