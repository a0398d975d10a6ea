#pragma once

#include "engine/controls/Items.h"
#include "engine/controls/button/Button.h"

namespace pelor {

class List;

/// Shows one item of a list. A subclass builds its children in `initialize` and fills them in
/// `commitData`. Rows are reused for other items, so `commitData` sets everything that can differ.
///
/// The row is as large as its children reach (with a skin, icon or label: as a button would be),
/// unless it sets a size or overrides `width` and
/// `height`. A tap anywhere on it dispatches its `Triggered` and then, if it is a toggle, selects
/// it.
class ListRow : public Button {
 public:
  const Value& data() const { return data_; }
  /// Always leads to `commitData`, also for the same item.
  virtual void setData(Value data);

  /// The place of the item in the list; -1 while the row is not in use.
  int index() const { return index_; }
  void setIndex(int index);

  /// Empty for a row that stands outside any list.
  Ref<List> owner() const;
  /// Makes the row a toggle exactly when the list is selectable.
  virtual void setOwner(const Ref<List>& owner);

 protected:
  /// Runs when the item, the index or the owner has changed, provided that there is an item.
  virtual void commitData() {}
  /// Runs after `commitData`, and whenever `isSelected` has changed.
  virtual void commitSelection() {}

  void draw() override;
  void autoSizeIfNeeded() override;
  void toggle() override;
  void onDispose() override;

 private:
  Value data_;
  Weak<List> owner_;
  int index_ = -1;
};

/// A row for items of type T, which `List::setRows` checks at compile time:
///
///     class MailCell : public RowOf<MailDB> {
///       void commitData() override { title_->setText(item()->Title); }
///     };
template <class T, class Base = ListRow>
class RowOf : public Base {
 public:
  using Item = ItemOf<T>;
  using Base::Base;

  Item item() const { return itemAs<T>(this->data()); }
};

}  // namespace pelor
