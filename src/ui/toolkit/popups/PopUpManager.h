#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/EventType.h"

namespace pelor {

class DisplayObject;

struct PopUpOptions {
  /// Dims and blocks everything beneath the pop-up.
  bool isModal = true;
  bool isCentered = true;
  /// Makes the overlay, in place of the plain black one.
  Callback<Ref<DisplayObject>()> customOverlayFactory = {};
  /// Takes the plain overlay whatever the factory.
  bool isForbidden = false;
  /// Fades the overlay in.
  bool isTweer = true;
};

/// The stack of everything that floats over the game, on the layer `Global::propUpSp`. A pop-up
/// leaves the stack however it leaves the stage, and its overlay goes one frame later. A modal one
/// must have its way out at its first frame (`WayOut`): a fault is traced otherwise.
/// Screens usually go through the window manager.
namespace PopUpManager {

/// Dispatched by the layer whenever a pop-up has joined the stack or left it.
inline constexpr EventType Changed = "popUpsChanged";

/// A control is centred anew whenever it resizes. One that is on the stack moves to its top.
void addPopUp(const Ref<DisplayObject>& popUp, const PopUpOptions& options = {});
/// Does nothing to an object that is not on the stack.
void removePopUp(const Ref<DisplayObject>& popUp, bool dispose = true);
bool isPopUp(const Ref<DisplayObject>& object);
/// Whether a pop-up on the stack dims and blocks what lies beneath it.
bool isModal(const DisplayObject& popUp);
/// The rule of `WayOut` for a pop-up: true unless it is a modal one on the stack that shows no
/// marked control, has no overlay that closes it, and is not kept by name. Under a modal pop-up, a
/// marked control out of sight counts.
bool hasWayOut(const DisplayObject& popUp);
/// Oldest first.
std::vector<Ref<DisplayObject>> popUps();
/// Whether a modal pop-up dims and blocks `object`: one above the pop-up that holds it, or any for
/// what lies beneath the layer. Nothing covers what is drawn over the layer.
bool isCovered(const DisplayObject& object);

/// On whole units, halves rounded up.
void centerPopUp(DisplayObject& popUp);

/// Disposes every pop-up, the newest first.
void removeAll();
/// Disposes all that is on the layer, the overlays too, at once.
void removeAllPopUp();

}  // namespace PopUpManager

}  // namespace pelor
