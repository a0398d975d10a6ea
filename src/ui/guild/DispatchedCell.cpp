/*
 * Draws one hero tile and switches it between a plain and a stationed look. `isStationed` scans
 * the player's mercenary list on every call, and both the drawing and the tap handler ask it, so
 * neither relies on a remembered answer.
 */
#include "ui/guild/DispatchedCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/GuildMercenaryDB.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb stationedTint = 0x999999;
constexpr Rgb markTint = 0xFF0000;
constexpr double coverReach = 5;
constexpr double markWidth = 60;
constexpr double markHeight = 30;

}  // namespace

DispatchedCell::DispatchedCell() = default;

DispatchedCell::~DispatchedCell() = default;

bool DispatchedCell::isStationed(int roleId) {
  return std::ranges::any_of(Global::dataMgr()->MyMercenaryList, [roleId](const auto& entry) {
    // Empty entries and entries without a role are passed over, not matched.
    return entry && entry->role && entry->role->RoleId == roleId;
  });
}

void DispatchedCell::initialize() {
  setSize(Width, Height);
  icon_ = add<RoleIcon>({.touchable = false});
  icon_->setScaleOff(1);
}

void DispatchedCell::commitData() {
  icon_->setData(item());
  if (!isStationed(item()->RoleId)) {
    // A tile that showed a stationed hero may now hold a free one. Clearing the pointers matters
    // as much as disposing: `showsStationed` and the early return below both read `cover_`.
    if (cover_) cover_->dispose();
    if (mark_) mark_->dispose();
    cover_ = nullptr;
    mark_ = nullptr;
    icon_->setDisabled(false);
    icon_->setIconColor(kWhite);
    return;
  }
  icon_->setDisabled(true);
  icon_->setIconColor(stationedTint);
  // Cover and mark are made and dropped together, so `cover_` stands for both. Without this return
  // each further commit would stack another pair on the tile.
  if (cover_) return;
  // Reaching 5 past each edge, the cover of a 75 by 75 tile is 85 by 85 and starts at -5.
  cover_ = addChild({.x = -coverReach,
                     .y = -coverReach,
                     .width = Width + 2 * coverReach,
                     .height = Height + 2 * coverReach,
                     .alpha = 0.7,
                     .touchable = false},
                    make<Quad>(1, 1, 0x000000));
  mark_ = addChild({.x = (Width - markWidth) / 2,
                    .y = (Height - markHeight) / 2,
                    .width = markWidth,
                    .height = markHeight,
                    .touchable = false},
                   Res::getImage("guild/havesend"));
  mark_->setColor(markTint);
}

void DispatchedCell::TriggeredHander() {
  if (!item() || isStationed(item()->RoleId)) return;
  DefaultListItemRenderer::TriggeredHander();
}

}  // namespace pelor::ui::guild
