#pragma once

namespace pelor {

class Image;

/// Between 0 and 1; NaN, as from 0 of 0, is 0.
inline double limitedFraction(double fraction) {
  return fraction > 0 ? (fraction < 1 ? fraction : 1) : 0;
}

/// Shows the left `fraction` of an image that is `fullWidth` wide when whole, without squeezing it.
void cutPicture(Image& image, double fullWidth, double fraction);

/// Shows the lower `fraction` of an image that is `fullHeight` tall when whole, without squeezing
/// it: its bottom edge stays, so the picture fills upward.
void cutPictureUpward(Image& image, double fullHeight, double fraction);

}  // namespace pelor
