#pragma once

#include <vector>

#include "engine/display/text/TextFilter.h"

namespace pelor {

class Bitmap;
class TextLayout;

/// Draws a text of outline fonts over a bitmap with premultiplied alpha, at `scale` pixels to the
/// design unit and with its top left corner on the given pixel. What falls outside is cut off.
void drawText(Bitmap& target, int left, int top, const TextLayout& layout,
              const std::vector<TextFilter>& filters = {}, double scale = 1);

}  // namespace pelor
