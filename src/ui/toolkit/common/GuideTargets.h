#pragma once

#include <initializer_list>

#include "engine/base/Ref.h"

namespace pelor {

class DisplayObject;

/// What screens need of the new-player guide, which alone decides whether a step is due.
class GuideTargets {
 public:
  virtual ~GuideTargets() = default;
  virtual void TheRegistry(int actionId, const Ref<DisplayObject>& target) = 0;
  /// Forgets every control offered so far, once the screens that held them are gone.
  virtual void clearAll() {}
};

/// Offers a control to the guide for each of these actions. Does nothing while there is no guide.
void offerToGuide(const Ref<DisplayObject>& target, std::initializer_list<int> actionIds);

}  // namespace pelor
