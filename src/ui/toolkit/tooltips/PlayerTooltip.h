#pragma once

#include "ui/toolkit/tooltips/ToopTipDisplay.h"

namespace pelor {

class Role;

/// The card of a hero, with its story and what its second spell does.
class PlayerTooltip : public ToopTipDisplay {
 public:
  explicit PlayerTooltip(Ref<Role> hero) : hero_(std::move(hero)) {}

 protected:
  void init() override;

 private:
  Ref<Role> hero_;
};

}  // namespace pelor
