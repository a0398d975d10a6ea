#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/Bytes.h"
#include "engine/base/Callback.h"
#include "game/rpc/PushId.h"

namespace pelor::server {

/// Sends replies and pushes to one client, each in a frame of its own. It is a value: a copy may be
/// kept to answer later, and does nothing once the owner of `output` has gone.
///
/// Both operations throw `Error` for more values than one block can hold.
class Outbox {
 public:
  explicit Outbox(Callback<void(ByteView)> output) : output_(std::move(output)) {}

  void reply(std::uint32_t contextId, ByteView values) const;
  void push(PushId id, ByteView values) const;

 private:
  void send(std::uint32_t contextId, std::uint16_t functionId, ByteView values) const;

  Callback<void(ByteView)> output_;
};

}  // namespace pelor::server
