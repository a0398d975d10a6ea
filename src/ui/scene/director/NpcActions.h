#pragma once

namespace pelor {

class SceneManager;
struct SheetNPCData;

/// What an NPC does once the avatar has reached it, by its type: a quest talk, a feature window, a
/// passage to the other city, a shop that may first have to be opened, or a seasonal gift.
void runNpcAction(SceneManager& director, const SheetNPCData& npc);

}  // namespace pelor
