#pragma once

#include <string_view>

#include "engine/display/text/StyledText.h"

namespace pelor {

/// Reads the markup described in docs/text.md; `format` holds wherever no tag says otherwise.
/// Never fails: unknown tags are skipped, open ones end with the text, and a tag that the end of
/// the text cuts off is dropped.
StyledText parseMarkup(std::string_view markup, const TextFormat& format);

}  // namespace pelor
