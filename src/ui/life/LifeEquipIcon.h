#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/icons/TriggeredIcon.h"

namespace pelor {
class LifeDB;
class Role;
}  // namespace pelor

namespace pelor::ui::life {

/// One of a hero's six life slots, counted from 1: the worn stone with its level, or the empty
/// border, with a plus and "can equip" while the bag holds a stone for the empty slot. It redraws
/// when its hero is set and whenever the stones change.
class LifeEquipIcon : public TriggeredIcon {
 public:
  explicit LifeEquipIcon(int index);

  int index() const { return index_; }
  const Ref<Role>& role() const { return role_; }
  void setRole(Ref<Role> role);
  /// The worn stone, or absent.
  Ref<LifeDB> life() const;
  bool showsCanEquip() const { return label_ != nullptr; }

  void setData(Ref<IiconBaseData> /*data*/) override {}

  /// Gets the slot and the worn stone, or absent.
  Callback<void(int index, const Ref<LifeDB>& life)> slotTapped;

 protected:
  void onCreate() override;
  void triggeredHander() override;
  void onDispose() override;

 private:
  void refresh();

  int index_;
  Ref<Role> role_;
  Ref<DisplayObject> plus_;
  Ref<DisplayObject> label_;
};

}  // namespace pelor::ui::life
