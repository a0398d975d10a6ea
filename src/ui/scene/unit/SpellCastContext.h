#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "game/data/Row.h"

namespace pelor {

class DelayedCall;
struct SheetSpellData;
class SpellDamageInfo;
class UnitData;

/// The damage queue of one cast: damages held back while `needsQueueDamage` is set, then shown
/// split over a list of time points. Contexts come from a pool that lasts until `purge`.
///
/// The steps of a split run as delayed calls on the root juggler, in real time whatever the
/// combat speed; they need a stage. They are bound weakly to the context, and `free` cancels them.
class SpellCastContext : public Object {
 public:
  /// A context from the pool, or a new one.
  static Ref<SpellCastContext> alloc();
  /// Resets the context and puts it back in the pool.
  static void free(const Ref<SpellCastContext>& context);
  /// Drops the pool.
  static void purge();

  /// Queues the damage while `needsQueueDamage` is set; otherwise shows it at once.
  void queueDamage(const Ref<SpellDamageInfo>& info);
  /// Shows the queued damages: split over `timePoints` (seconds), the first part after the first
  /// time point; without time points whole and at once.
  void flushDamage(std::vector<double> timePoints = {});

  double castTime = 0;
  Row<SheetSpellData> spellInfo;
  int serial = 0;
  int flyTime = 0;
  std::vector<Ref<SpellDamageInfo>> damageQueue;
  bool needsQueueDamage = false;
  Ref<UnitData> caster;
  std::vector<double> flushTimerQueue;

 protected:
  void onDispose() override;

 private:
  void splitStep(std::size_t index);
  void cancelStep();

  Ref<DelayedCall> step_;
  /// Counts the splits begun and the frees, so that a step knows when its split has ended.
  int split_ = 0;
};

}  // namespace pelor
