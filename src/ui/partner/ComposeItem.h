#pragma once

#include "ui/toolkit/popups/SidePanePopUp.h"

namespace pelor {
class ComposeDate;
class ItemDB;
class Role;
}  // namespace pelor

namespace pelor::ui::partner {

class GetItemPane;
class ItemToolPane;

/// The tooltip of an equipment slot, with one button: OK for the item the hero wears, Wear for one
/// in the bag, and else the way to it, which slides the compose trail out beside the tooltip.
/// The record's `item`, `role` and `index` are read through it, and a trail it holds opens at once.
///
///     const auto tooltip = make<ComposeItem>(record, Callback<void(bool, int)>{this,
///     &Layer::refresh}); tooltip->equipFun = {this, &Layer::wear};
///     Global::windowMgr()->toopTip(tooltip);
///
/// Wear goes at once, without waiting for the wear's outcome; the owner is called only as
/// `callFun(false)`, when the trail closes itself.
class ComposeItem : public SidePanePopUp {
 public:
  ComposeItem(Ref<ComposeDate> compose, Callback<void(bool rs, int index)> callFun);
  ~ComposeItem() override;

  /// The wear: the hero, the item and the slot.
  Callback<void(const Ref<Role>&, const Ref<ItemDB>&, int)> equipFun;

  /// A tap beside it: the trail is forgotten, and it shrinks away.
  void remove() override;

  const Ref<ComposeDate>& record() const { return record_; }
  const Ref<ItemToolPane>& toolPane() const { return toolPane_; }
  /// Absent while the trail is shut.
  Ref<GetItemPane> trailPane() const;

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void fill();
  void onButton();
  void openTrail();
  void closeTrail(bool all);
  void removeAtOnce();

  Ref<ComposeDate> record_;
  Callback<void(bool, int)> callFun_;
  Ref<ItemToolPane> toolPane_;
};

}  // namespace pelor::ui::partner
