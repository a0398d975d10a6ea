/*
 * Passes a control to the guide once for each action id, in the order given.
 */
#include "ui/toolkit/common/GuideTargets.h"

#include "game/data/Global.h"

namespace pelor {

void offerToGuide(const Ref<DisplayObject>& target, std::span<const int> actionIds) {
  const Ref<GuideTargets> guide = Global::helpMgr();
  if (!guide) return;
  for (const int actionId : actionIds) guide->TheRegistry(actionId, target);
}

void withdrawFromGuide(const Ref<DisplayObject>& target, std::initializer_list<int> actionIds) {
  // The guide is looked up at each call, so withdrawing after it has gone is harmless.
  const Ref<GuideTargets> guide = Global::helpMgr();
  if (!guide) return;
  for (const int actionId : actionIds) guide->withdraw(actionId, target);
}

}  // namespace pelor
