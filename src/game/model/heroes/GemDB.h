#pragma once

#include "game/data/DisplayData.h"
#include "game/data/Row.h"
#include "game/records/ObjBase.h"

namespace pelor {

class ItemDB;
class Role;
struct SheetGemData;
struct SheetGemLevelInfoData;

/// One of a hero's three gem slots. It reads the hero anew at every call, and throws `Error` where
/// it has to read a missing row.
class GemDB : public Object, public IiconBaseData {
 public:
  static constexpr int Slots = 3;
  /// The hero level that opens a slot.
  static constexpr int needRoleLevel = 80;

  /// `index` counts from 1.
  GemDB(Ref<Role> role, int index);
  ~GemDB() override;

  static RecordList<GemDB> getGemList(const Ref<Role>& hero);

  const Ref<Role>& role() const { return role_; }
  int index() const { return index_; }
  /// The kind of gem that the slot takes, which is the id of the property that it raises.
  int type() const;
  Row<SheetGemData> mode() const;

  /// 0 while the slot is empty.
  int level() const;
  bool equipGemed() const { return level() > 0; }
  bool isOpen() const;
  bool canEquipGem() const { return isOpen(); }
  Row<SheetGemLevelInfoData> gemLevelInfo() const;
  /// The material for the next level: its count is what the bag holds, its `needCount` what it
  /// takes.
  Ref<ItemDB> needItem() const;

  std::string url(bool disabled) const override;
  int qualitycolor() const override { return 1; }
  std::string qualityurl() const override { return "icon/quality/q1"; }
  std::string maskurl() const override { return {}; }
  int countNum() const override { return 1; }

 private:
  Ref<Role> role_;
  int index_;
};

}  // namespace pelor
