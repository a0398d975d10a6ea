#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/render/PixelTexture.h"

namespace pelor {

// How GoogleTest prints these.
void PrintTo(const Rgba& color, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace pelor

namespace pelor::test {

/// Matches a pixel whose red, green and blue are each within `tolerance` of `color`.
testing::Matcher<Rgba> isColor(Rgb color, int tolerance = 2);

/// A texture of one colour.
Ref<PixelTexture> solidTexture(int width, int height, Rgb color);
/// An unsmoothed texture of opaque squares, `cellSize` pixels each, given row by row.
Ref<PixelTexture> gridTexture(const std::vector<std::vector<Rgb>>& rows, int cellSize = 1);

/// Creates missing folders. Throws when the file cannot be written.
void savePng(const Bitmap& picture, const std::string& path);

}  // namespace pelor::test
