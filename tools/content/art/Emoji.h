#pragma once

#include <string>

#include "engine/base/Bytes.h"

namespace pelor::content {

/// The PNG picture of one emoji from the font Noto Color Emoji; empty if the font has none for the
/// text. librsvg would draw only its silhouette. Throws `Error` if the font is not installed.
Bytes emojiPng(const std::string& text);

}  // namespace pelor::content
