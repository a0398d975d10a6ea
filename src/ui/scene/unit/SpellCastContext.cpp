/*
 * Carries the damage of one cast and plays it at once or in parts. While needsQueueDamage is set,
 * queueDamage collects hits; flushDamage then runs splitStep once for each time point, or once
 * immediately when there are none. Contexts are recycled through a shared pool by alloc and free.
 * The counter split_ changes on each free, flush and disposal, which lets a running step notice
 * that its split is over.
 */
#include "ui/scene/unit/SpellCastContext.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/SpellManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

std::optional<std::vector<Ref<SpellCastContext>>>& pool() {
  static std::optional<std::vector<Ref<SpellCastContext>>> contexts;
  return contexts;
}

void play(const Ref<SpellDamageInfo>& info) {
  if (info->role) info->role->spellMgr()->playSpellDamage(info);
}

}  // namespace

Ref<SpellCastContext> SpellCastContext::alloc() {
  auto& contexts = pool();
  if (!contexts || contexts->empty()) return make<SpellCastContext>();
  auto context = std::move(contexts->back());
  contexts->pop_back();
  return context;
}

void SpellCastContext::free(const Ref<SpellCastContext>& context) {
  if (!context) return;
  context->cancelStep();
  // Stops a splitStep that is in the middle of its loop; cancelStep only reaches the step still
  // waiting.
  ++context->split_;
  context->spellInfo = nullptr;
  context->castTime = 0;
  context->serial = 0;
  context->caster = nullptr;
  context->needsQueueDamage = false;
  context->damageQueue.clear();
  auto& contexts = pool();
  if (!contexts) contexts.emplace();
  // A context freed twice is pooled once; otherwise two casts could be given the same one.
  if (std::ranges::find(*contexts, context) == contexts->end()) contexts->push_back(context);
}

void SpellCastContext::purge() {
  pool().reset();
}

void SpellCastContext::onDispose() {
  cancelStep();
  ++split_;
  damageQueue.clear();
  caster = nullptr;
  Object::onDispose();
}

void SpellCastContext::queueDamage(const Ref<SpellDamageInfo>& info) {
  if (needsQueueDamage) {
    damageQueue.push_back(info);
    return;
  }
  // An unqueued hit is shown whole, so it carries the death itself.
  info->deathDamage = info->getDamageFlag(Enums::DamageFlag_Dead);
  play(info);
}

void SpellCastContext::flushDamage(std::vector<double> timePoints) {
  cancelStep();
  ++split_;
  flushTimerQueue = std::move(timePoints);
  if (flushTimerQueue.empty()) {
    splitStep(0);
  } else {
    step_ = juggler().delayCall({this, [this] { splitStep(0); }}, flushTimerQueue.front());
  }
}

void SpellCastContext::splitStep(std::size_t index) {
  // Counts the parts still to show, this one included.
  const int parts = flushTimerQueue.empty() ? 1 : static_cast<int>(flushTimerQueue.size() - index);
  const bool isLast = parts <= 1;
  // A listener may free this context, or flush it anew, while a part is shown: that ends this
  // split, and the context may already hold the damage of another cast.
  const int split = split_;
  // A copy, since listeners may clear or extend the queue during the loop.
  const auto queue = damageQueue;
  for (const auto& info : queue) {
    // Each part takes an equal share of what is left, and the last takes the rest, so nothing is
    // lost to rounding: 100 over three points shows 33, 33 and 34.
    const int portion = info->damage / parts;
    const int remainder = info->damage - portion;
    info->damage = portion;
    info->lastDamage = isLast;
    info->deathDamage = isLast && info->getDamageFlag(Enums::DamageFlag_Dead);
    play(info);
    info->damage = remainder;
    if (split != split_) return;
  }
  if (isLast) {
    needsQueueDamage = false;
    return;
  }
  // Time points count from the flush, so the wait is their difference: 0.2, 0.5 and 0.9 give waits
  // of 0.2, 0.3 and 0.4 s.
  const double wait = flushTimerQueue[index + 1] - flushTimerQueue[index];
  step_ = juggler().delayCall({this, [this, index] { splitStep(index + 1); }}, wait);
}

void SpellCastContext::cancelStep() {
  disposeAndReset(step_);
}

}  // namespace pelor
