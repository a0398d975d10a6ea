/*
 * Works out what a spell slot needs, how high it may go and what its next level costs, from
 * `slotRules`, the sheets and the hero's record. A slot holds just the hero and an index, so
 * copies of it stay current. `level()` is const but can write to the hero's record. It and
 * `isLock()` call each other without looping: `level()` asks only for ordinary slots, `isLock()`
 * only for the awakening slot.
 */
#include "game/model/heroes/SpellData.h"

#include <array>
#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Role.h"
#include "game/records/SpellDB.h"

namespace pelor {
namespace {

struct SlotRule {
  int needQuality;
  /// How far the slot's level stays behind the hero's.
  int levelOffset;
  // A function and not a string, so the table can be constexpr and the name is fetched when it is
  // asked for.
  std::string (*qualityName)();
};

constexpr std::array<SlotRule, SpellData::AwakeningSlot> slotRules = {{{1, 0, Lang::White},
                                                                       {2, 0, Lang::Green},
                                                                       {4, 20, Lang::Blue},
                                                                       {7, 40, Lang::Purple},
                                                                       {11, 40, Lang::Purple}}};
constexpr int lastStarStep = 10;

// Slots count from 1. An index outside 1 to 5 gets the last row, so 0 and 6 both need quality 11.
const SlotRule& ruleOf(int index) {
  return index >= 1 && index <= SpellData::AwakeningSlot ? slotRules[index - 1] : slotRules.back();
}

}  // namespace

int SpellData::maxCount() {
  const auto row = SheetVipLevelData::findByPK(Global::dataMgr()->playerVipLevel());
  return row ? row->SpellPointMax : 0;
}

std::vector<SpellData> SpellData::getSpellList(const Ref<Role>& hero) {
  std::vector<SpellData> slots;
  for (int index = 1; index < AwakeningSlot; ++index) slots.push_back({hero, index});
  if (hero->Model->Spell6 > 0) slots.push_back({hero, AwakeningSlot});
  return slots;
}

int SpellData::getSpellNeedQuality(int index) {
  return ruleOf(index).needQuality;
}

// Looks for an exact match: quality 4 gives slot 3, while quality 3 gives none. Qualities above 11
// count as 11, and so find the awakening slot if the hero has one.
std::optional<SpellData> SpellData::getQualitySpell(const Ref<Role>& hero) {
  const int quality = std::min(hero->quality(), getSpellNeedQuality(AwakeningSlot));
  for (const SpellData& slot : getSpellList(hero)) {
    if (slot.needMaxQuantly() == quality) return slot;
  }
  return std::nullopt;
}

int SpellData::id() const {
  return role_->Model->spell(index_);
}

Row<SheetSpellData> SpellData::mode() const {
  return SheetSpellData::findByPK(id());
}

std::string SpellData::url() const {
  return "spell/" + std::to_string(mode()->Icon);
}

int SpellData::level() const {
  std::vector<WireInt>& levels = role_->SpellLevels;
  // A list too short for the slot is not extended: slot 3 of a hero with two stored levels reads
  // 1, and nothing is written.
  if (index_ > std::ssize(levels)) return index_ == AwakeningSlot ? 0 : 1;
  WireInt& level = levels[index_ - 1];
  if (level != 0 || index_ == AwakeningSlot) return level;
  // Only an open slot keeps the 1 in the record: the score counts every level that the record
  // holds, so a locked slot's tooltip would raise it until the next entry brought the 0 back.
  if (!isLock()) level = 1;
  return 1;
}

int SpellData::addLevel() const {
  return SpellDB::TotalLevel(role_->StarLevel, index_ - 1, role_->StarExp);
}

// At star level 3 this asks for star level 2 with its last step reached.
int SpellData::oldAddLevel() const {
  return SpellDB::TotalLevel(wrappingSubtract(role_->StarLevel, 1), index_ - 1, lastStarStep);
}

// Quality plays no part for the awakening slot; a level of 0 is what locks it.
bool SpellData::isLock() const {
  return index_ == AwakeningSlot ? level() == 0 : needMaxQuantly() > role_->quality();
}

std::string SpellData::needQualityName() const {
  return ruleOf(index_).qualityName();
}

// Can be negative: a hero at level 15 gives -5 for slot 3, and `canUpLevel` is then false.
int SpellData::maxUpdataLevel() const {
  return wrappingSubtract(role_->Level, ruleOf(index_).levelOffset);
}

// The offset is added back, so a slot that trails the hero pays for the higher rank. Slot 1 at
// level 10 comes to 8037, rounded to 8000; slot 3 at level 1 has rank 21 and comes to 17646,
// rounded to 18000.
int SpellData::needMoney() const {
  const double rank = static_cast<double>(level()) + ruleOf(index_).levelOffset;
  const double base = roundHalfUp(700 * std::pow(rank, 1.06));
  const double step = base < 1000 ? 1 : base < 10'000 ? 100 : 1000;
  return toInt32(roundHalfUp(base / step) * step);
}

}  // namespace pelor
