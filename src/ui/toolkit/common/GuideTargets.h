#pragma once

#include <initializer_list>
#include <span>

#include "engine/base/Ref.h"

namespace pelor {

class DisplayObject;

/// What screens need of the new-player guide, which alone decides whether a step is due. It is
/// found as `Global::helpMgr()`.
class GuideTargets {
 public:
  virtual ~GuideTargets() = default;
  /// Offers a control for the step of `actionId`, each time the control is built or refreshed.
  virtual void TheRegistry(int actionId, const Ref<DisplayObject>& target) = 0;
  /// Takes back a control offered for a step that lies ahead, once it stands for something else,
  /// as a list row does when it is reused for another item.
  virtual void withdraw(int /*actionId*/, const Ref<DisplayObject>& /*target*/) {}
  /// Forgets the controls offered for later steps, once the screens that held them are gone.
  virtual void clear() {}
  /// As `clear`, and takes the step that shows off the screen.
  virtual void clearAll() {}
  /// Counts every step of a level already passed as done; at each entry into the game.
  virtual void changeMaxNormalDungeonId() {}
  /// Whether a step shows, and so takes every tap but its own.
  virtual bool showsStep() const { return false; }
  /// The bubble of the step that shows, which stands over the screen beneath; null without one.
  virtual Ref<DisplayObject> bubble() const { return nullptr; }
};

/// Offers a control to the guide for each of these actions. Does nothing while there is no guide.
void offerToGuide(const Ref<DisplayObject>& target, std::span<const int> actionIds);
inline void offerToGuide(const Ref<DisplayObject>& target, std::initializer_list<int> actionIds) {
  offerToGuide(target, std::span<const int>(actionIds.begin(), actionIds.size()));
}

/// Takes back a control offered for these actions, if it is still the one the guide holds.
void withdrawFromGuide(const Ref<DisplayObject>& target, std::initializer_list<int> actionIds);

}  // namespace pelor
