#pragma once

#include "game/records/Role.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class Image;
class Quad;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::guild {

/// A hero in the camp's picker. A hero stationed already is greyed, covered and marked, and takes
/// no tap; any other raises `Event::Triggered` on the list with its hero. A reused tile decides
/// its look again from its hero.
class DispatchedCell : public CellOf<Role> {
 public:
  static constexpr double Width = 75;
  static constexpr double Height = 75;

  DispatchedCell();
  ~DispatchedCell() override;

  /// Whether a hero of that id is among the player's stationed heroes.
  static bool isStationed(int roleId);
  bool showsStationed() const { return cover_ != nullptr; }

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<RoleIcon> icon_;
  Ref<Quad> cover_;
  Ref<Image> mark_;
};

}  // namespace pelor::ui::guild
