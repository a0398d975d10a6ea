#pragma once

#include <string>
#include <vector>

#include "engine/controls/Control.h"

namespace pelor {

class Role;
class TitleLabel;

/// The figures of a hero, one row each: the four growth aptitudes, then the unit properties, each
/// split into its own part, the equipment's (green) and the talents' (cyan). Account-wide bonuses
/// of achievements and the title count in the own part. Rows are kept and refilled.
class PropPane : public Control {
 public:
  static constexpr double RowHeight = 24;

  PropPane();
  ~PropPane() override;

  void setRole(Ref<Role> role);

  /// An aptitude, kept in hundredths, as shown: to the nearest tenth, halves up, without trailing
  /// zeros.
  static std::string aptitudeText(int value);

 protected:
  void draw() override;

 private:
  void addRow(const std::string& title, const std::string& value);

  Ref<Role> role_;
  std::vector<Ref<TitleLabel>> rows_;
  int index_ = 0;
};

}  // namespace pelor
