#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {

class CombatRoleDB;
class FormationRoleData;
class Role;
class RoleIcon;

/// A line-up in one row of hero icons at 0.68: the heroes from the line-up's last entry to its
/// first, left to right, with no gap for an empty slot (an absent entry or a role id of 0 or
/// less). A hero that the sheets lack keeps its place as an empty icon. Takes no touches.
class LineUpStrip : public Sprite {
 public:
  static constexpr double Scale = 0.68;
  static constexpr double Step = 62;

  /// The heroes in saved order; they are shown as they are.
  explicit LineUpStrip(RecordList<Role> heroes);
  ~LineUpStrip() override;

  /// A display-only hero of a fight's roster entry, or of a stored line-up's. A fifth spell level
  /// of 1 marks the awakened.
  static Ref<Role> heroOf(const CombatRoleDB& entry);
  static Ref<Role> heroOf(const FormationRoleData& entry);
  static RecordList<Role> heroesOf(const RecordList<CombatRoleDB>& roster);
  static RecordList<Role> heroesOf(const RecordList<FormationRoleData>& lineUp);

  /// Left to right.
  const std::vector<Ref<RoleIcon>>& icons() const { return icons_; }
  /// The heroes shown, left to right; null where the sheets lack the hero.
  const RecordList<Role>& shown() const { return shown_; }

 protected:
  void onCreate() override;

 private:
  RecordList<Role> heroes_;
  RecordList<Role> shown_;
  std::vector<Ref<RoleIcon>> icons_;
};

}  // namespace pelor
