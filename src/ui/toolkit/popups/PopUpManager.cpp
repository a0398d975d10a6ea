/*
 * Keeps the pop-up stack as a list of entries, each pairing a pop-up with its overlay, next to the
 * children of the layer that show them. `addPopUp` puts the overlay and then the pop-up on the
 * layer and hangs handlers on the pop-up. The handler for leaving the stage does the unlisting, so
 * `removePopUp` merely takes the object off its parent. The queries read the same list, whose
 * order, oldest first, decides what covers what.
 */
#include "ui/toolkit/popups/PopUpManager.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/data/Global.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/WayOut.h"

namespace pelor::PopUpManager {
namespace {

constexpr double overlayAlpha = 0.8;
constexpr double overlayStartAlpha = 0.2;
constexpr double overlayFadeSeconds = 0.2;

/// The layer owns both. An entry stays after its pop-up has left, until the overlay has gone too.
struct Entry {
  // Weak references, so an entry never keeps a pop-up or an overlay alive.
  Weak<DisplayObject> popUp;
  Weak<DisplayObject> overlay;
  bool isListed = true;
};

std::vector<Entry> entries;

// A disposed object counts as gone even while someone still holds a reference to it.
Ref<DisplayObject> living(const Weak<DisplayObject>& weak) {
  const Ref<DisplayObject> object = weak.lock();
  return object && !object->isDisposed() ? object : nullptr;
}

// Expects a non-null pointer: null would match an entry whose pop-up has died, since its weak
// reference locks to null as well.
auto entryOf(const DisplayObject* popUp) {
  return std::ranges::find_if(entries,
                              [&](const Entry& entry) { return entry.popUp.lock() == popUp; });
}

/// Forgets the pop-up, and hands back the overlay that it still has.
Ref<DisplayObject> takeOverlay(const Ref<DisplayObject>& popUp) {
  const auto entry = entryOf(popUp.get());
  if (entry == entries.end()) return nullptr;
  const Ref<DisplayObject> overlay = living(entry->overlay);
  entries.erase(entry);
  // A pop-up that has just left has set its overlay to be disposed at the next frame. Without
  // this, an overlay taken over for the same pop-up would vanish under it.
  if (overlay) overlay->off(Event::EnterFrame, overlay.get());
  return overlay;
}

Ref<DisplayObject> makeOverlay(const PopUpOptions& options) {
  // The plain backdrop serves both when the factory is forbidden and when it returns null.
  Ref<DisplayObject> overlay = options.isForbidden ? nullptr : options.customOverlayFactory();
  if (!overlay) overlay = makeBackdrop();
  overlay->setSize(designArea().width, designArea().height);
  overlay->setAlpha(options.isTweer ? overlayStartAlpha : overlayAlpha);
  if (options.isTweer) juggler().tween(overlay, overlayFadeSeconds).fadeTo(overlayAlpha);
  return overlay;
}

/// At its first frame, when what it builds on the stage and what its opener sets are there.
void checkWayOut(DisplayObject& popUp, const Sprite* layer) {
  // Taken off first, so the check runs once and not at each frame.
  popUp.off(Event::EnterFrame, layer);
  if (!hasWayOut(popUp)) WayOut::check(popUp, "The pop-up " + typeName(typeid(popUp)));
}

void onLeftStage(DisplayObject& popUp, const Sprite* layer) {
  // Still on the stage, and so is the button within it whose tap may take it down.
  CloseHold::holdTheTapWithin(popUp);
  popUp.off(layer);
  const auto entry = entryOf(&popUp);
  if (entry == entries.end()) return;
  entry->isListed = false;
  // The overlay waits a frame, so a pop-up that is added again in the meantime gets it back
  // through `takeOverlay` instead of a new one that would fade in again.
  if (const auto overlay = living(entry->overlay)) {
    overlay->on(Event::EnterFrame, overlay, &Object::dispose);
  }
  // Only the layer that is still the current one reports the change.
  if (const Ref<Sprite> shown = Global::propUpSp(); shown.get() == layer) shown->dispatch(Changed);
}

}  // namespace

void addPopUp(const Ref<DisplayObject>& popUp, const PopUpOptions& options) {
  if (popUp->isDisposed()) return;
  const Ref<Sprite> layer = Global::propUpSp();
  // Leaving only unlists an entry, so those with neither a living overlay nor a listed, living
  // pop-up are swept out here.
  std::erase_if(entries, [](const Entry& entry) {
    return !living(entry.overlay) && !(entry.isListed && living(entry.popUp));
  });

  // Taking the old entry out first keeps a pop-up from being listed twice, and the new entry goes
  // to the end, the top of the stack. An overlay left from before is kept for a modal pop-up and
  // disposed for one that is no longer modal.
  Ref<DisplayObject> overlay = takeOverlay(popUp);
  if (!options.isModal) disposeAndReset(overlay);
  if (options.isModal && !overlay) overlay = makeOverlay(options);
  if (overlay) layer->addChild(overlay);
  entries.push_back({popUp, overlay});

  DisplayObject* self = popUp.get();
  // Clears the handlers of an earlier adding, which would otherwise run twice.
  popUp->off(layer.get());
  // The handlers are stored on the pop-up itself, so they capture a bare pointer; a counted one
  // would make the pop-up hold itself.
  popUp->on(Event::Resize, layer, [self] { centerPopUp(*self); });
  popUp->on(Event::RemovedFromStage, layer,
            [self, owner = layer.get()] { onLeftStage(*self, owner); });
  if (overlay)
    popUp->on(Event::EnterFrame, layer, [self, owner = layer.get()] { checkWayOut(*self, owner); });
  layer->addChild(popUp);
  if (options.isCentered) centerPopUp(*popUp);
  layer->dispatch(Changed);
}

void removePopUp(const Ref<DisplayObject>& popUp, bool dispose) {
  if (!isPopUp(popUp)) return;
  // The caller's reference may be a field that is reset as the pop-up leaves, so a copy holds the
  // object until it is disposed.
  const Ref<DisplayObject> leaving = popUp;
  leaving->removeFromParent();
  if (dispose) leaving->dispose();
}

bool hasWayOut(const DisplayObject& popUp) {
  const auto* animated = dynamic_cast<const ScaleDisplayObjectAnimatable*>(&popUp);
  if (animated && animated->isClosing()) return true;
  const auto entry = entryOf(&popUp);
  if (entry == entries.end() || !entry->isListed) return true;
  const auto overlay = living(entry->overlay);
  if (!overlay || WayOut::isMarked(*overlay)) return true;
  // Under a modal pop-up its close may be out of sight, as a window's is; it shows again as that
  // one goes.
  if (isCovered(popUp) && WayOut::find(popUp, true)) return true;
  return WayOut::find(popUp) || WayOut::keptBy(popUp);
}

bool isPopUp(const Ref<DisplayObject>& object) {
  const auto entry = entryOf(object.get());
  // The test of `object` matters even after the lookup, because null can match a dead entry.
  return object && entry != entries.end() && entry->isListed && !object->isDisposed();
}

bool isModal(const DisplayObject& popUp) {
  const auto entry = entryOf(&popUp);
  return entry != entries.end() && entry->isListed && living(entry->overlay) != nullptr;
}

std::vector<Ref<DisplayObject>> popUps() {
  std::vector<Ref<DisplayObject>> listed;
  for (const Entry& entry : entries) {
    if (const auto popUp = living(entry.popUp); popUp && entry.isListed) listed.push_back(popUp);
  }
  return listed;
}

namespace {

/// Whether the object is drawn over the whole layer, as the root's boxes of a lost link are: of
/// the two children of their nearest common holder, the one that leads to the object comes later.
bool liesOverTheLayer(const DisplayObject& object) {
  const Ref<Sprite> layer = Global::propUpSp();
  if (!layer) return false;
  // Climbs from the object until its holder's parent is also above the layer; `side` is then the
  // branch under that parent that leads to the layer. With the layer's branch as child 1 and the
  // object's as child 3, the object lies over it. If both are the same branch, it does not.
  for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
    const Ref<Sprite> parent = holder->parent();
    if (!parent) return false;
    const DisplayObject* side = layer.get();
    while (side && side->parent().get() != parent.get()) side = side->parent().get();
    if (!side) continue;
    if (side == holder) return false;
    const auto& children = parent->children();
    const auto at = [&](const DisplayObject* child) {
      return std::ranges::find_if(children, [&](const auto& c) { return c.get() == child; });
    };
    return at(holder) > at(side);
  }
  return false;
}

}  // namespace

