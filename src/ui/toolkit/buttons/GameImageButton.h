#pragma once

#include <string>

#include "engine/controls/button/Button.h"
#include "ui/toolkit/buttons/ClickSound.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

/// A button that is only a picture, darkened while pressed and greyed while disabled.
class GameImageButton : public Button, public ClickSound {
 public:
  /// The logical path of the picture. The last one set wins.
  const std::string& url() const { return url_; }
  void setUrl(std::string url);
  /// Shows a named image of an animation pack instead. The close picture of "ui/ui" makes it the
  /// way out of its screen (`WayOut`).
  void packImage(const std::string& partUrl, const std::string& part);
  /// The name of the pack's image, while one is shown in place of a picture.
  const std::string& packPart() const { return packPart_; }

  /// Keeps the button's touches from its ancestors.
  void setStopPropagation(bool stops) { stopPropagation_ = stops; }

  /// Free for the button's owner.
  Value data;

 protected:
  LatestLoad& load() { return load_; }

  void touchHandler(TouchEvent& event) override;
  void setCurrentState(ButtonState state) override;
  void refreshIcon() override;
  void onDispose() override;

 private:
  std::string url_;
  std::string packPart_;
  LatestLoad load_;
  bool stopPropagation_ = false;
};

}  // namespace pelor
