#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor {
class Event;
class ItemDB;
}  // namespace pelor

namespace pelor::ui::bag {

/// The grid of the bag: the stacks of one item type, six to a row, supplies first. It follows the
/// bag manager; when a stack of the shown type runs out, it selects its first stack.
class BagPane : public GameList {
 public:
  static constexpr double Width = 530;

  /// 0 for every item; -1 before the first load.
  int type() const { return type_; }
  /// Loads the grid afresh, keeping the selection.
  void setType(int type);
  /// The stack last selected, which may no longer be the bag's record of the item.
  const Ref<ItemDB>& item() const { return item_; }
  int itemLength() const { return static_cast<int>(shown_.size()); }
  const RecordList<ItemDB>& shown() const { return shown_; }

 protected:
  void onCreate() override;

 private:
  void load();
  void onBagChanged(const Event& event);
  void onSelected(const Event& event);

  int type_ = -1;
  RecordList<ItemDB> shown_;
  Ref<ItemDB> item_;
};

}  // namespace pelor::ui::bag