bool isCovered(const DisplayObject& object) {
  if (liesOverTheLayer(object)) return false;
  const auto stack = popUps();
  // Starts at the bottom, so an object outside the pop-ups is under all of them. In a stack A, B,
  // C, an object within B moves the start to C, and only C can cover it.
  auto above = stack.begin();
  for (auto popUp = stack.begin(); popUp != stack.end(); ++popUp) {
    for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
      if (holder == popUp->get()) above = std::next(popUp);
    }
  }
  return std::any_of(above, stack.end(),
                     [](const Ref<DisplayObject>& popUp) { return isModal(*popUp); });
}

void centerPopUp(DisplayObject& popUp) {
  const Point corner = centeredOnScreen(popUp.width(), popUp.height());
  popUp.setPosition(roundHalfUp(corner.x), roundHalfUp(corner.y));
}

void removeAll() {
  // Works on a copy, since handlers that run during a removal may change the entries. One that has
  // gone by its turn is skipped by `removePopUp`.
  const auto listed = popUps();
  for (auto popUp = listed.rbegin(); popUp != listed.rend(); ++popUp) removePopUp(*popUp);
}

void removeAllPopUp() {
  Global::propUpSp()->disposeChildren();
  entries.clear();
}

}  // namespace pelor::PopUpManager
