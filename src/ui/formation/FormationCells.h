#pragma once

#include "engine/base/Callback.h"

namespace pelor {
class FormationDate;
class List;
class Value;
}  // namespace pelor

namespace pelor::ui::formation {

/// The `arg` of the formation window's list: whether an entry stands on the stage.
using OnStageTest = Callback<bool(const Ref<FormationDate>&)>;

/// Asks the list's on-stage test about the entry; false without one.
bool standsOnStage(const Ref<List>& list, const Ref<FormationDate>& entry);

/// Tells the list that its cell of this entry was tapped.
void announceTap(const Ref<List>& list, const Ref<FormationDate>& entry);

/// The guild dungeon of a guild fight's argument: the dungeon's id, alone or first of a list or a
/// pair with the heroes already sent. 0 for anything else.
int guildDungeonOf(const Value& arg);

}  // namespace pelor::ui::formation
