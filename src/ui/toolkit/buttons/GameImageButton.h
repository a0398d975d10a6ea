#pragma once

#include <string>

#include "engine/controls/button/Button.h"
#include "ui/toolkit/buttons/ClickSound.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

/// A button that is only a picture, darkened while pressed and greyed while disabled. One that
/// `WayOut` marks as a close holds its spot against a tap too many as it triggers (`CloseHold`).
class GameImageButton : public Button, public ClickSound {
 public:
  /// The logical path of the picture. The last one set wins.
  const std::string& url() const { return url_; }
  void setUrl(std::string url);
  /// Shows a named image of an animation pack instead. The close picture of "ui/ui" makes it the
  /// way out of its screen (`WayOut`), and keeps it out of sight while a modal pop-up stands over
  /// it: dimmed beside that pop-up's own close, it would read as a second close of the pop-up,
  /// which is the way out meanwhile. It comes back as the last such pop-up goes.
  void packImage(const std::string& partUrl, const std::string& part);
  /// The name of the pack's image, while one is shown in place of a picture.
  const std::string& packPart() const { return packPart_; }

  /// What the owner wants; a close stays out of sight all the same while a pop-up covers it.
  void setVisible(bool visible) override;
  /// What the owner last asked of `setVisible`, a pop-up over it or not.
  bool isWantedVisible() const { return isWanted_; }
  /// Whether it shows the close picture, and so keeps out of sight under a modal pop-up by itself.
  bool isClosePicture() const { return isClose_; }

  /// Keeps the button's touches from its ancestors.
  void setStopPropagation(bool stops) { stopPropagation_ = stops; }

  /// Free for the button's owner.
  Value data;

 protected:
  LatestLoad& load() { return load_; }

  void touchHandler(TouchEvent& event) override;
  void onCreate() override;
  void setCurrentState(ButtonState state) override;
  void refreshIcon() override;
  void onAddedToStage() override;
  void onRemovedFromStage() override;
  void onDispose() override;

 private:
  /// Follows the pop-up stack while the button is a close on the stage, and only then.
  void followPopUps(bool follows);
  void showAsWanted();
  /// Bound before anyone else hears of the trigger: a close holds its spot before it closes.
  void holdIfClose();

  std::string url_;
  std::string packPart_;
  LatestLoad load_;
  bool stopPropagation_ = false;
  bool isClose_ = false;
  bool isWanted_ = true;
  bool isCovered_ = false;
};

}  // namespace pelor
