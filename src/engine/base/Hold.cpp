/*
 * Manages the link through which weak holds reach an object, created at the first one.
 */
#include "engine/base/Hold.h"

namespace pelor::detail {

WeakHold::WeakHold(const Object* object) {
  if (!object) return;
  auto* target = const_cast<Object*>(object);
  // Starts at 1 beyond the weak holds, so that the last of them to go does not delete a link the
  // object still points to.
  if (!target->weakLink_) target->weakLink_ = new WeakLink{.object = target, .holders = 1};
  link_ = target->weakLink_;
  ++link_->holders;
}

WeakHold::~WeakHold() {
  if (link_ && --link_->holders == 0) delete link_;
}

}  // namespace pelor::detail
