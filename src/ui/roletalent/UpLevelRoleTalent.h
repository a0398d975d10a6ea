#pragma once

#include "ui/toolkit/popups/SidePanePopUp.h"

namespace pelor {
class RoleTalent;
class TooltipRoleTalent;
}  // namespace pelor

namespace pelor::ui::roletalent {

class RoleTalentGetItemPane;

/// The level-up pop-up of a role-talent node: the talent's tooltip, whose button slides out beside
/// it the chain of what the next level takes. Shown as the one tooltip; a tap beside it closes it.
///
/// `callback` runs after every level that the talent gains through the chain, while the pop-up is
/// open.
class UpLevelRoleTalent : public SidePanePopUp {
 public:
  UpLevelRoleTalent(Ref<RoleTalent> talent, Callback<void()> callback);
  ~UpLevelRoleTalent() override;

  const Ref<TooltipRoleTalent>& tooltip() const { return tooltip_; }
  /// Absent until the tooltip's button asks for it.
  Ref<RoleTalentGetItemPane> chainPane() const;

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void creatGetItemPane();
  void update();

  Ref<RoleTalent> talent_;
  Callback<void()> callback_;
  Ref<TooltipRoleTalent> tooltip_;
};

}  // namespace pelor::ui::roletalent
