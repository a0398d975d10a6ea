/*
 * Turns types and caught exceptions into readable text for messages and traces.
 */
#include "engine/base/Error.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/base/Trace.h"

namespace pelor {

std::string typeName(const std::type_info& type) {
  // The demangler allocates with malloc, hence free; it gives null on failure, and the raw name is
  // used.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

void traceCaught(std::string_view activity, const std::exception& error) {
  traceFault("{}: {}", activity, error.what());
}

}  // namespace pelor
