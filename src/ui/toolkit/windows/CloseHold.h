#pragma once

#include "engine/render/Geometry.h"

namespace pelor {

class DisplayObject;

/// A tap too many on a close. An impatient player taps a close again before seeing it go, a fifth
/// to two fifths of a second after the first tap; counted from the lift of the first, which is
/// when the close closes, to the press of the second, that is up to more than half a second. What
/// the close leaves under its spot would take that tap: the town's Quest button and event buttons,
/// a townsperson's figure, the town's ground, or the close of the window that the closed one goes
/// back to; and so it would walk off, open the tasks, or close one window more. So the spot of a
/// close that has just closed takes no tap for a moment: a tap there goes nowhere, however the
/// screen under it was built again meanwhile.
///
/// Every close reaches it by itself, before it closes anything: a `GameImageButton` that `WayOut`
/// marks (the close picture of "ui/ui": the frame's close of every kind of window, and a pop-up's;
/// any window's own close of another look) holds its bounds as it triggers, and so does each button
/// of a fight's result screen, which leaves it for the screen that the fight came from. Beyond
/// those, one rule: a button that takes its own window or pop-up down holds its spot, whatever its
/// kind (a dialog's OK or Cancel, a text button's Exit or Back, a caption, a list's cell). The
/// window and the pop-up stack ask for it as a window or a pop-up begins to go, while the tap that
/// takes it down is still heard; so do a pop-up's side pane as it slides back, and a pane whose
/// content a tap on its own button swaps for another, as a compose trail's, and a button that swaps
/// its own label and the content under it in place, as the guild camp's Mine / Guild toggle, or
/// that the answer to its request turns to the opposite one, as a guild row's Apply / Withdraw.
///
/// The hold lies over every layer of the stage, and takes the press and its release. Its time is
/// counted in frames, a long one as a short one: the taps that the player made while a screen was
/// built come after that frame.
namespace CloseHold {

/// How long the spot holds, from the close's trigger: past the latest press of a tap too many.
inline constexpr double holdSeconds = 0.7;
/// The longest frame that counts in full.
inline constexpr double longestFrame = 1.0 / 30;
/// How far around the close a tap still counts as one on it: a finger's width, about.
inline constexpr double margin = 16;

/// Holds the close's bounds, as it triggers.
void hold(const DisplayObject& close);
/// `screen`, a window, a pop-up, a side pane or a pane's content, begins to go: if it goes for the
/// tap on a button within it that is being heard now, that button holds its spot. Nothing
/// otherwise, as when a reply, a timer or a tap elsewhere takes the screen down.
void holdTheTapWithin(const DisplayObject& screen);
/// Whether a tap at the stage point would go nowhere now.
bool holds(Point global);

}  // namespace CloseHold

}  // namespace pelor
