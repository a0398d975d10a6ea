/*
 * Keeps an ordered list of children whose `parent_` points back at the sprite, and passes drawing,
 * hit tests and bounds on to them. Adding and removing run listeners that may change the tree, so
 * those methods hold a reference to the sprite, work on copies and check again afterwards. Removal
 * goes through the child's `removeFromParent`, while `detach` does the list's side of it.
 */
#include "engine/display/Sprite.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/render/Painter.h"

namespace pelor {

// Children may live on through references held elsewhere, and would otherwise point at a sprite
// that is gone.
Sprite::~Sprite() {
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Sprite::addChild(const Ref<DisplayObject>& child) {
  addChildAt(child, numChildren());
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index) {
  if (child->isDisposed() || isDisposed()) return;
  checkedIndex(index, numChildren() + 1);
  // For an own child, an index equal to the number of children passes the check above and is
  // clamped to the top by `setChildIndex`.
  if (child->parent_ == this && !child->isLeavingParent_) return setChildIndex(child, index);
  // `contains` also counts the sprite itself. A cycle would make every walk up through `parent_`
  // endless.
  if (const Sprite* sprite = child->asSprite(); sprite && sprite->contains(this)) {
    throw Error("A display object cannot be added to itself or to one of its descendants");
  }

  const Ref<Sprite> self = this;
  child->removeFromParent();
  // The listeners to that removal may have had other plans.
  if (child->parent_ || child->isDisposed() || isDisposed()) return;

  // The index was checked before the removal, whose listeners may have shortened the list: index 3
  // becomes 1 if one child is left.
  children_.insert(children_.begin() + std::min(index, numChildren()), child);
  child->parent_ = this;
  // The list and `parent_` already agree here, so the hook and the listeners after it find the
  // child in place.
  onChildAdded(*child);
  child->announceToAncestors(Event::Added);
  child->enterStage();
}

void Sprite::removeChild(const Ref<DisplayObject>& child) {
  if (child && child->parent_ == this) child->removeFromParent();
}

Ref<DisplayObject> Sprite::removeChildAt(int index) {
  auto child = childAt(index);
  child->removeFromParent();
  return child;
}

void Sprite::removeChildren() {
  const Ref<Sprite> self = this;
  // The copy stays intact when listeners change `children_`, and `removeChild` skips those that
  // have found another parent meanwhile.
  for (const auto& child : std::vector(children_.rbegin(), children_.rend())) removeChild(child);
}

void Sprite::disposeChildren(int firstIndex) {
  // Returning before the check lets an empty sprite be asked to dispose from 0; a negative index
  // still throws.
  if (firstIndex >= numChildren()) return;
  const Ref<Sprite> self = this;
  const auto first = static_cast<std::ptrdiff_t>(checkedIndex(firstIndex, numChildren()));
  // With five children and a `firstIndex` of 2, this copies the children 4, 3 and 2, in that
  // order.
  for (const auto& child : std::vector(children_.rbegin(), children_.rend() - first)) {
    // A listener may have moved it to another parent, and then it is not disposed.
    if (child->parent_ != this) continue;
    child->removeFromParent();
    guarded("disposing a display object", [&] { child->dispose(); });
  }
}

// The child must be in the list, as the index is not checked. The caller needs its own reference
// to it, since the erased one may be the last.
void Sprite::detach(DisplayObject& child) {
  const Ref<Sprite> self = this;
  children_.erase(children_.begin() + childIndex(&child));
  child.parent_ = nullptr;
  if (!isDisposed()) onChildRemoved(child);
}

Ref<DisplayObject> Sprite::childAt(int index) const {
  return children_[checkedIndex(index, numChildren())];
}

Ref<DisplayObject> Sprite::childByName(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name() == name) return child;
  }
  return nullptr;
}

int Sprite::childIndex(const Ref<DisplayObject>& child) const {
  // From the top, where children are removed first, so that emptying a sprite takes linear time.
  const auto found = std::find(children_.rbegin(), children_.rend(), child);
  // The topmost of three is at distance 3 from `rend`, giving 2; one not found is at distance 0,
  // giving -1.
  return static_cast<int>(children_.rend() - found) - 1;
}

bool Sprite::contains(const Ref<DisplayObject>& object) const {
  const DisplayObject* ancestor = object.get();
  while (ancestor && ancestor != this) ancestor = ancestor->parent_;
  return ancestor != nullptr;
}

void Sprite::setChildIndex(const Ref<DisplayObject>& child, int index) {
  if (isDisposed()) return;
  // Throws for a stranger before anything moves. From A, B, C, D, moving A to 2 gives B, C, A, D,
  // and moving D to 1 gives A, D, B, C.
  const auto from = children_.begin() + indexOfOwn(child);
  const auto to = children_.begin() + std::clamp(index, 0, numChildren() - 1);
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Sprite::swapChildren(const Ref<DisplayObject>& first, const Ref<DisplayObject>& second) {
  if (!isDisposed()) swapChildrenAt(indexOfOwn(first), indexOfOwn(second));
}

void Sprite::swapChildrenAt(int first, int second) {
  // Both indices are checked before the swap begins, so a bad one leaves the order untouched.
  std::swap(children_[checkedIndex(first, numChildren())],
            children_[checkedIndex(second, numChildren())]);
}

Rect Sprite::localBounds() const {
  if (children_.empty()) return {};
  Rect bounds = children_.front()->bounds();
  for (std::size_t i = 1; i < children_.size(); ++i) bounds = bounds.united(children_[i]->bounds());
  return clipRect_ ? bounds.intersection(*clipRect_) : bounds;
}

Ref<DisplayObject> Sprite::hitTest(Point local) {
  if (!visible() || !touchable() || (clipRect_ && !clipRect_->contains(local))) return nullptr;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    // The matrix leads from the child's coordinates to the sprite's, so its inverse takes the
    // point down. A child scaled to nothing has no inverse and cannot be hit.
    const Matrix& matrix = (*child)->transformationMatrix();
    if (!matrix.isInvertible()) continue;
    if (auto hit = (*child)->hitTest(matrix.inverse().apply(local))) return hit;
  }
  return nullptr;
}

void Sprite::render(Painter& painter) {
  if (clipRect_) painter.clipTo(*clipRect_);
  if (painter.isClippedAway()) return;
  for (const auto& child : children_) child->paint(painter);
}

void Sprite::onDispose() {
  removeFromParent();
  disposeChildren();
  DisplayObject::onDispose();
}

// `limit` is one more than the number of children for an insertion: with three children, 3 is a
// valid place to insert but not to read.
std::size_t Sprite::checkedIndex(int index, int limit) const {
  if (index < 0 || index >= limit) {
    throw Error("Child index {} is out of range: there are {} children", index, numChildren());
  }
  return static_cast<std::size_t>(index);
}

int Sprite::indexOfOwn(const Ref<DisplayObject>& child) const {
  const int index = childIndex(child);
  if (index < 0) throw Error("The display object is not a child of this sprite");
  return index;
}

}  // namespace pelor
