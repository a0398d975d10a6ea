/*
 * Holds one request's ids and raw arguments, along with the outbox through which its answer goes.
 */
#include "tools/protocol/Request.h"

#include <utility>

#include "game/rpc/RpcArgumentInfo.h"
#include "tools/protocol/ValueWriters.h"

namespace pelor::server {

// The arguments are copied because the view points into a frame that may be gone when a kept
// request is read.
Request::Request(RequestId functionId, std::uint32_t contextId, ByteView arguments, Outbox outbox)
    : functionId_(functionId),
      contextId_(contextId),
      arguments_(arguments.begin(), arguments.end()),
      outbox_(std::move(outbox)) {}

std::string_view Request::functionName() const {
  return getCbArgInfo(functionId_).name;
}

void Request::replyCode(int result) const {
  replyBlock(encodeValues(result));
}

// The count is a single byte here, so a list has at most 255 elements.
void Request::readArgument(ByteReader& in, std::vector<int>& list) {
  list.resize(in.readU8());
  for (int& element : list) element = in.readI32();
}

}  // namespace pelor::server
