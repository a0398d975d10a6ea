#pragma once

#include <string>
#include <string_view>

namespace pelor {

/// Whether the text is the operator's access code to the GM window that the setting `settingKey`
/// holds. Without the setting no text is. The code is only compared: never traced, kept or sent.
bool isGmCode(std::string_view text, std::string_view settingKey);

/// The text that tells why a gift code was refused, by the server's result below 0, or "" for a
/// result without a text.
std::string giftCodeRefusal(int result);

}  // namespace pelor
