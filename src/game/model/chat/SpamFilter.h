#pragma once

#include <string_view>

namespace pelor::SpamFilter {

/// Whether a chat line reads like an advertisement: it scores contact numbers and the words of
/// traders, character by character. Link tokens do not count.
bool is_spam(std::string_view text);

}  // namespace pelor::SpamFilter
