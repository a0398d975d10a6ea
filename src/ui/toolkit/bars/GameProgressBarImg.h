#pragma once

#include <string>

#include "engine/controls/Control.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

class GameLabel;
class Image;

/// The standard experience bar, with "current/maximum" or a text of its owner's on it.
class GameProgressBarImg : public Control {
 public:
  explicit GameProgressBarImg(bool isShowText = true, double width = 175);
  ~GameProgressBarImg() override;

  /// A value below 0 counts as 0, and a maximum below 1 as 1.
  void setValue(int current, int max);
  /// On a bar that shows its values, this lasts until they next change.
  void setText(std::string text, Rgb color = kWhite);

 protected:
  void initialize() override;
  void draw() override;
  void onDispose() override;

 private:
  void build(const Ref<AnimationPack>& pack);
  double fullWidth() const;

  bool isShowText_;
  double barWidth_;
  double fraction_ = 0;
  std::string text_;
  Rgb textColor_ = kWhite;
  LatestLoad load_;
  Ref<Image> expImg_;
  Ref<GameLabel> label_;
};

}  // namespace pelor
