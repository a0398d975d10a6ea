#include "game/rules/Formula.h"

#include <cmath>

namespace pelor::Formula {
namespace {

// The rating that is worth one percent at level 1, and how it grows with the level.
constexpr double critRatingPerPercent = 4.8;
constexpr double otherRatingPerPercent = 6.4;
constexpr double levelExponent = 0.7;

double toPercent(std::int32_t rating, std::int32_t level, double ratingPerPercent) {
  return rating / (ratingPerPercent * std::pow(level, levelExponent));
}

}  // namespace

double citrRatingToRate(std::int32_t rating, std::int32_t level) {
  return toPercent(rating, level, critRatingPerPercent);
}

double hitRatingToRate(std::int32_t rating, std::int32_t level) {
  return toPercent(rating, level, otherRatingPerPercent);
}

double missRatingToRate(std::int32_t rating, std::int32_t level) {
  return toPercent(rating, level, otherRatingPerPercent);
}

double resistRatingToRate(std::int32_t rating, std::int32_t level) {
  return toPercent(rating, level, otherRatingPerPercent);
}

}  // namespace pelor::Formula
