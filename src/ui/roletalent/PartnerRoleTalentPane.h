#pragma once

#include <array>

#include "ui/toolkit/heroes/PartnerPaneBase.h"

namespace pelor::ui::roletalent {

class RoleTalentIcon;

/// The hero window's pane of the role-talent tree: nine nodes in rows of one, two, three and
/// three. A tap on a node opens its level-up pop-up; a level gained there redraws the window
/// through `updateFun`, which sets the hero again and so redraws every node.
class PartnerRoleTalentPane : public PartnerPaneBase {
 public:
  PartnerRoleTalentPane() = default;
  ~PartnerRoleTalentPane() override;

  const std::array<Ref<RoleTalentIcon>, 9>& nodes() const { return nodes_; }

 protected:
  void init() override;
  void updata() override;
  void onDispose() override;

 private:
  std::array<Ref<RoleTalentIcon>, 9> nodes_;
};

}  // namespace pelor::ui::roletalent
