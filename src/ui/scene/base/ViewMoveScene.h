#pragma once

#include "ui/scene/base/CommonScene.h"

namespace pelor {

class SceneCamera;

/// A scene with a camera that follows a figure over a world wider than the view, and parallax
/// layers that travel at their own pace: the hall.
class ViewMoveScene : public CommonScene {
 public:
  using CommonScene::CommonScene;
  ~ViewMoveScene() override;

  /// Makes the camera, once.
  void enableCamera();
  /// Lets the camera follow the unit's sprite; none stops it.
  void cameraFollowUnit(const Ref<UnitData>& ud);
  /// Empty until `enableCamera`.
  const Ref<SceneCamera>& camera() const { return camera_; }

  /// Shows the world from (x, y): the figure layers move with it, the background and foreground
  /// clips by their widths. For the camera.
  void setViewPos(double x, double y);

 protected:
  void onDispose() override;

 private:
  Ref<SceneCamera> camera_;
};

}  // namespace pelor
