#pragma once

#include <vector>

#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class EnterCombatBase;
class GameButton;
class GameLabel;
class RoleIcon;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// One of the three knockout teams, numbered by its item (1 to 3) and editing the team of its
/// position. A saved team shows at once; the choice never offers a hero of the other two teams.
class KingChampionCell : public CellOf<int> {
 public:
  static constexpr double Width = 604;
  static constexpr double Height = 100;

  const std::vector<Ref<RoleIcon>>& icons() const { return icons_; }
  const Ref<GameButton>& formationButton() const { return button_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  void onFormation();
  bool save(const Ref<EnterCombatBase>& request);
  void showTeam();

  Ref<GameLabel> name_;
  std::vector<Ref<RoleIcon>> icons_;
  Ref<GameButton> button_;
};

}  // namespace pelor::ui::kingwar
