#pragma once

#include <string>

#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

/// A tinted band with a thin stripe above and below it, and an optional centred title.
class DrawThreeLine : public SpritePane {
 public:
  DrawThreeLine(double width, double height, Rgb color = AssetsPack::LACEBG_COLOR_RED,
                double gap = 2, std::string text = "")
      : SpritePane(width, height), color_(color), gap_(gap), text_(std::move(text)) {}

 protected:
  void onCreate() override;

 private:
  void addStripe(double y, double height);

  Rgb color_;
  double gap_;
  std::string text_;
};

}  // namespace pelor
