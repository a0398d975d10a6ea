#pragma once

#include <vector>

#include "engine/controls/Control.h"

namespace pelor {
class GameLabel;
}

namespace pelor::ui::formation {

class FormationFateRoleCell;

/// The details of one fate group, opened under its cell in the fate list: each member with the
/// bonus that it brings.
class FormationFateContent : public Control {
 public:
  static constexpr double Width = 581;

  FormationFateContent();
  ~FormationFateContent() override;

  int groupid() const { return groupid_; }
  void setGroupid(int groupId) { change(groupid_, groupId, Invalid::Data); }

 protected:
  void initialize() override;
  void draw() override;

 private:
  int groupid_ = 0;
  Ref<GameLabel> title_;
  std::vector<Ref<FormationFateRoleCell>> cells_;
  int cellsInUse_ = 0;
};

}  // namespace pelor::ui::formation
