#pragma once

#include <vector>

#include "tests/support/journey/Journey.h"

namespace pelor::ui::formation {
class FormationLayer;
}

namespace pelor::test {

/// The heroes standing in the line-up window, by role id, in ascending order.
std::vector<int> standing(const ui::formation::FormationLayer& lineUp);

/// The heroes of the player's saved line-up of the window's kind, by role id, in ascending order;
/// none when the player has saved none.
std::vector<int> savedFor(const ui::formation::FormationLayer& lineUp);

/// Sends every hero on the line-up's stage down, a tap on each figure, as a player does to start
/// afresh from a saved line-up.
void clearLineUp(ClientJourney& journey, const ui::formation::FormationLayer& lineUp);

}  // namespace pelor::test
