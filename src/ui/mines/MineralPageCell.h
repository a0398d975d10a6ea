#pragma once

#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameLabel;
class Image;
}  // namespace pelor

namespace pelor::ui::mines {

/// A page number of the mines' strip. A tap asks for its page; only the strip's selection, which
/// follows the page that the manager announces, changes its skin.
class MineralPageCell : public CellOf<int> {
 public:
  static constexpr double Width = 53;
  static constexpr double Height = 53;

  const Ref<GameLabel>& number() const { return number_; }

 protected:
  void initialize() override;
  void commitData() override;
  void commitSelection() override;
  void toggle() override {}

 private:
  Ref<Image> skin_;
  Ref<Image> selectedSkin_;
  Ref<GameLabel> number_;
};

}  // namespace pelor::ui::mines
