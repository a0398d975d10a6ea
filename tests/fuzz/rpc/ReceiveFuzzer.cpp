// Feeds the connection's whole receive path. An input that starts with an even byte is a raw
// stream, which arrives in pieces of that size. One that starts with an odd byte is a 16-bit
// function id and an argument block, which is read as that push and as the reply to that request.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/base/ByteReader.h"
#include "engine/base/Trace.h"
#include "game/rpc/CppServerAPI.h"
#include "game/rpc/Framing.h"
#include "tests/support/rpc/LoopbackConnection.h"

namespace pelor::test {
namespace {

/// Beyond the ids of all requests and pushes.
constexpr std::uint16_t idLimit = 400;
constexpr std::size_t maxBlock = 0xffff;

class Silence : public TraceSink {
  void write(TraceKind /*kind*/, std::string_view /*line*/) override {}
};

void awaitReply(LoopbackConnection& connection, std::uint16_t id) {
  connection.getRpcSessionManager().QueueRpcDirect(make<RpcContext>(RpcInvokeInfo{RequestId{id}}));
}

void feedStream(LoopbackConnection& connection, std::size_t pieceSize, ByteReader& in) {
  constexpr std::uint16_t runningRequests = 16;
  for (std::uint16_t id = 1; id <= runningRequests; ++id) awaitReply(connection, id);
  while (!in.atEnd()) connection.receive(in.readBytes(std::min(pieceSize, in.remaining())));
}

void feedMessage(LoopbackConnection& connection, ByteReader& in) {
  const auto id = static_cast<std::uint16_t>(in.readU16() % idLimit);
  const auto count = static_cast<std::uint16_t>(std::min(in.remaining(), maxBlock));
  const ByteView block = in.readBytes(count);
  awaitReply(connection, id);
  for (const std::uint16_t functionId : {Framing::replyFunctionId, id}) {
    ByteWriter frame;
    frame.writeU32(Framing::messageHeaderSize + sizeof count + count);
    frame.writeU32(RpcSessionManager::firstContextId);
    frame.writeU16(functionId);
    frame.writeU16(count);
    frame.writeBytes(block);
    connection.receive(frame.bytes());
  }
}

void feed(ByteView input) {
  const Silence silence;
  const auto connection = make<LoopbackConnection>();
  const auto rpc = make<CppServerAPI>(connection);
  rpc->handle_EnterGame(rpc, [&] { rpc->HeartBeat(); });
  rpc->handle_ErrorPrompt(rpc, [&] { rpc->dispose(); });

  ByteReader in(input);
  const std::size_t mode = in.readU8();
  if (mode % 2 == 0) {
    feedStream(*connection, std::max<std::size_t>(mode, 1), in);
  } else {
    feedMessage(*connection, in);
  }
  rpc->dispose();
}

}  // namespace
}  // namespace pelor::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > sizeof(std::uint16_t)) pelor::test::feed({data, size});
  return 0;
}
