#pragma once

#include "game/data/DisplayData.h"
#include "game/records/base/RoleBase.h"

namespace pelor {

class RoleTalent;
struct SheetLifeSuitData;
struct SheetPartnerInfoData;
struct SheetPartnerLevelUpData;
struct SheetPartnerStarLevelInfoData;
struct SheetPartnerStartAddInfoData;
struct SheetRolePropTypeData;

/// A hero: one of the player's own, or one that is only shown.
///
/// An accessor that returns a row gives an empty one if the sheet lacks it. One that has to read a
/// missing row throws `Error`.
class Role : public RoleBase, public IiconBaseData, public IName, public IRole {
 public:
  static constexpr int EquipmentSlots = 6;
  static constexpr int LifeSlots = 6;
  static constexpr int RoleTalentSlots = 9;
  /// The index in `SpellLevels` of the spell that follows the four ordinary ones.
  static constexpr int AwakeningSpellSlot = 4;

  /// A hero for display only.
  static Ref<Role> RoleDB(int roleId, int count = 1, int level = 1, int starLevel = 1,
                          int qualityLevel = 1);

  /// The colour grade, 1 to 5, of a quality level. 0 for no such level.
  static int qualitycolorByLevel(int level);
  /// The "+n" of a quality level within its grade. -1 where none is shown.
  static int qualityLevelByLevel(int level);

  void deserialize(ByteReader& in) override;

  int level() const override { return Level; }
  int star() const override;
  int step() const { return StarExp; }
  int quality() const { return QualityLevel; }

  std::string name() const override { return Model->Name; }
  int qualitycolor() const override { return qualitycolorByLevel(QualityLevel); }
  int qualityLevel() const override { return qualityLevelByLevel(QualityLevel); }
  std::string url(bool disabled) const override;
  std::string qualityurl() const override;
  std::string maskurl() const override { return {}; }
  int countNum() const override { return 0; }

  Row<SheetPartnerInfoData> partnerInfo() const;
  Row<SheetPartnerStartAddInfoData> startAddInfo() const;
  Row<SheetPartnerStarLevelInfoData> starLevelInfo() const;
  Row<SheetPartnerLevelUpData> roleLevelData() const;

  /// The levels of the four spells, and of the fifth once it is learnt, with the stars' bonus.
  std::vector<int> TotalSpellLevels() const;
  bool isawaken() const;

  /// The nine role-talent slots, or none for a role that is no partner. They are made at the first
  /// call, which spares the many heroes that are only ever an icon.
  const RecordList<RoleTalent>& roleTalentLists();

  /// Absent for an empty slot. Slots count from 0.
  Ref<ItemDB> getItemByIndex(int index) const;
  /// Whether the hero wears this very record.
  bool checkRoleHaveItem(const Ref<ItemDB>& item) const;
  bool haveEmptyEquip() const;
  /// The item id that each slot takes at the hero's quality.
  std::vector<int> roleCanEquipList() const;
  /// Whether the hero's level allows the item and its slot is free.
  bool checkCanEquipByItemId(int itemId) const;

  /// The life stone worn in the slot `index`, counted from 1.
  Ref<LifeDB> foundLifeByIndex(int index) const;
  /// The best suit that a full set of life stones reaches.
  Row<SheetLifeSuitData> getCurrentLifeSuit() const;

  /// What `RoleDB` was given.
  int Count = 0;

  // Filled in when the hero's properties are computed, and empty until then.

  /// The final properties, by property id.
  std::vector<int> PropList;
  /// The share of the equipment.
  std::vector<int> EquipmentPropList;
  /// The share of the talents.
  std::vector<int> TalentPropList;
  Row<SheetRolePropTypeData> PropTypeData;
  /// `Spell1` to `Spell4` of the role row.
  std::vector<int> FixSpells;

 private:
  Ref<IntInt> roleTalentPair(int position) const;

  RecordList<RoleTalent> roleTalents_;
};

}  // namespace pelor
