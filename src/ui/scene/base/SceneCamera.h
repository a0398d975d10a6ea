#pragma once

#include "engine/display/Animatable.h"
#include "engine/display/DisplayObject.h"

namespace pelor {

class ViewMoveScene;

/// Keeps a display object in the middle of the view, within the bounds of the world: 2400 by 605 in
/// the hall, one view wide elsewhere. It follows exactly, every frame of the main juggler, on which
/// it stands while it has an object. The scene owns it.
class SceneCamera : public Object, public Animatable {
 public:
  explicit SceneCamera(ViewMoveScene* scene);

  /// Starts following, or with none stops.
  void followObject(const Ref<DisplayObject>& obj);
  void advanceTime(double seconds) override;
  /// Moves the scene's view to the object.
  void calcFollow();
  /// The camera does not shake.
  void startShake() {}
  void stopShake() {}

  /// The view position set last.
  double vpX() const { return vpX_; }
  double vpY() const { return vpY_; }
  double sceneWidth() const { return sceneWidth_; }
  double sceneHeight() const { return sceneHeight_; }

 protected:
  void onDispose() override;

 private:
  Weak<ViewMoveScene> scene_;
  Weak<DisplayObject> object_;
  double vpWidth_;
  double vpHeight_;
  double sceneWidth_;
  double sceneHeight_;
  double vpMaxX_;
  double vpMaxY_;
  double vpX_ = 0;
  double vpY_ = 0;
};

}  // namespace pelor
