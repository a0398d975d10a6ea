#pragma once

#include "engine/controls/Control.h"

namespace pelor {

/// Despite its name, a column: it stacks its children with a gap before each and after the last,
/// and measures itself. An empty one is 0 high and shows no background.
class HorizontalLayoutDisplay : public Control {
 public:
  explicit HorizontalLayoutDisplay(double minimumWidth = 200) : minimumWidth_(minimumWidth) {}

  double gap() const { return gap_; }
  void setGap(double gap) { change(gap_, gap, Invalid::Layout); }
  const Insets& padding() const { return padding_; }
  void setPadding(const Insets& padding) { change(padding_, padding, Invalid::Layout); }
  /// Stretched behind the children.
  void setBackground(const Ref<DisplayObject>& skin);

 protected:
  void draw() override;
  void onChildAdded(DisplayObject& child) override;
  void onChildRemoved(DisplayObject& child) override;

 private:
  void onChildResized();

  double minimumWidth_;
  double gap_ = 0;
  Insets padding_;
  Ref<DisplayObject> currentSkin_;
};

}  // namespace pelor
