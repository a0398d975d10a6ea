#pragma once

#include <string>
#include <vector>

#include "engine/display/Stage.h"

namespace pelor::test {

/// Something shown that takes taps, and the point on the screen where a tap reaches it.
struct Reachable {
  Ref<DisplayObject> object;
  Point at;
};

/// The enabled buttons, the inputs and the objects that listen to touches, bottom first, that lie
/// at least partly on the screen, where the hit test gives the middle of that part to them or to
/// one of their descendants: what a tap can reach, and nothing that lies covered.
std::vector<Reachable> reachableControls(Stage& stage);

/// A short name for the log: its kind and what it shows.
std::string describe(const DisplayObject& object);

/// The text of the first text field at or below the object, without markup; empty if none.
std::string textWithin(const DisplayObject& object);

}  // namespace pelor::test
