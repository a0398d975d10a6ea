/*
 * Combines coverage masks and makes the glow or shadow behind a shape. `applyFilter` widens the
 * shape's rectangle by as much as the blur spreads, blurs rows and then columns in each pass,
 * applies strength and alpha, moves the rectangle and trims it. Masks may lie anywhere around the
 * origin, so their pixels are matched through `left` and `top`.
 */
#include "engine/display/text/raster/Mask.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/text/TextFilter.h"

namespace pelor {
namespace {

constexpr int opaque = 255;
constexpr int mostPasses = 3;
constexpr double widestBlur = 64;

/// An averaging window whose width need not be a whole number of pixels.
class BoxBlur {
 public:
  // The window holds 2 * `whole_` + 1 full pixels and `fraction_` of one more on each side. A
  // width of 4 gives 1 and 0.5: three full pixels and two halves. At width 1 the values stay as
  // they are.
  explicit BoxBlur(double width)
      : width_(std::clamp(width, 1.0, widestBlur)),
        whole_(static_cast<int>((width_ - 1) / 2)),
        fraction_((width_ - 1) / 2 - whole_) {}

  /// How many pixels one pass spreads to each side.
  int reach() const { return whole_ + (fraction_ > 0 ? 1 : 0); }

  /// Blurs `count` values that lie `stride` apart.
  void apply(double* values, int count, int stride) {
    const int margin = whole_ + 1;
    // The window reads from a copy, since values are overwritten while it still needs the earlier
    // ones. The zeros on both sides let it run past the ends.
    padded_.assign(static_cast<std::size_t>(count + 2 * margin), 0.0);
    double* source = padded_.data() + margin;
    for (int i = 0; i < count; ++i) source[i] = values[i * stride];

    double sum = 0;
    // One pixel short of the full window, as the first step of the loop adds `source[whole_]`.
    for (int i = 0; i < whole_; ++i) sum += source[i];
    for (int i = 0; i < count; ++i) {
      sum += source[i + whole_] - source[i - margin];
      values[i * stride] = (sum + fraction_ * (source[i - margin] + source[i + margin])) / width_;
    }
  }

 private:
  double width_;
  int whole_;
  double fraction_;
  std::vector<double> padded_;
};

// `target` must enclose `shape`, for nothing is clipped here. Coverage adds up without passing
// 255: 128 over 128 gives 128 + 63 = 191.
void drawOver(Mask& target, const Mask& shape) {
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      std::uint8_t& below = target.at(x + shape.left - target.left, y + shape.top - target.top);
      below = static_cast<std::uint8_t>(below + shape.at(x, y) * (opaque - below) / opaque);
    }
  }
}

/// Cuts off the empty rows and columns around the shape.
Mask trimmed(const Mask& mask) {
  int left = mask.width, top = mask.height, right = 0, bottom = 0;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.at(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};

  Mask result = Mask::filled(mask.left + left, mask.top + top, right - left, bottom - top, 0);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) result.at(x, y) = mask.at(left + x, top + y);
  }
  return result;
}

void blurAndStrengthen(Mask& mask, BoxBlur& blur, int passes, const TextFilter& filter) {
  std::vector<double> values(mask.coverage.begin(), mask.coverage.end());
  double* first = values.data();
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < mask.height; ++y) blur.apply(first + y * mask.width, mask.width, 1);
    for (int x = 0; x < mask.width; ++x) blur.apply(first + x, mask.height, mask.width);
  }
  const double alpha = std::clamp(filter.alpha, 0.0, 1.0);
  std::ranges::transform(values, mask.coverage.begin(), [&](double value) {
    // Capped before alpha is applied: a value of 100 at strength 4 and alpha 0.5 becomes 255 and
    // then 127, not 200.
    return static_cast<std::uint8_t>(std::clamp<double>(value * filter.strength, 0, opaque) *
                                     alpha);
  });
}

}  // namespace

Mask Mask::filled(int left, int top, int width, int height, std::uint8_t value) {
  return {left, top, width, height,
          std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), value)};
}

Mask unite(const Mask& a, const Mask& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;

  const int left = std::min(a.left, b.left);
  const int top = std::min(a.top, b.top);
  Mask both = Mask::filled(left, top, std::max(a.left + a.width, b.left + b.width) - left,
                           std::max(a.top + a.height, b.top + b.height) - top, 0);
  drawOver(both, a);
  drawOver(both, b);
  return both;
}

Mask applyFilter(const Mask& shape, const TextFilter& filter, double scale) {
  if (shape.empty()) return {};

  BoxBlur blur(filter.blur * scale);
  const int passes = std::clamp(filter.quality, 0, mostPasses);
  // Every pass spreads the shape again: a blur of 4 pixels at quality 2 needs 2 * 2 = 4 pixels on
  // each side, or the glow would be cut off. Quality 0 leaves the shape unblurred.
  const int margin = blur.reach() * passes;
  Mask result = Mask::filled(shape.left - margin, shape.top - margin, shape.width + 2 * margin,
                             shape.height + 2 * margin, 0);
  drawOver(result, shape);
  blurAndStrengthen(result, blur, passes, filter);

  const double radians = filter.angle * std::numbers::pi / 180;
  // Only the rectangle moves, by whole pixels. As y grows downward, an angle of 90 degrees puts
  // the shadow below.
  result.left += static_cast<int>(std::lround(std::cos(radians) * filter.distance * scale));
  result.top += static_cast<int>(std::lround(std::sin(radians) * filter.distance * scale));
  return trimmed(result);
}

}  // namespace pelor
