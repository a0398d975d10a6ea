#pragma once

namespace pelor {

/// What a menu of actions on a player asks of the control that opened it. While the menu is open,
/// a tap on an owner of the menu's kind that reports `clickTrue` keeps it open for that owner to
/// fill anew; any other tap closes it.
class IPopFileMenu {
 public:
  virtual ~IPopFileMenu() = default;
  /// The kind of menu that this owner opens: one of `PopFileMenu`'s kinds.
  virtual int popFileType() const = 0;
  /// Whether this owner's last tap opened or refilled its menu.
  virtual bool clickTrue() const = 0;
};

}  // namespace pelor
