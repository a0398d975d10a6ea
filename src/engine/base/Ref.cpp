/*
 * Throws the `Error` for an empty `Ref`, naming the handle's type.
 */
#include "engine/base/Ref.h"

#include "engine/base/Error.h"

namespace pelor::detail {

void throwEmptyRef(const std::type_info& refType) {
  throw Error("an empty {} was dereferenced", typeName(refType));
}

}  // namespace pelor::detail
