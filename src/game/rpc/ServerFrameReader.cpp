#include "game/rpc/ServerFrameReader.h"

#include <algorithm>

#include "engine/base/ByteReader.h"
#include "engine/base/Error.h"
#include "game/rpc/Framing.h"

namespace pelor {
namespace {

constexpr std::size_t frameHeaderSize = sizeof(std::uint32_t);
constexpr std::size_t messageHeaderSize = Framing::messageHeaderSize + sizeof(std::uint16_t);
/// A message's buffer up to this size is kept for the next one.
constexpr std::size_t keptBuffer = 4096;

}  // namespace

void ServerFrameReader::append(ByteView bytes) {
  input_ = broken_ ? ByteView() : bytes;
}

std::optional<ServerMessage> ServerFrameReader::next() {
  releaseSpent();
  // The message given last may have been a large one.
  if (partial_.empty() && partial_.capacity() > keptBuffer) partial_ = Bytes();
  while (!broken_) {
    if (frameLeft_ == 0) {
      const auto header = gather(frameHeaderSize);
      if (!header) return std::nullopt;
      const std::size_t length = ByteReader(*header).readU32();
      drop(frameHeaderSize);
      if (length == 0 || length > Framing::maxServerFrame) {
        broken_ = true;
        input_ = {};
        partial_ = Bytes();
        throw Error("收到错误的网络数据:数据包长度为0");
      }
      frameLeft_ = length;
      skipping_ = false;
      continue;
    }
    if (skipping_) {
      if (!skipped()) return std::nullopt;
      continue;
    }

    if (frameLeft_ < messageHeaderSize) {
      skipFrame();
      throw Error("a message of {} bytes at most runs past the end of its frame", frameLeft_);
    }
    const auto header = gather(messageHeaderSize);
    if (!header) return std::nullopt;
    ByteReader in(*header);
    ServerMessage message{.contextId = in.readU32(), .functionId = in.readU16()};
    const std::size_t size = messageHeaderSize + in.readU16();
    if (size > frameLeft_) {
      skipFrame();
      throw Error("a message of {} bytes runs past the end of its frame", size);
    }
    const auto whole = gather(size);
    if (!whole) return std::nullopt;
    message.block = whole->subspan(messageHeaderSize);
    drop(size);
    frameLeft_ -= size;
    return message;
  }
  return std::nullopt;
}

void ServerFrameReader::skipFrame() {
  releaseSpent();
  if (frameLeft_ == 0) return;
  skipping_ = true;
  // What has been gathered of the current message belongs to the frame too.
  const std::size_t gathered = std::min(partial_.size(), frameLeft_);
  partial_.clear();
  frameLeft_ -= gathered;
}

bool ServerFrameReader::skipped() {
  const std::size_t count = std::min(frameLeft_, input_.size());
  input_ = input_.subspan(count);
  frameLeft_ -= count;
  return frameLeft_ == 0;
}

/// The first `count` bytes that have not been dropped, in one piece: in place when they lie within
/// the last append, else gathered in `partial_`. Nothing until all have arrived.
std::optional<ByteView> ServerFrameReader::gather(std::size_t count) {
  releaseSpent();
  if (partial_.empty() && input_.size() >= count) return input_.first(count);
  if (partial_.size() >= count) return ByteView(partial_).first(count);
  const std::size_t taken = std::min(count - partial_.size(), input_.size());
  partial_.reserve(count);
  partial_.insert(partial_.end(), input_.begin(),
                  input_.begin() + static_cast<std::ptrdiff_t>(taken));
  input_ = input_.subspan(taken);
  if (partial_.size() < count) return std::nullopt;
  return ByteView(partial_);
}

/// Drops what the last `gather(count)` gave. Gathered bytes stay until the next call, since the
/// message given last may point into them.
void ServerFrameReader::drop(std::size_t count) {
  if (partial_.empty()) {
    input_ = input_.subspan(count);
  } else {
    spent_ = true;
  }
}

void ServerFrameReader::releaseSpent() {
  if (!spent_) return;
  partial_.clear();
  spent_ = false;
}

}  // namespace pelor
