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

/// Whether the end that the entry's row counts down to has come, by `now` in Unix seconds; never
/// for an entry without an end. An ended entry may stay listed a while, as a finished prize wheel
/// does while its results show, but is news no longer: neither its row nor the hall marks it as
/// unseen.
bool hasEnded(const Ref<Object>& entry, double now);

/// Whether the list can show the entry: a daily quest or a quest needs its sheet row, and any
/// other entry a presentation for its type. The others are left out everywhere, so that no entry
/// that nobody sees keeps the hall asking for attention.
bool isShown(const Ref<Object>& entry);

/// The rows of the list out of the merged entries: one daily quest for each counter group, the
/// first of them, and every other entry.
std::vector<Ref<Object>> listedEntries(const std::vector<Ref<Object>>& merged);

/// The merged entries whose seen marks the entry's row shows and sets: for a daily quest every
/// daily quest that shares its counter group and counter type, itself included; any other entry
/// alone.
std::vector<Ref<Object>> seenWith(const Ref<Object>& entry, const std::vector<Ref<Object>>& merged);

/// The featured events, then the blocks of daily quests that belong together, then the rest.
std::vector<Ref<Object>> inDisplayOrder(const std::vector<Ref<Object>>& entries);

}  // namespace pelor::TimedEvents
