#pragma once

#include <optional>
#include <string_view>

namespace pelor::ui::accounts {

/// The code that the server takes for up to ten typed digits: the number modulo 2^32, read as a
/// signed 32-bit integer. Nothing for an empty text, a character that is no digit, or a number of
/// 2^32 or more, which would wrap onto another player's code.
std::optional<int> inviteCodeOf(std::string_view digits);

}  // namespace pelor::ui::accounts
