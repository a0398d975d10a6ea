#pragma once

#include "ui/formation/FormationLayer.h"

namespace pelor {
class GuildMercenaryDB;
class RoleDyncDB;
}  // namespace pelor

namespace pelor::ui::formation {

/// The line-up of the modes whose heroes carry their hit points and energy from fight to fight:
/// the expedition and the tower. It is the formation window with three changes: the stored team
/// opens without its fallen heroes, the list shows every hero with the state it carries and
/// refuses the fallen, and the mercenaries' tab shows the mercenary already hired in the run
/// rather than asking the server again. The checks, the hire and the start are the base's.
class BurningFormationLayer : public FormationLayer {
 public:
  /// The kind of the window constructed last. Its cells read it to choose the tower's states and
  /// mercenary (the tower's kind) or the expedition's (any other); it outlives the window.
  static inline int FormationCombatType = 0;

  explicit BurningFormationLayer(Ref<EnterCombatBase> combatBase);
  ~BurningFormationLayer() override;

  /// What the mode remembers of a hero in the run of the kind constructed last; a new full state
  /// for a hero it has not seen.
  static Ref<RoleDyncDB> carriedStateOf(int roleId);
  /// The mercenary hired in the current run of the kind constructed last, or null.
  static Ref<GuildMercenaryDB> hiredMercenary();
  /// The state of the hired mercenary, a full one when the run has none: a mercenary not hired
  /// yet starts with full health and the energy its owner gives it.
  static Ref<RoleDyncDB> mercenaryStateOf(const Ref<GuildMercenaryDB>& mercenary);

 protected:
  void getSelectRole() override;
  void changeIndex(int oldIndex, int nowIndex) override;
  void listOwnHeroes() override;
  void setHeroRows(const std::vector<Ref<FormationDate>>& entries) override;
  void setMercenaryRows(const std::vector<Ref<FormationDate>>& entries) override;
};

}  // namespace pelor::ui::formation
