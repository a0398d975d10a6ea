#pragma once

#include "game/data/DisplayData.h"
#include "game/records/base/ItemDBBase.h"

namespace pelor {

/// A stack of one item. What it shows throws `Error` if it has no `Model`.
class ItemDB : public ItemDBBase, public IiconBaseData, public IName {
 public:
  static Ref<ItemDB> Item(int itemId, int count = 1, int needCount = 1);

  /// What the item is made of, each with its `needCount`. The same records at every call.
  const RecordList<ItemDB>& matarialList() const;
  /// What the item goes into, each with the `needCount` of this item. New records at every call.
  RecordList<ItemDB> composeItemList() const;

  int quality() const { return qualitycolor(); }
  std::string name() const override { return Model->Name; }
  int qualitycolor() const override { return Model->Quality == 0 ? 1 : Model->Quality; }
  int qualityLevel() const override { return 0; }
  std::string url(bool disabled) const override;
  std::string qualityurl() const override;
  std::string maskurl() const override;
  int countNum() const override { return Num; }

  /// `Num` before the last update of the bag; 0 for a new stack.
  int lastCount = 0;
  /// How many a recipe needs, where the record stands for a material.
  int needCount = 0;

 private:
  mutable RecordList<ItemDB> materials_;
};

}  // namespace pelor
