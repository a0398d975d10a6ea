#include "game/rpc/ServerFrameReader.h"

#include <cstdint>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "game/rpc/Framing.h"

namespace pelor {

void ServerFrameReader::append(ByteView bytes) {
  if (broken_) return;
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(consumed_));
  consumed_ = 0;
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Bytes> ServerFrameReader::next() {
  ByteReader in(ByteView(buffer_).subspan(consumed_));
  if (broken_ || in.remaining() < sizeof(std::uint32_t)) return std::nullopt;

  const std::size_t length = in.readU32();
  if (length == 0 || length > Framing::maxServerFrame) {
    broken_ = true;
    throw Error("收到错误的网络数据:数据包长度为0");
  }
  if (length > in.remaining()) return std::nullopt;

  const ByteView frame = in.readBytes(length);
  consumed_ += in.position();
  return Bytes(frame.begin(), frame.end());
}

}  // namespace pelor
