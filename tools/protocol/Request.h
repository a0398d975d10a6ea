#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/records/WireValues.h"
#include "game/rpc/RequestId.h"
#include "tools/protocol/Outbox.h"

namespace pelor::server {

/// A request as it has arrived. The generated classes of `server::request` derive from it, and add
/// its arguments as fields and a typed `reply`. It may be copied and answered later.
class Request {
 public:
  Request(RequestId functionId, std::uint32_t contextId, ByteView arguments, Outbox outbox);

  RequestId functionId() const { return functionId_; }
  std::uint32_t contextId() const { return contextId_; }
  std::string_view functionName() const;

  /// Answers with a result code and nothing else, as a refusal does.
  void replyCode(int result) const;
  /// Answers with values that are already encoded.
  void replyBlock(ByteView values) const { outbox_.reply(contextId_, values); }

 protected:
  /// Throws `Error` if the client sent too few bytes.
  template <class... Ts>
  void readArguments(Ts&... values) const {
    [[maybe_unused]] ByteReader in(arguments_);
    (readArgument(in, values), ...);
  }

 private:
  template <class T>
  static void readArgument(ByteReader& in, T& value) {
    readValue(in, value);
  }
  static void readArgument(ByteReader& in, std::vector<int>& list);

  RequestId functionId_;
  std::uint32_t contextId_;
  Bytes arguments_;
  Outbox outbox_;
};

}  // namespace pelor::server
