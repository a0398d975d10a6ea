#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

/// The base of the read-only cards that `WindowManager::toopTip` shows.
///
/// A card builds itself as it is made. So for an id without a sheet row, `make` throws, and nothing
/// has opened.
class InfoCard : public ScaleDisplayObjectAnimatable {
 protected:
  explicit InfoCard(double width) : ScaleDisplayObjectAnimatable(width, 0) {}

  /// The stretching picture that every card lies on.
  static Ref<DisplayObject> makeFrame();
  /// Fixes the card's height, and lays the frame behind all that it holds.
  void addFrame(double height);
};

}  // namespace pelor
