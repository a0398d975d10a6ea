#pragma once

#include <optional>

#include "engine/controls/Control.h"
#include "engine/controls/layout/Arrangement.h"

namespace pelor {

/// A container that places its children by a layout, and is as large as they need.
///
/// It notices children coming and going, and those that dispatch `Resize`. After any other change
/// to a child's size or order, call `invalidate`.
class LayoutGroup : public Control {
 public:
  /// Without a layout the children stay where they are put.
  void setLayout(const Layout& layout);
  const std::optional<Layout>& layout() const { return layout_; }
  /// Whether the layout grows downward.
  bool isVertical() const { return arrangement_.isVertical(); }

  /// The room to wrap, align and stretch in, for the sides on which the group has no size set.
  void setRoom(Size room) { change(room_, room, Invalid::Layout); }

 protected:
  void draw() override;
  void onChildAdded(DisplayObject& child) override;
  void onChildRemoved(DisplayObject& child) override;

 private:
  void onChildResized();
  void arrange(const std::vector<Ref<DisplayObject>>& items);

  std::optional<Layout> layout_;
  Arrangement arrangement_;
  Size room_{Size::unlimited, Size::unlimited};
};

/// Resizes `item` on the sides that the arrangement stretches. Returns whether there are any.
bool stretchItem(const Arrangement& arrangement, int index, DisplayObject& item);

/// How far to the right and downward the children of `sprite` reach, once validated.
Size childrenExtent(const Sprite& sprite);

}  // namespace pelor
