#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Ref.h"

namespace pelor {

class DisplayObject;

/// Why a window or a modal pop-up may show no control that closes it: its design keeps the player
/// there until something of its own ends. Nothing else excuses a screen.
enum class KeptBy {
  /// A fight, which its own controls leave or which ends by itself, and a line-up that leads only
  /// to its fight.
  Fight,
  /// A draw, a reward or a result that plays out, and then offers its own way on.
  Reveal,
  /// A cover or a label shown while something loads or connects.
  Loading,
  /// The login screen, where the player starts.
  Login,
  /// A notice that the player must not dismiss, as after a change of edition, or until the server
  /// opens.
  Notice,
};

/// The one rule for the way out of a screen: every window and every modal pop-up shows, from its
/// first frame, a control that closes it, unless it is excused by name.
///
/// The frame's close button is such a control, and so is any `GameImageButton` with the close
/// picture of "ui/ui", the buttons of the dialogs, and the overlay of a pop-up that a tap beside it
/// closes. A screen that closes by another control marks it; a window of a kind without the
/// frame's button hands its own to `GameWindows::setWindowClose`.
///
/// The frame and the pop-up stack check the rule, and trace a fault for a screen that breaks it;
/// random play fails on that, and looks for the way out by the same marks.
namespace WayOut {

/// Makes `control` count as closing whatever window or pop-up holds it.
void mark(DisplayObject& control);
bool isMarked(const DisplayObject& control);

/// Excuses `screen` for as long as it lives.
void keep(DisplayObject& screen, KeptBy reason);
std::optional<KeptBy> keptBy(const DisplayObject& screen);

/// A marked control within `screen`, shown with all that holds it up to the screen, and enabled
/// if it is a button; empty if there is none. With `evenHidden`, one that is out of sight counts
/// too: a close that a pop-up over the screen keeps hidden.
Ref<DisplayObject> find(const DisplayObject& screen, bool evenHidden = false);

/// Traces a fault, naming `what`, unless the screen has a way out or an excuse. False then.
bool check(const DisplayObject& screen, std::string_view what);

}  // namespace WayOut

}  // namespace pelor
