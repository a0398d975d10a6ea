#pragma once

#include <optional>
#include <string>

#include "tests/support/journey/Journey.h"

namespace pelor::test {

// The way back from any screen, as a player finds it: by close buttons, Cancel, Return, OK and a
// fight's exit, by a tap beside a pop-up, and by letting time pass.

enum class Whereabouts {
  /// The hall with nothing over it and its buttons within reach, or the login screen.
  Home,
  /// Where the game itself leads the player and offers no way back: the opening fight and its
  /// story, a dialogue of the story, a forced step of the guide, the creation of a character.
  Led,
  Elsewhere,
};

Whereabouts whereabouts(const Journey& journey);

/// A window or a modal pop-up on the stage that breaks the toolkit's rule of the way out: it shows
/// no control that closes it, and nothing excuses it. Empty when there is none.
std::optional<std::string> screenWithoutWayOut(const Journey& journey);

/// Where the player is, and what lies over the screen: for a report.
std::string describeScreen(const Journey& journey);

/// Whether the topmost pop-up says that the client waits on a load or a connection, or a fight's
/// loading cover lies over the stage, which ends by itself: a request that the server leaves
/// unanswered is given up after 30 s, and then a box offers to connect again.
bool isWaiting();

/// Taps the control that most surely leads back; or, when a list holds one out of view, drags the
/// list towards it, as a player looks for it; or taps beside the topmost pop-up. Says what it did.
/// A tap takes no time, a drag a quarter of a second; empty when there is nothing to do.
std::optional<std::string> stepBack(Journey& journey);

/// A shown text that the game should have replaced: the name of a text key, or a placeholder
/// that was left unfilled. Empty when there is none.
std::optional<std::string> unfinishedText();

}  // namespace pelor::test
