#pragma once

#include <string>

#include "engine/base/EventDispatcher.h"
#include "engine/display/Placement.h"
#include "engine/display/Transform.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace pelor {

class Painter;
class Sprite;
class Stage;

/// Anything that can be shown. A new kind overrides `localBounds` and `render`.
///
/// Its parent owns it. Disposing it also takes it off that parent.
///
/// Events: `Added` and `Removed` (bubbling), `AddedToStage` and `RemovedFromStage` (to every object
/// of the subtree, parents first), `EnterFrame` (while on the stage; the data is the seconds
/// passed), `Touch` (a bubbling `TouchEvent`) and those of InputEvents.h. The removal events come
/// while the object is still in its place. What a listener to any of them throws is traced.
class DisplayObject : public EventDispatcher {
 public:
  // Position, size and look, in the parent's coordinates. Subclasses may report a size, scale or
  // alpha of their own; what is drawn follows the values last handed to the setters of this class.

  double x() const { return transform_.position.x; }
  double y() const { return transform_.position.y; }
  Point position() const { return transform_.position; }
  virtual void setX(double x);
  virtual void setY(double y);
  void setPosition(double x, double y);
  void setPosition(Point position) { setPosition(position.x, position.y); }

  /// The point, in the object's own coordinates, that sits at its position.
  double pivotX() const { return transform_.pivot.x; }
  double pivotY() const { return transform_.pivot.y; }
  void setPivotX(double x) { setPivot(x, pivotY()); }
  void setPivotY(double y) { setPivot(pivotX(), y); }
  void setPivot(double x, double y);
  void centerPivot();

  /// A negative scale mirrors.
  virtual double scaleX() const { return transform_.scaleX; }
  virtual double scaleY() const { return transform_.scaleY; }
  virtual void setScaleX(double scale);
  virtual void setScaleY(double scale);
  void setScale(double scale);

  /// In radians, clockwise. It reads back as it was set, also beyond a full turn.
  double rotation() const { return transform_.rotation; }
  void setRotation(double radians);

  /// The size of `bounds`. Setting it scales the object, unless the object is empty.
  virtual double width() const;
  virtual double height() const;
  virtual void setWidth(double width);
  virtual void setHeight(double height);
  void setSize(double width, double height);

  /// 0 to 1; it multiplies the alpha of all descendants. An object of alpha 0 still takes touches.
  virtual double alpha() const { return alpha_; }
  virtual void setAlpha(double alpha);

  /// Off, neither the object nor its descendants are drawn or touched.
  bool visible() const { return visible_; }
  virtual void setVisible(bool visible) { visible_ = visible; }

  /// Off, touches pass through the object and its descendants.
  bool touchable() const { return touchable_; }
  void setTouchable(bool touchable) { touchable_ = touchable; }

  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode mode) { blendMode_ = mode; }

  /// -1 to 1: added to the red, green and blue of the object and its descendants.
  double brightness() const { return brightness_; }
  void setBrightness(double brightness) { brightness_ = brightness; }

  /// A free label, for `Sprite::childByName`.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  void place(const Placement& placement);

  // Coordinates. "Global" ones are those of the stage.

  /// From the object's coordinates to its parent's. Setting it replaces position, scale and
  /// rotation, and puts the pivot at 0.
  const Matrix& transformationMatrix() const;
  void setTransformationMatrix(const Matrix& matrix);

  /// From the object's coordinates to global ones.
  Matrix globalMatrix() const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;

  /// What the object covers, in its own coordinates.
  virtual Rect localBounds() const = 0;
  /// What it covers in the coordinates of its parent, or of any other object.
  Rect bounds() const;
  Rect boundsIn(const DisplayObject& space) const;
  Rect globalBounds() const;

  /// The topmost visible and touchable object at a point in this object's coordinates: the object
  /// itself, a descendant, or none.
  virtual Ref<DisplayObject> hitTest(Point local);

  // The tree.

  /// Empty without a parent, or off the stage.
  Ref<Sprite> parent() const;
  Ref<Stage> stage() const;
  bool isOnStage() const;

  /// Does nothing without a parent. To be rid of the object for good, call `dispose` instead.
  void removeFromParent();

  // Drawing.

  /// Draws the object in its place, unless it is invisible.
  void paint(Painter& painter);
  /// Draws it, even if invisible, with `matrix` in place of its own transformation.
  void paint(Painter& painter, const Matrix& matrix);

 protected:
  DisplayObject() = default;

  /// Draws the content, in the object's own coordinates. It must not change the tree.
  virtual void render(Painter& painter) = 0;

  /// Called just before the events of the same names.
  virtual void onAddedToStage() {}
  virtual void onRemovedFromStage() {}

  void onDispose() override;
  EventDispatcher* bubbleParent() const override;

 private:
  friend class Sprite;
  friend class Stage;

  Transform& changeTransform();
  const DisplayObject& top() const;
  virtual Sprite* asSprite() { return nullptr; }

  void announceToAncestors(EventType type);
  void enterStage();
  void leaveStage();

  Transform transform_;
  mutable Matrix matrix_;
  double alpha_ = 1;
  double brightness_ = 0;
  Sprite* parent_ = nullptr;
  mutable bool matrixIsStale_ = false;
  bool visible_ = true;
  bool touchable_ = true;
  BlendMode blendMode_ = BlendMode::Inherit;
  /// Whether the last stage event that the object got was `AddedToStage`.
  bool hasEnteredStage_ = false;
  /// Set while its removal is being announced.
  bool isLeavingParent_ = false;
  std::string name_;
};

}  // namespace pelor
