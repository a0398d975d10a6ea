#pragma once

#include "engine/base/Ref.h"
#include "game/rules/AIEnums.h"

namespace pelor::sim {

class Creature;
class ProxySpellDB;

/// The only input of the unit AI.
struct AIEvent {
  AIEnums::AIEventId eventId{};  ///< 0 when the AI starts.
  Creature* owner = nullptr;     ///< The unit that the event is about.
  Ref<ProxySpellDB> spell;
};

}  // namespace pelor::sim
