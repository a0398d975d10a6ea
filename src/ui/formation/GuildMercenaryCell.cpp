/*
 * Shows one mercenary of the guild as a card with the hero's icon, tints the icon while the entry
 * stands on the stage, and announces taps unless the mercenary is already recruited.
 */
#include "ui/formation/GuildMercenaryCell.h"

#include "game/data/Global.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Role.h"
#include "ui/formation/FormationCells.h"
#include "ui/toolkit/icons/GuildMercenaryIcon.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor::ui::formation {
namespace {

constexpr Rgb onStageTint = 0x999999;

}  // namespace

GuildMercenaryCell::GuildMercenaryCell() = default;
GuildMercenaryCell::~GuildMercenaryCell() = default;

void GuildMercenaryCell::initialize() {
  CellOf<FormationDate>::initialize();
  card_ = add<GuildMercenaryIcon>();
  icon_ = add<RoleIcon>({.x = 11, .y = 28});
  icon_->setTouchable(false);
}

void GuildMercenaryCell::commitData() {
  const auto entry = item();
  const auto guild = entry ? entry->guild() : nullptr;
  if (guild) card_->setGuild(guild);
  icon_->setData(entry ? entry->role() : nullptr);
  const bool onStage = standsOnStage(owner(), entry);
  icon_->setEnabledImage(onStage);
  icon_->setIconColor(onStage ? onStageTint : kWhite);
  // Remembered so that `TriggeredHander` can drop the tap without asking again; a cell without a
  // mercenary counts as not recruited.
  isRecruited_ = guild && Global::normalMgr()->inquiryMercenaryByGuild(guild);
  card_->setRecruited(isRecruited_);
}

void GuildMercenaryCell::TriggeredHander() {
  if (!isRecruited_) announceTap(owner(), item());
}

}  // namespace pelor::ui::formation
