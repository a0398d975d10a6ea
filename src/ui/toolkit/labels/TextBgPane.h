#pragma once

#include <string>

#include "engine/controls/layout/Layout.h"
#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

class GameLabel;

/// The counter plate of the battle scene: a text on the left and an icon on the right.
class TextBgPane : public Sprite {
 public:
  TextBgPane(std::string text, Size size, std::string iconPath);

  const Ref<GameLabel>& lab() const { return lab_; }

  /// Free for the pane's owner.
  Value Arg;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void showPictures(const LatestLoad::Textures& plateAndIcon);

  Ref<GameLabel> lab_;
  Size size_;
  std::string iconPath_;
  LatestLoad load_;
};

}  // namespace pelor
