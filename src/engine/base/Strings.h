#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelor {

/// `text` without the blanks, tabs and line ends around it.
std::string_view trim(std::string_view text);

/// The pieces between the separators, empty ones too: there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view separator);

std::string join(std::span<const std::string> pieces, std::string_view separator);

/// Replaces each `from`, left to right. What a replacement brings in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes the letters A to Z only, in any locale.
std::string asciiLower(std::string_view text);

}  // namespace pelor
