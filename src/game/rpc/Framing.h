#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

/// The fixed values of the stream that both ends know.
namespace pelor::Framing {

/// The first bytes that the client sends.
inline constexpr std::string_view banner = "SSH-2.0-fenwo_1.0\r\n";
inline constexpr std::size_t maxSessionIdLength = 126;

/// The bytes of messages that one request frame can hold.
inline constexpr std::size_t maxRequestFrame = 0xffff;
inline constexpr std::size_t maxServerFrame = 0x7fffffff;
/// A message's context id and function id.
inline constexpr std::size_t messageHeaderSize = sizeof(std::uint32_t) + sizeof(std::uint16_t);

/// The function id of every reply. Any other is that of a push.
inline constexpr std::uint16_t replyFunctionId = 0;

}  // namespace pelor::Framing
