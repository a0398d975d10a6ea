/*
 * Lays a transparent quad and a turning clip over the screen and ties their life to a shared
 * handle. `show` puts the overlay on the pop-up stack, and `untilEnd` makes the handle, whose
 * release calls `remove`.
 */
#include "ui/toolkit/popups/LoadingServer.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {

LoadingServer::LoadingServer() {
  // Clear, yet it takes every touch that would reach the screen beneath.
  add<Quad>({.alpha = 0}, Enums::fullWidth, Enums::fullHeight, 0x000000);
  clip_ = addChild({.x = Enums::fullWidth / 2.0, .y = Enums::fullHeight / 2.0, .touchable = false},
                   Res::getMovieClip("ui/mineralloading", "loading"));
  juggler().add(clip_);
  // Its request ends it, a lost connection too.
  WayOut::keep(*this, KeptBy::Loading);
}

LoadingServer::~LoadingServer() = default;

Ref<LoadingServer> LoadingServer::show() {
  const auto overlay = make<LoadingServer>();
  Global::windowMgr()->popUp(overlay, {.isModal = false});
  return overlay;
}

void LoadingServer::remove() {
  if (isDisposed()) return;
  // Leaving the stack may let go of the last other reference, and `dispose` still has to run
  // below, for an overlay that is not on the stack too.
  const Ref<LoadingServer> self = this;
  if (const auto windows = Global::windowMgr(); windows && PopUpManager::isPopUp(self)) {
    windows->removePopUp(self, true);
  }
  dispose();
}

std::shared_ptr<const void> LoadingServer::untilEnd() {
  // A shared pointer runs its deleter even when it holds null, so the handle is nothing but that
  // call. The weak reference lets the overlay go earlier, and the deleter then does nothing.
  return {nullptr, [overlay = Weak<LoadingServer>(this)](const void*) {
            if (const auto shown = overlay.lock()) shown->remove();
          }};
}

void LoadingServer::onDispose() {
  if (clip_) {
    // The juggler was given the clip separately, so it must drop it before the clip is disposed.
    juggler().remove(clip_);
    disposeAndReset(clip_);
  }
  Sprite::onDispose();
}

}  // namespace pelor
