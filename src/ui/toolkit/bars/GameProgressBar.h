#pragma once

#include <string>

#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

class GameLabel;
class Image;
class Scale9Image;

/// A bar that stretches a skin of the theme, and can carry a light at the end of its fill.
class GameProgressBar : public SpritePane {
 public:
  /// `type` is the number of the theme's "progress_bar" and "progress_light".
  GameProgressBar(int type, double width, double height, bool showBackground = true);
  ~GameProgressBar() override;

  /// From 0 to 1.
  void setPercent(double fraction);
  void setLight(bool isOn);
  void setText(std::string text, Rgb color = AssetsPack::LABEL_LIGHTBROWN);

  const Ref<Scale9Image>& barImage() const { return bar_; }
  /// Empty while the light is off.
  const Ref<Image>& lightImage() const { return light_; }
  double maxBarWidth() const { return width() - 2 * margin_; }

 protected:
  void onCreate() override;

 private:
  void placeLight();

  int type_;
  double margin_;
  Ref<Scale9Image> bar_;
  Ref<Image> light_;
  Ref<GameLabel> text_;
};

}  // namespace pelor
