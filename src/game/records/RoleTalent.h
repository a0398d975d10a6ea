#pragma once

#include "game/data/DisplayData.h"
#include "game/data/sheets/SheetRoleTalentExpendData.h"
#include "game/data/sheets/SheetRoleTalentGroupData.h"
#include "game/records/IntInt.h"

namespace pelor {

class ItemDB;
class Role;

/// One of a hero's nine role-talent slots. The client makes it; it never travels on the wire.
///
/// A slot that the talent tree lacks has no `modle` and no properties, and the accessors that read
/// the row throw `Error`.
class RoleTalent : public Object, public IiconBaseData, public IName {
 public:
  /// The slot at position `index` of a talent group. It shares `value`, its (position, level).
  static Ref<RoleTalent> CreatRoleTalent(int groupId, int index, Ref<IntInt> value,
                                         const Ref<Role>& role = nullptr);

  /// The hero owns its slots, so this is absent once the hero has gone.
  Ref<Role> role() const { return role_.lock(); }

  int level() const { return pair_->iVal2; }
  bool isMaxLevel() const { return !roleTalentExpendModle; }
  /// Raises the level to `value`. A lower one is ignored.
  void upLevel(int value);
  /// Works out the properties and the next level's cost again.
  void updata();

  int position() const { return modle->Position; }
  /// Whether the hero's level is high enough.
  bool open() const;
  /// Whether the talent can be learnt at all.
  bool styleOpen() const { return modle->OpenLevel > 0; }
  /// The silver that the next level costs.
  int price() const;
  /// The items that the next level costs, with their `needCount`.
  const RecordList<ItemDB>& matarialList() const { return materials_; }

  std::string name() const override { return modle->Name; }
  int qualitycolor() const override;
  int qualityLevel() const override { return 0; }
  std::string url(bool disabled) const override;
  std::string qualityurl() const override;
  std::string maskurl() const override { return {}; }
  int countNum() const override { return level(); }

  /// The slot's node of the talent tree.
  Row<SheetRoleTalentGroupData> modle;
  /// The cost of the next level. Empty at the highest.
  Row<SheetRoleTalentExpendData> roleTalentExpendModle;
  /// (property id, amount) pairs, with the next level's gain in `arg`.
  RecordList<IntInt> propList;

 private:
  void updateMaterials();
  void updateProperties();

  Weak<Role> role_;
  Ref<IntInt> pair_;
  RecordList<ItemDB> materials_;
};

}  // namespace pelor
