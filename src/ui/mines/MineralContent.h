#pragma once

#include <array>

#include "engine/controls/Control.h"

namespace pelor::ui::mines {

class MineralNode;

/// The five mines of the page on the mines' ground: three above, two below between them. It draws
/// the manager's page a frame after each change of it; a node for which the page has no mine is
/// hidden.
class MineralContent : public Control {
 public:
  static constexpr double Width = 800;
  static constexpr double Height = 450;
  static constexpr int Nodes = 5;
  /// Where the lower row of mines ends.
  static constexpr double LowestNode = 380;

  const std::array<Ref<MineralNode>, Nodes>& nodes() const { return nodes_; }

 protected:
  void onCreate() override;
  void draw() override;

 private:
  void onPage();

  std::array<Ref<MineralNode>, Nodes> nodes_;
};

}  // namespace pelor::ui::mines
