#pragma once

#include "game/data/DisplayData.h"
#include "game/data/Row.h"
#include "game/records/base/ResourceDBBase.h"

namespace pelor {

struct SheetResourceTypeData;

/// A reward or a price. It shows as the hero, item or life stone that it stands for, or else as its
/// currency. What it shows throws `Error` if the row is missing.
class ResourceDB : public ResourceDBBase, public IiconBaseData, public IName {
 public:
  /// A new record, as `setValue` fills it.
  static Ref<ResourceDB> create(int type, int num = 1, int arg = 0);

  void deserialize(ByteReader& in) override;
  /// The amount comes before the argument, unlike on the wire.
  void setValue(int type, int num = 1, int arg = 0);

  /// The `Role`, `ItemDB` or `LifeDB` that is shown. Absent for a currency.
  Ref<IiconBaseData> iIcondata() const;
  Row<SheetResourceTypeData> sheet() const;
  std::string desc() const;
  /// What really reaches the bag: soul stones for a hero already owned, otherwise this record.
  Ref<ResourceDB> changeDB();

  int quality() const { return qualitycolor(); }
  std::string name() const override;
  int qualitycolor() const override;
  int qualityLevel() const override { return 0; }
  std::string url(bool disabled) const override;
  std::string qualityurl() const override;
  std::string maskurl() const override;
  int countNum() const override { return Num; }

 private:
  mutable Ref<IiconBaseData> icon_;
};

}  // namespace pelor
