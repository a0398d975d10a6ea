#pragma once

#include "game/data/DisplayData.h"
#include "game/records/IconPaths.h"
#include "game/records/base/FormationRoleBase.h"

namespace pelor {

/// A hero in another player's line-up. Its icon throws without a role row.
class FormationRole : public FormationRoleBase, public IiconBaseData {
 public:
  std::string url(bool /*disabled*/) const override { return IconPaths::role(Model->Shape); }
  int qualitycolor() const override { return Model->Quality; }
  std::string qualityurl() const override { return IconPaths::roleFrame(qualitycolor()); }
  std::string maskurl() const override { return {}; }
  int countNum() const override { return 1; }
};

}  // namespace pelor
