#pragma once

#include <string>
#include <vector>

#include "engine/controls/Control.h"

namespace pelor {

/// The icons of the fate groups that one side of a fight completes. The row of the left side
/// ("life") grows to the right from 0, that of the right side ("right") to the left from -50.
///
/// It keeps the first five distinct heroes that it is given for the whole fight.
class CombatFormationFate : public Control {
 public:
  static constexpr const char* LEFT = "life";
  static constexpr const char* RIGHT = "right";
  static constexpr int MaxRoles = 5;

  explicit CombatFormationFate(std::string direction = LEFT);

  const std::vector<int>& roleIdList() const { return roleIdList_; }
  void setRoleIdList(std::vector<int> roleIds) {
    change(roleIdList_, std::move(roleIds), Invalid::Data);
  }
  /// Ignored once five are held, and for a hero held already.
  void pushRoleId(int roleId);

 protected:
  void draw() override;

 private:
  std::string direction_;
  std::vector<int> roleIdList_;
};

}  // namespace pelor
