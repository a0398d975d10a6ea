#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class Image;
class Role;
}  // namespace pelor

namespace pelor::ui::partner {

/// One equipment slot of a hero in the list, 22 square: the worn item, or a plus where the bag can
/// fill it.
class EquipLittleIcon : public Sprite {
 public:
  static constexpr double Side = 22;

  /// `index` counts slots from 0.
  explicit EquipLittleIcon(int index) : index_(index) {}

  /// Shows the slot of the hero; true when the bag holds or can compose its item, which the hero's
  /// level allows.
  bool setRole(const Role& role);

  double width() const override { return Side; }
  double height() const override { return Side; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void show(const std::string& path);

  int index_;
  Ref<Image> picture_;
};

}  // namespace pelor::ui::partner
