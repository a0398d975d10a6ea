#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Bytes.h"
#include "game/rpc/RpcValues.h"

// What the connection needs of the catalogue. The functions are generated from the schema.

namespace pelor {

enum class PushId : std::uint16_t;
enum class RequestId : std::uint16_t;

/// How the argument block of one reply or push is read. For an unknown id it yields no values.
struct RpcArgumentInfo {
  std::string_view name = "an unknown message";
  RpcValues (*decode)(ByteView block) = [](ByteView) { return RpcValues(); };
};

/// The reply to a request.
RpcArgumentInfo getCbArgInfo(RequestId id);
RpcArgumentInfo getFnArgInfo(PushId id);

/// Whether `id` is no higher than the highest push. The unused ids below that are harmless.
bool isInPushTable(PushId id);

}  // namespace pelor
