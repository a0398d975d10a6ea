/*
 * Shows a guild mercenary as a hero icon laid over a card, and passes on the taps on it.
 * commitData refills both from the list's entry and derives two marks, fallen and recruited.
 * TriggeredHander announces a tap to the list when neither mark is set.
 */
#include "ui/formation/ExpeditionGuildMercenaryCell.h"

#include "game/data/Global.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/Role.h"
#include "game/records/RoleDyncDB.h"
#include "ui/formation/BurningFormationLayer.h"
#include "ui/formation/FormationCells.h"
#include "ui/toolkit/icons/ExpeditionIcon.h"
#include "ui/toolkit/icons/GuildMercenaryIcon.h"

namespace pelor::ui::formation {

ExpeditionGuildMercenaryCell::ExpeditionGuildMercenaryCell() = default;
// Defined here, where both icon types are complete; the header just forward-declares them.
ExpeditionGuildMercenaryCell::~ExpeditionGuildMercenaryCell() = default;

void ExpeditionGuildMercenaryCell::initialize() {
  CellOf<FormationDate>::initialize();
  card_ = add<GuildMercenaryIcon>();
  icon_ = add<ExpeditionIcon>({.x = 11, .y = 28, .touchable = false});
}

void ExpeditionGuildMercenaryCell::commitData() {
  const auto entry = item();
  const auto guild = entry ? entry->guild() : nullptr;
  const auto& hero = entry ? entry->role() : nullptr;
  // Both marks fall back to false first, because an entry without a guild or a hero leaves early
  // and must not keep those of the previous one.
  isRecruited_ = false;
  isDead_ = false;
  icon_->setVisible(guild && hero);
  if (!guild || !hero) return;
  card_->setGuild(guild);
  // The run's own mercenary was hired once and for all: it fights on without a second hire.
  isRecruited_ = !BurningFormationLayer::hiredMercenary() &&
                 Global::normalMgr()->inquiryMercenaryByGuild(guild);
  card_->setRecruited(isRecruited_);
  icon_->setRoleIcon(hero);
  icon_->setRoleSelect(standsOnStage(owner(), entry));
  const auto state = BurningFormationLayer::mercenaryStateOf(guild);
  isDead_ = state->HpRate <= 0;
  icon_->setRoleDync(state);
}

void ExpeditionGuildMercenaryCell::TriggeredHander() {
  if (!isDead_ && !isRecruited_) announceTap(owner(), item());
}

}  // namespace pelor::ui::formation
