#pragma once

#include <vector>

#include "game/records/ObjBase.h"
#include "ui/toolkit/compose/CombatItemPane.h"
#include "ui/toolkit/compose/ComposeTrailPane.h"

namespace pelor {
class ComposeDate;
class ComposeContend;
class ItemDB;
class NameLable;
}  // namespace pelor

namespace pelor::ui::partner {

/// The compose trail beside an equipment tooltip: a strip of the items being composed (the slot's
/// item, then each material descended into), the name of the last, and under it what that one is
/// made of or, for one without a recipe, where it is found.
///
/// A tap on a material descends into it, a breadcrumb goes back to its entry, and a compose that
/// leaves enough of the entry goes back one step. A passed level opens the campaign map, which
/// the record (its trail stored, `openType` `COMPOSE_TYPE`) brings back to the hero window.
class GetItemPane : public ComposeTrailPane {
 public:
  GetItemPane();
  ~GetItemPane() override;

  /// Takes up the record's trail, with the record's item appended when it lacks it.
  void setComposeInfo(Ref<ComposeDate> record);

  /// The owner's close: true (or nothing) removes the pop-up, false closes only the trail.
  Callback<void(bool)> closeFun;

  const RecordList<ItemDB>& trail() const { return trail_; }
  /// What stands under the name: a compose pane or a where-to-get pane.
  const Ref<ComposeContend>& content() const { return content_; }

 protected:
  void onCreate() override;
  void onDispose() override;
  void onCrumb(int position) override;

 private:
  void refresh();
  void descend(const Ref<ItemDB>& material);
  void composed();
  void onReturn(const GainSource& source);

  Ref<ComposeDate> record_;
  RecordList<ItemDB> trail_;
  Ref<NameLable> name_;
  Ref<ComposeContend> content_;
};

}  // namespace pelor::ui::partner
