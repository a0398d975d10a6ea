/*
 * Moves the hall's layers to match a view position that the camera computes from the followed
 * sprite. Figure layers shift by the full distance, while background and foreground clips get an
 * extra offset inside their layer, which makes them appear to travel slower or faster.
 */
#include "ui/scene/base/ViewMoveScene.h"

#include <array>
#include <cstddef>

#include "game/data/Enums.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/base/SceneCamera.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/text/TextLayer.h"

namespace pelor {
namespace {

/// How far the camera can travel: the world less one view.
constexpr double kTravel = Enums::SceneMaxWidth - Enums::fullWidth;

/// Places the clips of a parallax layer by their widths, so that each meets the world's ends.
template <std::size_t N>
void placeParallax(Sprite& layer, const std::array<int, N>& widths, double x, bool farOnly) {
  const auto children = layer.children();
  for (std::size_t i = 0; i < children.size() && i < N; ++i) {
    // Clips at least as wide as the world keep their own x and move only with the layer.
    if (farOnly && widths[i] >= Enums::SceneMaxWidth) continue;
    // A clip 1800 wide in the 2400 world is shifted by 0 at the left end and by 600 at full
    // travel, where its right edge meets the world's.
    children[i]->setX((Enums::SceneMaxWidth - widths[i]) * (x / kTravel));
  }
}

}  // namespace

ViewMoveScene::~ViewMoveScene() = default;

void ViewMoveScene::enableCamera() {
  if (!camera_ && !isDisposed()) camera_ = make<SceneCamera>(this);
}

void ViewMoveScene::cameraFollowUnit(const Ref<UnitData>& ud) {
  enableCamera();
  // The sprite is looked up once, here, so the unit must already be in the scene; one that isn't
  // found stops the following.
  if (camera_) camera_->followObject(findUnit(ud));
}

void ViewMoveScene::setViewPos(double x, double y) {
  for (const Ref<DisplayObject>& layer : std::initializer_list<Ref<DisplayObject>>{
           shadowLayer_, unitLayer_, auxUILayer_, textLayer_, particalLayer_}) {
    if (layer) layer->setPosition(-x, Enums::fullHeight - 300 - y);
  }
  if (!bgLayer_) return;
  // At y = 0 a background of SceneHeight ends at the view's bottom edge; a negative y lowers it
  // and shows more of its top.
  const double backY = viewHeight_ - Enums::SceneHeight - y;
  placeParallax(*bgLayer_, Enums::BagWidthList, x, true);
  bgLayer_->setPosition(-x, backY);
  if (!frontLayer_) return;
  placeParallax(*frontLayer_, Enums::FrontWidthList, x, false);
  frontLayer_->setPosition(-x, backY);
}

void ViewMoveScene::onDispose() {
  // Goes before the base's cleanup, so that no tick reaches setViewPos while the scene is torn
  // down.
  disposeAndReset(camera_);
  CommonScene::onDispose();
}

}  // namespace pelor
