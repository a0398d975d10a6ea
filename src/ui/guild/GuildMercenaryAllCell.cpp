/*
 * Fills one tile of the whole guild's camp: initialize lays out the box, the name label and the
 * icon, commitData writes the current record into them, and TriggeredHander opens a card for that
 * same record. A record without a role still shows its owner's name, but has no icon and opens no
 * card.
 */
#include "ui/guild/GuildMercenaryAllCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/records/Role.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/GuildMercenaryToopTip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb ownerColor = 0xE9B500;

}  // namespace

GuildMercenaryAllCell::GuildMercenaryAllCell() = default;

GuildMercenaryAllCell::~GuildMercenaryAllCell() = default;

void GuildMercenaryAllCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "angle_box"));
  owner_ = add<GameLabel>({.x = 4, .y = 10, .width = Width - 8, .touchable = false}, "",
                          LabelStyle{.color = ownerColor, .size = 14, .align = TextAlign::Center});
  icon_ = add<RoleIcon>({.x = (Width - 90) / 2, .y = 42, .touchable = false});
  icon_->setScaleOff(0.9);
}

void GuildMercenaryAllCell::commitData() {
  owner_->setText(item()->player_name());
  // Set on every fill, because a row may have shown another hero before; without a role setData is
  // skipped, and only hiding keeps the former hero out of sight.
  icon_->setVisible(item()->role != nullptr);
  if (item()->role) icon_->setData(item()->role);
}

void GuildMercenaryAllCell::TriggeredHander() {
  if (item() && item()->role) Global::windowMgr()->toopTip(make<GuildMercenaryToopTip>(item()));
}

}  // namespace pelor::ui::guild
