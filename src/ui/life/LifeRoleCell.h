#pragma once

#include <array>

#include "game/records/Role.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Image;
class PartnerName;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::life {

/// A hero's life slot in miniature: the worn stone, a green plus when the bag can fill it, or
/// nothing.
class LifeLittleIcon : public Sprite {
 public:
  static constexpr double Side = 22;

  explicit LifeLittleIcon(int index) : index_(index) {}

  /// Whether the slot is empty and the bag holds a stone for it.
  bool role(const Role& hero);

 protected:
  void onCreate() override;

 private:
  void show(const std::string& path);

  int index_;
  Ref<Image> picture_;
};

/// A hero of the life window's list, with its six slots and a red mark while one of them can be
/// filled from the bag.
class LifeRoleCell : public CellOf<Role> {
 public:
  static constexpr double Width = 220;
  static constexpr double Height = 86;

  LifeRoleCell();
  ~LifeRoleCell() override;

  bool hasRedMark() const { return mark_ != nullptr; }
  /// Stands out above the cell's top edge, by `MarkOverhang`.
  const Ref<Image>& redMark() const { return mark_; }
  static constexpr double MarkOverhang = 8;

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;

 private:
  Ref<Image> skin_;
  Ref<RoleIcon> icon_;
  Ref<Image> output_;
  Ref<PartnerName> name_;
  std::array<Ref<LifeLittleIcon>, Role::LifeSlots> slots_;
  Ref<Image> mark_;
};

}  // namespace pelor::ui::life
