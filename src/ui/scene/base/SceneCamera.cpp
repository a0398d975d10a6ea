/*
 * Turns the followed object's position into a bounded view position on each juggler tick and hands
 * it to the scene, which shifts its layers. Scene and object are both held weakly, so a tick after
 * either has gone does nothing.
 */
#include "ui/scene/base/SceneCamera.h"

#include <algorithm>

#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "ui/scene/base/ViewMoveScene.h"

namespace pelor {

SceneCamera::SceneCamera(ViewMoveScene* scene)
    : scene_(scene),
      vpWidth_(Enums::fullWidth),
      vpHeight_(Enums::fullHeight),
      sceneWidth_(scene->sceneType() == Enums::SceneType_City ? Enums::SceneMaxWidth
                                                              : Enums::fullWidth),
      sceneHeight_(scene->sceneType() == Enums::SceneType_City ? Enums::SceneHeight
                                                               : Enums::fullHeight),
      vpMaxX_(sceneWidth_ - vpWidth_),
      vpMaxY_(vpHeight_ - sceneHeight_) {}

void SceneCamera::followObject(const Ref<DisplayObject>& obj) {
  object_ = obj;
  if (obj && !isDisposed()) {
    juggler().add(Ref<SceneCamera>(this));
  } else {
    leaveJugglers();
  }
}

void SceneCamera::advanceTime(double /*seconds*/) {
  calcFollow();
}

void SceneCamera::calcFollow() {
  const auto object = object_.lock();
  const auto scene = scene_.lock();
  if (!object || !scene || object->isDisposed()) return;
  // Near a world edge the object leaves the middle so that the view stays inside. In a world one
  // view wide the upper bound is 0, which pins x at 0.
  vpX_ = std::clamp(object->x() - vpWidth_ / 2, 0.0, std::max(vpMaxX_, 0.0));
  vpY_ = object->y() - vpHeight_ / 2.5;
  if (vpY_ > 0) vpY_ = 0;
  if (vpY_ < vpMaxY_) vpY_ = vpMaxY_;
  scene->setViewPos(vpX_, vpY_);
}

void SceneCamera::onDispose() {
  object_.reset();
  leaveJugglers();
  Object::onDispose();
}

}  // namespace pelor
