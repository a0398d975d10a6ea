#pragma once

#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor {
class ItemDB;
class MovieClip;
class Role;
}  // namespace pelor

namespace pelor::ui::partner {

/// The icon of one of a hero's six equipment slots: the worn item in full colour, or else the
/// item that the slot takes, greyed, with a label that says whether the player can wear it
/// ("icon/can_equip", or "icon/un_equip" while it is above the hero's level), compose it
/// ("icon/can_compose") or neither ("icon/not_item"), and a plus, yellow while the item is above
/// the hero's level.
///
/// It decides alone what it shows, and only when a hero is set: `setData` from outside is ignored,
/// and it follows no event. A tap hands the slot and the item shown to `slotTapped`.
class EquipIcon : public TriggeredIcon {
 public:
  explicit EquipIcon(int slot) : slot_(slot) {}

  int slot() const { return slot_; }
  const Ref<Role>& role() const { return role_; }
  /// Shows the hero's slot; null empties the icon.
  void setRole(Ref<Role> role);
  /// What is shown: the worn item, the one the slot takes, or absent.
  Ref<ItemDB> item() const;

  /// After a wear: a sound and the clip "daizb", which goes when it has played.
  void playAm();

  void setData(Ref<IiconBaseData> /*data*/) override {}

  Callback<void(int slot, const Ref<ItemDB>& item)> slotTapped;

 protected:
  void triggeredHander() override;
  void onDispose() override;

 private:
  void refresh();
  void dropMarks();

  int slot_;
  Ref<Role> role_;
  Ref<DisplayObject> plus_;
  Ref<DisplayObject> label_;
  Ref<MovieClip> clip_;
};

}  // namespace pelor::ui::partner
