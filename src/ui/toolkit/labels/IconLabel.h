#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextFormat.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

class GameLabel;
class Image;

/// A small icon followed by an outlined text.
class IconLabel : public Sprite {
 public:
  explicit IconLabel(std::string path, std::string text = "", int gap = 2, Rgb color = kWhite);

  /// An empty path loads nothing.
  void setPath(std::string path);
  void setLabel(std::string text);
  const Ref<GameLabel>& label() const { return label_; }
  void setColor(Rgb color);
  void setFontSize(int size);
  void setIconScale(double scale);
  void setGap(int gap);
  /// Centres icon and text together within this width, and scales nothing.
  void setWidth(double width) override;
  /// Fixes the width of the text alone.
  void labWidth(double width, TextAlign align = TextAlign::Left);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void loadIcon();
  void showIcon(const Ref<Texture>& texture);
  void layOut();

  std::string path_;
  LatestLoad load_;
  Ref<GameLabel> label_;
  Ref<Image> icon_;
  int gap_;
  double layoutWidth_ = 0;
  double iconScale_ = 0.54;
};

}  // namespace pelor
