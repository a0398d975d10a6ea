/*
 * Links list cells with the window that owns the list: the on-stage question goes through the
 * list's arg, the tap through an event on the list.
 */
#include "ui/formation/FormationCells.h"

#include <utility>
#include <vector>

#include "engine/base/Value.h"
#include "engine/controls/list/List.h"
#include "game/data/GameEvent.h"

namespace pelor::ui::formation {

bool standsOnStage(const Ref<List>& list, const Ref<FormationDate>& entry) {
  if (!list || !list->arg().is<OnStageTest>()) return false;
  return list->arg().as<OnStageTest>()(entry);
}

int guildDungeonOf(const Value& arg) {
  // The pair (7, {12, 15}), the list {7, 12} and the plain 7 each give 7; an empty list gives 0.
  if (const auto pair = arg.tryAs<std::pair<int, std::vector<int>>>()) return pair->first;
  if (const auto list = arg.tryAs<std::vector<int>>()) return list->empty() ? 0 : list->front();
  return arg.tryAs<int>().value_or(0);
}

void announceTap(const Ref<List>& list, const Ref<FormationDate>& entry) {
  if (list && entry) list->dispatch(GameEvent::ITEMRENDERER_PARTNER, entry);
}

}  // namespace pelor::ui::formation
