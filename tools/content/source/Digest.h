#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

namespace pelor::content {

/// Hexadecimal digits that stand for the text: equal digests mean equal texts.
std::string digest(std::string_view text);

std::string toBase64(ByteView data);

}  // namespace pelor::content
