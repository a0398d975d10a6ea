/*
 * The untemplated part of `Value`: access to a held object, and the error for a failed read.
 */
#include "engine/base/Value.h"

#include "engine/base/Error.h"

namespace pelor {

Object* Value::object() const {
  const auto* ref = std::get_if<Ref<Object>>(&content_);
  return ref ? ref->get() : nullptr;
}

void Value::throwMismatch(const std::type_info& wanted) const {
  if (isAbsent()) throw Error("expected {}, but the value is absent", typeName(wanted));

  // Starts from the type of the variant's member; an object then gives its dynamic type instead,
  // and a `std::any` the type of its content.
  const std::type_info* held = std::visit([](const auto& any) { return &typeid(any); }, content_);
  if (const Object* heldObject = object()) held = &typeid(*heldObject);
  if (const auto* other = std::get_if<std::any>(&content_)) held = &other->type();
  throw Error("expected {}, but the value is {}", typeName(wanted), typeName(*held));
}

}  // namespace pelor
