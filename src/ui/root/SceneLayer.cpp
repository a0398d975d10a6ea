#include "ui/root/SceneLayer.h"

#include "game/data/Global.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::ui {

void SceneLayer::init() {
  // The fight's own controls lead out of it, or it ends by itself.
  WayOut::keep(*this, KeptBy::Fight);
  disposeChildren();
  const auto scenes = Global::sceneMgr();
  if (const auto scene = scenes ? scenes->combatScene() : nullptr) addChild(scene);
}

void SceneLayer::onDispose() {
  if (const auto notes = Global::noteSp()) notes->setVisible(true);
  GameWindows::onDispose();
}

}  // namespace pelor::ui
