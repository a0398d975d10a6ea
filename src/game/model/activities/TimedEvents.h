#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

/// Rules for the entries of the timed-event list. An entry is a `WonderfulEntry`, a `DailyQuestDB`
/// or an `AcceptedQuestDB`.
namespace pelor::TimedEvents {

/// The key under which the device remembers that the player has seen an entry. It holds the start
/// time, so the next run of an event is new again. Empty for an object that is no entry.
std::string getNewkey(const Ref<Object>& entry);

/// Whether the list can show the entry: a daily quest or a quest needs its sheet row, and any
/// other entry a presentation for its type. The others are left out everywhere, so that no entry
/// that nobody sees keeps the hall asking for attention.
bool isShown(const Ref<Object>& entry);

/// The featured events, then the blocks of daily quests that belong together, then the rest.
std::vector<Ref<Object>> inDisplayOrder(const std::vector<Ref<Object>>& entries);

}  // namespace pelor::TimedEvents
