/*
 * Keeps a message's values type-erased and in order, to be read back by index.
 */
#include "game/rpc/RpcValues.h"

#include "engine/base/WireInt.h"

namespace pelor {

RpcValues::RpcValues() = default;
RpcValues::RpcValues(RpcValues&&) noexcept = default;
RpcValues& RpcValues::operator=(RpcValues&&) noexcept = default;
RpcValues::~RpcValues() = default;

void RpcValues::reserve(std::size_t count) {
  values_.reserve(count);
}

void RpcValues::add(std::any value) {
  values_.push_back(std::move(value));
}

// The pointer form of `any_cast` gives null for another type, so a mismatch answers false where
// `get` would throw.
bool RpcValues::holds(std::size_t index, int value) const {
  const WireInt* held = index < size() ? std::any_cast<WireInt>(&values_[index]) : nullptr;
  return held && *held == value;
}

}  // namespace pelor
