/*
 * Derives what a hero shows, wears and gains from its own fields and the sheet rows that they
 * select. `star` and `step` together choose the star rows, and `QualityLevel` gives both the
 * colour grade and the equipment row. Talent slots are built on demand from the partner row and
 * `RoleTalentList`, and stay until the next `deserialize`. Equipment slots count from 0, while
 * talent positions and life stone slots count from 1.
 */
#include "game/records/Role.h"

#include <algorithm>
#include <array>

#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetLifeSuitData.h"
#include "game/data/sheets/SheetPartnerEquipmentInfoData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetPartnerStartAddInfoData.h"
#include "game/records/IconPaths.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/RoleTalent.h"
#include "game/records/SpellDB.h"

namespace pelor {
namespace {

/// The quality level at which each colour grade begins.
constexpr std::array gradeStarts = {1, 2, 4, 7, 11};
constexpr int maxQualityLevel = 15;

/// A better stone counts no more than this towards a suit.
constexpr int maxSuitQuality = 5;
// A stone above this level counts as 10, just as quality is capped.
constexpr int maxSuitLevel = 10;

constexpr std::array defaultEquipment = {1005, 1006, 1007, 1008, 1009, 1010};

}  // namespace

Ref<Role> Role::RoleDB(int roleId, int count, int level, int starLevel, int qualityLevel) {
  auto role = make<Role>();
  role->Model = SheetRoleData::findByPK(roleId);
  role->RoleId = roleId;
  role->Count = count;
  role->Level = level;
  role->StarLevel = starLevel;
  role->QualityLevel = qualityLevel;
  return role;
}

int Role::qualitycolorByLevel(int level) {
  if (level > maxQualityLevel) return 0;
  // The number of grades that begin at or below the level is the grade itself. For level 5 the
  // first greater start is 7, at index 3, so the grade is 3. Level 0 or less gives 0.
  return static_cast<int>(std::ranges::upper_bound(gradeStarts, level) - gradeStarts.begin());
}

int Role::qualityLevelByLevel(int level) {
  const int grade = qualitycolorByLevel(level);
  // Level 5 lies in grade 3, which begins at 4, so its suffix is 1. Level 4 has suffix 0 and is
  // reported as -1. Grade 0 must not index the array, hence the check.
  const int suffix = grade > 0 ? level - gradeStarts[grade - 1] : 0;
  return suffix > 0 ? suffix : -1;
}

void Role::deserialize(ByteReader& in) {
  RoleBase::deserialize(in);
  // The slots hold pairs found in the earlier `RoleTalentList`, so they are built anew at the next
  // `roleTalentLists` call.
  roleTalents_.clear();
}

int Role::star() const {
  // Without a positive `StarLevel`, a partner counts as one star and other roles take the star
  // level of their row. The result is at least 1 either way.
  if (StarLevel > 0) return StarLevel;
  return Model->RoleType == Enums::RoleType_Partner ? 1 : std::max(Model->StarLevel, 1);
}

std::string Role::url(bool disabled) const {
  return IconPaths::role(Model->Shape, disabled);
}

std::string Role::qualityurl() const {
  return IconPaths::roleFrame(QualityLevel);
}

Row<SheetPartnerInfoData> Role::partnerInfo() const {
  return SheetPartnerInfoData::findByPK(RoleId);
}

Row<SheetPartnerStartAddInfoData> Role::startAddInfo() const {
  return SheetPartnerStartAddInfoData::findByPK(RoleId, star(), step());
}

Row<SheetPartnerStarLevelInfoData> Role::starLevelInfo() const {
  return SheetPartnerStarLevelInfoData::findByPK(star(), step());
}

Row<SheetPartnerLevelUpData> Role::roleLevelData() const {
  return SheetPartnerLevelUpData::findByPK(Level);
}

std::vector<int> Role::TotalSpellLevels() const {
  // The four ordinary slots are present even at level 0, and the list grows to five only for a
  // positive fifth level. An unlearnt spell is skipped before the bonus is added, so stars cannot
  // lift it above 0.
  std::vector<int> levels(AwakeningSpellSlot);
  for (int slot = 0; slot < std::ssize(SpellLevels); ++slot) {
    if (SpellLevels[slot] <= 0) continue;
    if (slot >= std::ssize(levels)) levels.resize(slot + 1);
    levels[slot] = wrappingAdd(SpellLevels[slot], SpellDB::TotalLevel(StarLevel, slot, StarExp));
  }
  return levels;
}

bool Role::isawaken() const {
  return SpellLevels.size() > AwakeningSpellSlot && SpellLevels[AwakeningSpellSlot] != 0;
}

const RecordList<RoleTalent>& Role::roleTalentLists() {
  if (!roleTalents_.empty() || !partnerInfo()) return roleTalents_;
  const int group = partnerInfo()->TalentGroupId;
  for (int position = 1; position <= RoleTalentSlots; ++position) {
    // The slot refers to this hero only weakly, so hero and slots do not keep each other alive.
    roleTalents_.push_back(
        RoleTalent::CreatRoleTalent(group, position, roleTalentPair(position), this));
  }
  return roleTalents_;
}

Ref<IntInt> Role::roleTalentPair(int position) const {
  for (const auto& pair : RoleTalentList) {
    if (pair && pair->iVal1 == position) return pair;
  }
  // A pair found above is shared with the slot, so `upLevel` writes into `RoleTalentList` as well.
  // This fresh one belongs to the slot alone and is not added to the list.
  return make<IntInt>();
}

Ref<ItemDB> Role::getItemByIndex(int index) const {
  return index >= 0 && index < std::ssize(EquipedList) ? EquipedList[index] : nullptr;
}

bool Role::checkRoleHaveItem(const Ref<ItemDB>& item) const {
  return item && std::ranges::find(EquipedList, item) != EquipedList.end();
}

bool Role::haveEmptyEquip() const {
  for (int slot = 0; slot < EquipmentSlots; ++slot) {
    if (!getItemByIndex(slot)) return true;
  }
  return false;
}

std::vector<int> Role::roleCanEquipList() const {
  // The key is the quality level, not the colour grade. Both returns give six ids, which
  // `checkCanEquipByItemId` relies on when it indexes by slot.
  const auto row = SheetPartnerEquipmentInfoData::findByPK(RoleId, quality());
  if (!row) return {defaultEquipment.begin(), defaultEquipment.end()};
  return {row->Item1, row->Item2, row->Item3, row->Item4, row->Item5, row->Item6};
}

bool Role::checkCanEquipByItemId(int itemId) const {
  if (SheetItemData::findByPK(itemId)->Level > Level) return false;
  const std::vector<int> wanted = roleCanEquipList();
  for (int slot = 0; slot < EquipmentSlots; ++slot) {
    // The search goes on past a filled slot, since another slot may take the same item.
    if (wanted[slot] == itemId && !getItemByIndex(slot)) return true;
  }
  return false;
}

Ref<LifeDB> Role::foundLifeByIndex(int index) const {
  for (const auto& stone : LifeList) {
    // The slot comes from the stone's own row, not from its place in `LifeList`.
    if (stone && stone->Model && stone->Model->EquipType == index) return stone;
  }
  return nullptr;
}

Row<SheetLifeSuitData> Role::getCurrentLifeSuit() const {
  if (LifeList.size() != LifeSlots) return nullptr;
  int lowestQuality = maxSuitQuality;
  int lowestLevel = maxSuitLevel;
  for (const auto& stone : LifeList) {
    // A stone that the sheets cannot name, or whose quality has no levels, makes no suit.
    if (!stone || !stone->hasLevels()) return nullptr;
    // The weakest stone decides. Five stones of quality 5 and level 10 with one of quality 3 and
    // level 4 reach only suits that need at most quality 3 and level 4.
    lowestQuality = std::min(lowestQuality, stone->Model->Quality);
    lowestLevel = std::min(lowestLevel, stone->level());
  }

  Row<SheetLifeSuitData> best;
  for (const auto suit : SheetLifeSuitData::getDatas()) {
    const bool reached = suit->NeedLevel <= lowestLevel && suit->NeedQuality <= lowestQuality;
    if (reached && (!best || suit->Level > best->Level)) best = suit;
  }
  return best;
}

}  // namespace pelor
