#pragma once

#include "ui/goldgroup/GoldGroupEntry.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DisplayObject;
class GameLabel;
class Image;
}  // namespace pelor

namespace pelor::ui::goldgroup {

/// A group of the gold-group window, 220 by 96: its picture, framed while it is the selected one
/// and darkened otherwise, and the joins left of those allowed.
class GoldGroupCell : public CellOf<GoldGroupEntry> {
 public:
  static constexpr double Width = 220;
  static constexpr double Height = 96;

  ~GoldGroupCell() override;

  const Ref<GameLabel>& remaining() const { return remaining_; }
  bool showsSelected() const;

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  Ref<Image> picture_;
  Ref<DisplayObject> frame_;
  Ref<DisplayObject> shade_;
  Ref<GameLabel> remaining_;
};

}  // namespace pelor::ui::goldgroup
