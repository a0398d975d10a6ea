/*
 * Places display objects in a tree, draws them and tells them when they enter or leave the stage.
 * Setters only change the transform and mark the cached matrix stale; the next reader rebuilds it,
 * and coordinates, bounds and painting all start from that matrix. Removal runs in a fixed order:
 * announce it to the ancestors, leave the stage, then detach from the parent. Listeners run in the
 * middle of these steps, so the flags `hasEnteredStage_` and `isLeavingParent_` are checked again
 * after each of them.
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/render/Painter.h"

namespace pelor {

// Setters must change the transform through here, or `transformationMatrix` would go on returning
// the old matrix.
Transform& DisplayObject::changeTransform() {
  matrixIsStale_ = true;
  return transform_;
}

void DisplayObject::setX(double x) {
  changeTransform().position.x = x;
}

void DisplayObject::setY(double y) {
  changeTransform().position.y = y;
}

void DisplayObject::setPosition(double x, double y) {
  setX(x);
  setY(y);
}

void DisplayObject::setPivot(double x, double y) {
  changeTransform().pivot = {x, y};
}

void DisplayObject::centerPivot() {
  changeTransform().pivot = localBounds().center();
}

void DisplayObject::setScaleX(double scale) {
  changeTransform().scaleX = scale;
}

void DisplayObject::setScaleY(double scale) {
  changeTransform().scaleY = scale;
}

void DisplayObject::setScale(double scale) {
  setScaleX(scale);
  setScaleY(scale);
}

void DisplayObject::setRotation(double radians) {
  changeTransform().rotation = radians;
}

double DisplayObject::width() const {
  return bounds().width;
}

double DisplayObject::height() const {
  return bounds().height;
}

void DisplayObject::setWidth(double width) {
  // Scale 1 comes first so that `width` measures the unscaled object: one 50 wide and not rotated
  // gets scale 2 for a width of 100. An empty object stays at scale 1, which avoids a division by
  // zero.
  setScaleX(1);
  if (const double unscaled = this->width(); unscaled != 0) setScaleX(width / unscaled);
}

void DisplayObject::setHeight(double height) {
  setScaleY(1);
  if (const double unscaled = this->height(); unscaled != 0) setScaleY(height / unscaled);
}

void DisplayObject::setSize(double width, double height) {
  setWidth(width);
  setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
  // Written so that NaN fails the comparison and becomes 0.
  alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0;
}

void DisplayObject::place(const Placement& placement) {
  if (placement.x) setX(*placement.x);
  if (placement.y) setY(*placement.y);
  if (placement.width) setWidth(*placement.width);
  if (placement.height) setHeight(*placement.height);
  // This must follow the size. For an object 50 wide, a width of 100 gives scale 2, and a scale of
  // 0.5 then makes it 1. An axis without a size takes the given scale as it is, whatever scale it
  // had before.
  if (placement.scale) {
    // On top of any scale that came from the size.
    setScaleX(*placement.scale * (placement.width ? scaleX() : 1));
    setScaleY(*placement.scale * (placement.height ? scaleY() : 1));
  }
  if (placement.alpha) setAlpha(*placement.alpha);
  if (placement.visible) setVisible(*placement.visible);
  if (placement.touchable) setTouchable(*placement.touchable);
}

const Matrix& DisplayObject::transformationMatrix() const {
  if (matrixIsStale_) {
    matrix_ = transform_.toMatrix();
    matrixIsStale_ = false;
  }
  return matrix_;
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
  transform_ = Transform::fromMatrix(matrix);
  // The given matrix is kept as it is, not rebuilt from the transform, until a setter next marks
  // it stale.
  matrix_ = matrix;
  matrixIsStale_ = false;
}

Matrix DisplayObject::globalMatrix() const {
  Matrix matrix = transformationMatrix();
  for (const DisplayObject* above = parent_; above; above = above->parent_) {
    // Innermost first: the object's own matrix applies before its parent's, and the root's comes
    // last.
    matrix = matrix.then(above->transformationMatrix());
  }
  return matrix;
}

Point DisplayObject::localToGlobal(Point local) const {
  return globalMatrix().apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
  return globalMatrix().inverse().apply(global);
}

Rect DisplayObject::bounds() const {
  return transformationMatrix().apply(localBounds());
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
  // An ancestor is reached without an inverse, which it lacks while it is scaled to nothing.
  Matrix matrix;
  const DisplayObject* reached = this;
  for (; reached && reached != &space; reached = reached->parent_) {
    matrix = matrix.then(reached->transformationMatrix());
  }
  // `space` was not among the ancestors, so the loop ran past the root and the matrix is now
  // global. The inverse leads back down into `space`: with plain offsets, an object at 30 seen
  // from a sibling at 10 lies at 20.
  if (!reached) matrix = matrix.then(space.globalMatrix().inverse());
  return matrix.apply(localBounds());
}

Rect DisplayObject::globalBounds() const {
  return globalMatrix().apply(localBounds());
}

Ref<DisplayObject> DisplayObject::hitTest(Point local) {
  return visible_ && touchable_ && localBounds().contains(local) ? this : nullptr;
}

Ref<Sprite> DisplayObject::parent() const {
  return parent_;
}

const DisplayObject& DisplayObject::top() const {
  return parent_ ? parent_->top() : *this;
}

Ref<Stage> DisplayObject::stage() const {
  // The cast gives an empty `Ref` when the top of the tree is not a stage.
  return refCast<Stage>(&top());
}

bool DisplayObject::isOnStage() const {
  return static_cast<bool>(stage());
}

void DisplayObject::removeFromParent() {
  if (!parent_) return;
  // Detaching may release the last other `Ref`, so this one keeps the object alive to the end.
  const Ref<DisplayObject> self = this;
  // A listener may remove the object itself, or move it elsewhere; that settles the matter.
  if (!std::exchange(isLeavingParent_, true)) announceToAncestors(Event::Removed);
  if (isLeavingParent_) leaveStage();
  // Whoever clears the flag does the detaching. If a listener calls `removeFromParent` again, the
  // inner call skips the announcement, clears the flag and detaches; the outer call then finds the
  // flag cleared and does nothing more.
  if (std::exchange(isLeavingParent_, false) && parent_) parent_->detach(*this);
}

void DisplayObject::paint(Painter& painter) {
  if (visible_ && alpha_ > 0) paint(painter, transformationMatrix());
}

void DisplayObject::paint(Painter& painter, const Matrix& matrix) {
  // An object scaled to nothing covers no area, so its content is not rendered at all.
  if (!matrix.isInvertible()) return;
  const Painter::Scope scope(painter);
  painter.transform(matrix);
  painter.multiplyAlpha(alpha_);
  painter.setBlendMode(blendMode_);
  painter.addBrightness(brightness_);
  guarded("drawing", [&] { render(painter); });
}

void DisplayObject::onDispose() {
  removeFromParent();
  EventDispatcher::onDispose();
}

EventDispatcher* DisplayObject::bubbleParent() const {
  return parent_;
}

void DisplayObject::announceToAncestors(EventType type) {
  // Animations add and remove children all the time, and mostly nobody listens.
  const DisplayObject* listener = this;
  while (listener && !listener->hasListener(type)) listener = listener->parent_;
  // The search starts at the object itself and climbs, so without a listener on that path no event
  // is even built.
  if (!listener) return;
  Event event(type, true);
  dispatchGuarded(event);
}

// Listeners may rearrange the tree in any way. Every step therefore looks at the present state, so
// that an object hears of entering and leaving strictly in turn.

void DisplayObject::enterStage() {
  const DisplayObject* above = parent_;
  // An object enters only after its parent has, which keeps parents first and makes a repeated
  // call harmless. The flag is set before any listener runs, so a nested call stops here too.
  if (hasEnteredStage_ || !above || !above->hasEnteredStage_) return;
  hasEnteredStage_ = true;
  guarded("entering the stage", [&] { onAddedToStage(); });
  // `onAddedToStage` may have taken the object off again, and then `AddedToStage` must not follow
  // `RemovedFromStage`.
  if (hasEnteredStage_) {
    Event event(Event::AddedToStage);
    dispatchGuarded(event);
  }
  if (const Sprite* sprite = asSprite()) {
    // Loops over a copy, since listeners may change the list of children. A child that has been
    // taken out meanwhile is turned away by the check at the top of its own `enterStage`.
    for (const auto& child : std::vector(sprite->children())) child->enterStage();
  }
}

void DisplayObject::leaveStage() {
  // Clearing the flag first means that each stay on the stage is ended by one call, even if a
  // listener starts another removal.
  if (!std::exchange(hasEnteredStage_, false)) return;
  guarded("leaving the stage", [&] { onRemovedFromStage(); });
  Event event(Event::RemovedFromStage);
  dispatchGuarded(event);
  if (const Sprite* sprite = asSprite()) {
    for (const auto& child : std::vector(sprite->children())) {
      // Checked anew for each child: a listener may have put this object back on the stage or
      // moved the child to another parent, and the child must then not be told that it left.
      if (!hasEnteredStage_ && child->parent_ == sprite) child->leaveStage();
    }
  }
}

}  // namespace pelor
