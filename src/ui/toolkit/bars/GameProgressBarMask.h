#pragma once

#include <string>

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

class GameLabel;
class Image;

/// A bar that uncovers a picture of its owner's choice. It shows once its pictures have loaded.
class GameProgressBarMask : public Sprite {
 public:
  explicit GameProgressBarMask(bool isShowLable = false);
  ~GameProgressBarMask() override;

  /// The logical paths of the background and of the fill, which is centred on it.
  void setSkin(const std::string& background, const std::string& bar);

  /// From 0 to 1.
  double percent() const { return percent_; }
  void setPercent(double fraction);
  const std::string& lable() const { return lable_; }
  void setLable(std::string text);

 protected:
  void onDispose() override;

 private:
  void build(const LatestLoad::Textures& backgroundAndBar);

  bool isShowLable_;
  double percent_ = 0;
  std::string lable_;
  LatestLoad load_;
  Ref<Image> barImg_;
  Ref<GameLabel> msgLable_;
};

}  // namespace pelor
