#pragma once

#include <cstdint>

/// Turns a rating into a chance against an opponent of `level`, in percent and not rounded.
/// Level 0 gives infinity, or NaN for a rating of 0.
namespace pelor::Formula {

double citrRatingToRate(std::int32_t rating, std::int32_t level);
double hitRatingToRate(std::int32_t rating, std::int32_t level);
double missRatingToRate(std::int32_t rating, std::int32_t level);
double resistRatingToRate(std::int32_t rating, std::int32_t level);

}  // namespace pelor::Formula
