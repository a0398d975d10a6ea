#pragma once

#include "engine/controls/list/ListRow.h"

namespace pelor {

/// The base of the game's list cells. A cell never looks pressed, and a tap on it becomes its
/// list's `Triggered`, with the item.
class DefaultListItemRenderer : public ListRow {
 public:
  void setOwner(const Ref<List>& list) override;

  /// A cell that deals with its taps itself overrides this.
  virtual void TriggeredHander();

 protected:
  /// Runs whenever the list scrolls, for a cell that keeps something outside it in step.
  virtual void owner_scrollHandler() {}

  void onCreate() override;
  void setCurrentState(ButtonState state) override;
};

/// A cell for items of type T: `class MailCell : public CellOf<MailDB>`.
template <class T>
using CellOf = RowOf<T, DefaultListItemRenderer>;

}  // namespace pelor
