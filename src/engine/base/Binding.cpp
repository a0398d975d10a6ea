/*
 * Creates, compares and destroys the owner-bound part of a callback.
 */
#include "engine/base/Binding.h"

#include "engine/base/Error.h"

namespace pelor::detail {

Binding::Binding(const Object* owner, MethodId method, Strength strength)
    : owner_(owner), keptOwner_(strength == Strength::Strong ? owner : nullptr), method_(method) {
  if (!owner) throw Error("a callback needs an owner");
}

Binding::~Binding() = default;

bool SharedBinding::isSameAs(const SharedBinding& other) const {
  if (binding_ == other.binding_) return true;
  if (!binding_ || !other.binding_) return false;
  // A callable without a method id, such as a lambda, equals only its own binding, and two
  // bindings whose owners have gone are not equal.
  return binding_->method_ != MethodId{} && binding_->method_ == other->method_ &&
         binding_->owner() && binding_->owner() == other->owner();
}

void SharedBinding::destroy(Binding* binding) {
  delete binding;
}

}  // namespace pelor::detail
