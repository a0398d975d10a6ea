#pragma once

#include <string>

#include "engine/controls/button/Button.h"
#include "ui/toolkit/buttons/ClickSound.h"

namespace pelor {

/// A button of two pictures of one size: one for when it is up, and one for when it is pressed.
class GameScaleImageButton : public Button, public ClickSound {
 public:
  GameScaleImageButton(double width, double height, std::string up, std::string down)
      : pictureSize_{width, height}, up_(std::move(up)), down_(std::move(down)) {}

  /// Free for the button's owner.
  Value arg;

 protected:
  void onCreate() override;
  void setCurrentState(ButtonState state) override;
  void onDispose() override;

 private:
  Ref<DisplayObject> picture(const std::string& path) const;

  Size pictureSize_;
  std::string up_;
  std::string down_;
};

}  // namespace pelor
