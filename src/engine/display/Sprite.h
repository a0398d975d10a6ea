#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Sort.h"
#include "engine/display/DisplayObject.h"

namespace pelor {

/// The container of the display list. It owns its children and draws them in order, the last one on
/// top; disposing it disposes them. An index that is out of range throws.
class Sprite : public DisplayObject {
 public:
  Sprite() = default;
  ~Sprite() override;

  /// Makes a T from `args`, places it and adds it on top:
  ///
  ///     icon_ = add<Image>({.x = 12, .y = 8}, texture);
  template <class T, class... Args>
  Ref<T> add(Placement placement, Args&&... args) {
    return addChild(placement, make<T>(std::forward<Args>(args)...));
  }

  template <class T, class... Args>
  Ref<T> add(Args&&... args) {
    return addChild({}, make<T>(std::forward<Args>(args)...));
  }

  /// Places an existing object, adds it on top and hands it back.
  template <class T>
  Ref<T> addChild(const Placement& placement, Ref<T> child) {
    child->place(placement);
    addChild(child);
    return child;
  }

  /// Takes the child from any other parent; one of this sprite's own only changes its place.
  /// Nothing happens when either of them is disposed. Throws if the child contains this sprite.
  void addChild(const Ref<DisplayObject>& child);
  void addChildAt(Ref<DisplayObject> child, int index);

  /// These leave the children usable. What is not a child, or empty, is ignored.
  void removeChild(const Ref<DisplayObject>& child);
  Ref<DisplayObject> removeChildAt(int index);
  void removeChildren();

  /// Removes and disposes the children from `firstIndex` on, if there are any, the topmost first.
  void disposeChildren(int firstIndex = 0);

  int numChildren() const { return static_cast<int>(children_.size()); }
  /// Copy this before a loop that adds, removes or disposes children.
  const std::vector<Ref<DisplayObject>>& children() const { return children_; }
  Ref<DisplayObject> childAt(int index) const;
  /// Empty when no child has that name.
  Ref<DisplayObject> childByName(std::string_view name) const;
  /// -1 for what is not a child.
  int childIndex(const Ref<DisplayObject>& child) const;
  /// Whether `object` is this sprite or one of its descendants.
  bool contains(const Ref<DisplayObject>& object) const;

  /// These throw for what is not a child. An index beyond the last child means the top.
  void setChildIndex(const Ref<DisplayObject>& child, int index);
  void swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second);
  void swapChildrenAt(int first, int second);

  /// Sorts stably, and safely whatever the comparison. `isBelow(a, b)` gets two
  /// `const Ref<DisplayObject>&`, and must not change the children.
  template <class IsBelow>
  void sortChildren(IsBelow isBelow) {
    stableSort(children_, std::move(isBelow), sortScratch_);
  }

  /// Outside this rectangle, in the sprite's coordinates, nothing is drawn or touched. While the
  /// sprite is turned, drawing is cut at the rectangle's upright bounds.
  const std::optional<Rect>& clipRect() const { return clipRect_; }
  void setClipRect(const std::optional<Rect>& rect) { clipRect_ = rect; }

  /// Around all children, invisible ones too, and within the clip rectangle.
  Rect localBounds() const override;
  Ref<DisplayObject> hitTest(Point local) override;

 protected:
  void render(Painter& painter) override;
  void onDispose() override;

  /// Called right after the list of children has gained or lost one.
  virtual void onChildAdded(DisplayObject& /*child*/) {}
  virtual void onChildRemoved(DisplayObject& /*child*/) {}

 private:
  friend class DisplayObject;

  Sprite* asSprite() final { return this; }
  void detach(DisplayObject& child);
  std::size_t checkedIndex(int index, int limit) const;
  int indexOfOwn(const Ref<DisplayObject>& child) const;

  std::vector<Ref<DisplayObject>> children_;
  std::vector<Ref<DisplayObject>> sortScratch_;
  std::optional<Rect> clipRect_;
};

}  // namespace pelor
