#pragma once

#include "game/records/MineralMessageDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
}

namespace pelor::ui::mines {

/// One fight of the mines' log: "attacker ... defender", each name with its server and in a
/// colour of its own.
class MineralMsgCell : public CellOf<MineralMessageDB> {
 public:
  static constexpr double Width = 619;
  static constexpr double Height = 50;

  /// The line for an entry, in markup.
  static std::string lineOf(const MineralMessageDB& entry);

  const Ref<GameLabel>& label() const { return label_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<GameLabel> label_;
};

}  // namespace pelor::ui::mines
