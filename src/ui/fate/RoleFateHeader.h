#pragma once

#include <string>

#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
}

namespace pelor::ui::fate {

/// The heading of a group of partners: its title, and the reminder that one partner is bound.
class RoleFateHeader : public CellOf<std::string> {
 public:
  static constexpr double Width = 424;
  static constexpr double Height = 35;

  double width() const override { return Width; }
  double height() const override { return Height; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<GameLabel> title_;
};

}  // namespace pelor::ui::fate
