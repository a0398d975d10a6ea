/*
 * Stores the expiry time of each cooldown and compares it with the fight's clock when asked, so a
 * cooldown ends without any step to clear it. One timer serves the whole list: adding or rescaling
 * a spell cooldown calls updateSpellCDTime, which aims the timer at the earliest expiry. When it
 * fires, cdTimerCB aims it at the next one and sends the AI its event.
 */
#include "game/simulator/cooldown/ProxyCooldownManager.h"

#include <algorithm>
#include <optional>

#include "game/rules/CooldownEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/unit/Creature.h"

namespace pelor::sim {
namespace {

using namespace CooldownEnums;

bool wakesTheAI(int group) {
  return group == CDGroup_Spell || group == CDGroup_SpellGlobal;
}

auto findItem(auto& items, int group, int id) {
  return std::ranges::find_if(
      items, [=](const auto& item) { return item.group == group && item.id == id; });
}

}  // namespace

void ProxyCooldownManager::addCooldown(int group, int id, int duration) {
  const int expireTime = wrappingAdd(owner_.CombatMgr().nowTime(), duration);
  // One entry per group and id is kept, so findItem can stop at its first match. The new expiry
  // counts even if it is earlier than the old.
  if (const auto item = findItem(items_, group, id); item != items_.end()) {
    item->expireTime = expireTime;
  } else {
    items_.push_back({group, id, expireTime});
  }
  if (wakesTheAI(group)) updateSpellCDTime();
}

// At time 10000, a cooldown that ends at 13000 and a rate of 0.5 give 11500. Fractions of a
// millisecond round up, and a cooldown that is over stays untouched.
void ProxyCooldownManager::updateCooldown(int group, int id, double rate) {
  const int now = owner_.CombatMgr().nowTime();
  const auto item = findItem(items_, group, id);
  if (item == items_.end() || item->expireTime <= now) return;

  // A rate that is not finite stores 0, which ends the cooldown.
  item->expireTime = toInt32(now + std::ceil((item->expireTime - now) * rate));
  if (wakesTheAI(group)) updateSpellCDTime();
}

bool ProxyCooldownManager::isCoolingdown(int group, int id) const {
  const auto item = findItem(items_, group, id);
  return item != items_.end() && owner_.CombatMgr().nowTime() < item->expireTime;
}

bool ProxyCooldownManager::isSpellCoolingdown(int spellId) const {
  return isCoolingdown(CDGroup_Spell, spellId);
}

void ProxyCooldownManager::cleanup() {
  cancelTimer(timer_);
  items_.clear();
  // With 0 here, the next cooldown arms a timer whatever its expiry.
  mExpireTime_ = 0;
}

void ProxyCooldownManager::updateSpellCDTime() {
  // An item that expires right now still counts, so each expiry wakes the AI twice, 1 ms apart.
  const int now = owner_.CombatMgr().nowTime();
  std::optional<int> earliest;
  for (const CooldownItem& item : items_) {
    if (item.expireTime >= now && (!earliest || item.expireTime < *earliest)) {
      earliest = item.expireTime;
    }
  }
  if (!earliest) return;

  // A timer that is still ahead only ever moves earlier.
  if (mExpireTime_ != 0 && mExpireTime_ > now && *earliest >= mExpireTime_) return;
  mExpireTime_ = *earliest;
  cancelTimer(timer_);
  timer_ = owner_.setTimeout(*earliest - now, [this] { cdTimerCB(); });
}

void ProxyCooldownManager::cdTimerCB() {
  // This timer has fired, so its handle is dropped before updateSpellCDTime could cancel it. The
  // next one is armed before the AI reacts.
  timer_.reset();
  updateSpellCDTime();
  owner_.sendAIEvent({AIEnums::AIEvent_OwnerCooldownOver});
}

}  // namespace pelor::sim
