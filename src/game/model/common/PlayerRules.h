#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace pelor {
class ResourceDB;
}

// Rules that many screens ask about the signed-in player.
namespace pelor::Common {

/// The gold that the next purchase of power costs today, with any discount.
int buyPowerCost();

/// Whether the player has unlocked a feature, named by its window id. With `isPrompt`, a toast says
/// what is still missing.
bool IsActionOpen(int actionId, bool isPrompt = false);

/// Whether a quest is ready to hand in.
bool isComleteQuest();

/// The resource's count and name, as English writes them: "2000 silver", "2 Minor Elixir".
std::string formatResource(const Ref<ResourceDB>& resource);

}  // namespace pelor::Common
