/*
 * Adds up a hero's properties from everything that grants them, such as gems, equipment, talents
 * and quality. The constructor does all the work, one step for each source, and the steps share
 * the running total. Worn equipment and talents are also summed in vectors of their own, so that
 * their shares can be told apart from the total. The awakening bonus is a share of the total so
 * far, so its step must stay last.
 */
#include "game/rules/HeroProperties.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/data/sheets/SheetEquipmentPropData.h"
#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetLifeSuitData.h"
#include "game/data/sheets/SheetMountPropData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerQualityInfoData.h"
#include "game/data/sheets/SheetPartnerStartAddInfoData.h"
#include "game/data/sheets/SheetRelationsFateData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/PlayerEquipmentDB.h"
#include "game/records/Role.h"
#include "game/records/RoleTalent.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "game/rules/CombatEnums.h"
#include "game/rules/SpellEnums.h"

namespace pelor {
namespace {

using namespace PropConst;

constexpr int gemSlots = 3;
constexpr double rateScale = 10000;
constexpr double awakeningBonus = 0.05;

}  // namespace

HeroProperties::HeroProperties(Role& hero, std::span<const int> spellLevels, int mountLevel,
                               const RecordList<PlayerEquipmentDB>& accountEquipment,
                               const Role* fatePartner)
    : hero_(hero) {
  total_[UNIT_PROP_MoveSpeed] = CombatEnums::Combat_Basic_MoveSpeed;
  addMount(mountLevel);
  addPassiveSpells(spellLevels);
  addGems();
  addPlayerEquipment(accountEquipment);
  addEquipment();
  addTalents();
  addFatePartner(fatePartner);
  addQuality();
  addStarGrowth();
  addLifeStones();
  addRoleTalents();
  addAwakening();
}

// The mount level serves as the mount id in the sheet; 0 or less means no mount.
void HeroProperties::addMount(int mountLevel) {
  if (mountLevel <= 0) return;
  for (const auto row : SheetMountPropData::findByMountId(mountLevel)) {
    add(row->PropId, row->PropValue);
  }
}

void HeroProperties::addPassiveSpells(std::span<const int> spellLevels) {
  // Spells and levels are matched by slot, and slots beyond the shorter list are ignored.
  for (std::size_t slot = 0; slot < hero_.FixSpells.size() && slot < spellLevels.size(); ++slot) {
    if (spellLevels[slot] <= 0 || hero_.FixSpells[slot] <= 0) continue;
    const auto spell = SheetSpellData::findByPK(hero_.FixSpells[slot]);
    // Of the learned spells, only passive ones that add to their owner's properties count here.
    if (spell->UseType != SpellEnums::SpellUseType_Passive) continue;
    if (spell->effectType != SpellEnums::SpellEffectTargetType_AddOwnerProp) continue;
    // Level 1 gives the base value alone. With a base of 100 and a growth of 20, level 4 gives 100
    // + 20 * 3 = 160.
    const int growth = wrappingMultiply(spell->effectArgGrow2, spellLevels[slot] - 1);
    add(spell->effectArg1, wrappingAdd(spell->effectArg2, growth));
  }
}

// The list holds only gem levels. Which property a gem raises depends on the partner and the slot,
// and `gemType` counts slots from 1.
void HeroProperties::addGems() {
  const auto partner = hero_.partnerInfo();
  for (int slot = 0; slot < std::ssize(hero_.GemList); ++slot) {
    const int level = hero_.GemList[slot];
    if (level <= 0) continue;
    const int propId = slot < gemSlots ? partner->gemType(slot + 1) : 0;
    add(propId, SheetGemLevelInfoData::findByPK(propId, level)->PropAdd);
  }
}

void HeroProperties::addPlayerEquipment(const RecordList<PlayerEquipmentDB>& accountEquipment) {
  for (const auto& piece : accountEquipment) {
    if (!piece) continue;
    const auto row = piece->playerEquipmentData;
    add(row->Prop1, row->PropValue1);
    // The second property is optional: an id of 0 or less marks a row without one.
    if (row->Prop2 > 0) add(row->Prop2, row->PropValue2);
  }
}

void HeroProperties::addEquipment() {
  for (const auto& item : hero_.EquipedList) {
    if (!item) continue;
    for (const auto row : SheetEquipmentPropData::findByItemId(item->Id)) {
      add(row->PropId, row->Value);
      // The same value goes into the total and into the equipment share, so the two calls must
      // stay in step. Account equipment is not part of this share.
      GameUtil::appendProp(equipment_, row->PropId, row->Value);
    }
  }
}

void HeroProperties::addTalents() {
  for (const auto& talent : hero_.TalentList) {
    if (!talent) continue;
    for (const auto& prop : talent->Props) {
      if (!prop) continue;
      add(prop->PropId, prop->PropVal);
      GameUtil::appendProp(talents_, prop->PropId, prop->PropVal);
    }
  }
}

// Each row has its own star and quality thresholds, and the partner must reach both. Rows are
// tested separately, so a strong partner can earn several at once.
void HeroProperties::addFatePartner(const Role* partner) {
  if (hero_.FateRoleId <= 0 || !partner) return;
  for (const auto row :
       SheetRelationsFateData::findByRoleID_NeedRoleId(hero_.RoleId, hero_.FateRoleId)) {
    if (partner->star() >= row->NeedRoleStart && partner->quality() >= row->NeedRoleQuality) {
      add(row->PropId, row->PropValue);
    }
  }
}

void HeroProperties::addQuality() {
  if (hero_.QualityLevel <= 0) return;
  const auto row = SheetPartnerQualityInfoData::findByPK(hero_.RoleId, hero_.QualityLevel);
  GameUtil::appendRoleQualitySheetProps(total_, *row);
}

// The growth is multiplied by the hero's level, not the star level: a growth of 150 at level 20
// adds 30. A hero without stars gets nothing from it at any level.
void HeroProperties::addStarGrowth() {
  if (hero_.StarLevel <= 0) return;
  const auto growth = hero_.startAddInfo();
  add(UNIT_PROP_Strength, GameUtil::propGrowToValue(growth->Strength, hero_.Level));
  add(UNIT_PROP_Intelligence, GameUtil::propGrowToValue(growth->Intelligence, hero_.Level));
  add(UNIT_PROP_Agility, GameUtil::propGrowToValue(growth->Agility, hero_.Level));
  add(UNIT_PROP_Stamina, GameUtil::propGrowToValue(growth->Stamina, hero_.Level));
}

void HeroProperties::addLifeStones() {
  const auto suit = hero_.getCurrentLifeSuit();
  // A suit value of 1500 gives a factor of 1.15, so an amount of 200 goes into the stone's formula
  // as 230. Without a suit the amount stays as it is.
  const double factor = suit ? 1 + suit->PropValue / rateScale : 1;
  for (const auto& stone : hero_.LifeList) {
    if (!stone || !stone->hasLevels()) continue;
    const auto addStoneProp = [&](int id, int amount) {
      if (id > 0 && amount > 0) add(id, stone->getlifePorpValue(amount * factor));
    };
    addStoneProp(stone->Model->Prop1, stone->Model->PropNum1);
    addStoneProp(stone->Model->Prop2, stone->Model->PropNum2);
  }
}

void HeroProperties::addRoleTalents() {
  for (const auto& talent : hero_.roleTalentLists()) {
    // In these pairs `iVal1` is the property id and `iVal2` the amount.
    for (const auto& pair : talent->propList) add(pair->iVal1, pair->iVal2);
  }
}

void HeroProperties::addAwakening() {
  if (!hero_.isawaken()) return;
  // Covers the unbroken run of ids from strength to miss rating, so renumbering `PropConst` would
  // change which properties awakening raises.
  for (int id = UNIT_PROP_Strength; id <= UNIT_PROP_MissRating; ++id) {
    // Rounds up, so even a small positive total gains at least 1: 101 * 0.05 = 5.05 adds 6. Each
    // id reads only its own total, so no bonus feeds another.
    add(id, toInt32(std::ceil(total_[id] * awakeningBonus)));
  }
}

}  // namespace pelor
