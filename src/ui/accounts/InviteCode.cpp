/*
 * Turns typed digits into a signed 32-bit code, or nothing when the text fails a check.
 */
#include "ui/accounts/InviteCode.h"

#include <cstdint>

namespace pelor::ui::accounts {
namespace {

constexpr std::size_t longestCode = 10;
constexpr std::uint64_t firstWrapped = std::uint64_t{1} << 32;

}  // namespace

std::optional<int> inviteCodeOf(std::string_view digits) {
  // Ten digits stay below 10^10, so the 64-bit sum cannot overflow.
  if (digits.empty() || digits.size() > longestCode) return std::nullopt;
  std::uint64_t number = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = number * 10 + static_cast<std::uint64_t>(digit - '0');
  }
  if (number >= firstWrapped) return std::nullopt;
  // 4294967295 comes out as -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
}

}  // namespace pelor::ui::accounts
