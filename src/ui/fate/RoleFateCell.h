#pragma once

#include "game/records/Role.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Image;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::fate {

/// A hero of the fate window's hero list. A tap makes it the list's `arg` and announces
/// `GameEvent::UPDATE_SELECT_ROLE` on the list; the tile of the selected hero shows its mark.
class RoleFateCell : public CellOf<Role> {
 public:
  static constexpr double Size = 76;

  void setOwner(const Ref<List>& list) override;
  void TriggeredHander() override;

  bool isMarked() const { return isMarked_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  void onSelect(Event& event);
  void mark(bool selected);

  Ref<RoleIcon> icon_;
  Ref<Image> frame_;
  bool isMarked_ = false;
};

}  // namespace pelor::ui::fate
