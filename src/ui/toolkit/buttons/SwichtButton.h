#pragma once

#include <string>

#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor {

/// An on/off switch of two pictures. Its selection is its state, announced as `Change`.
class SwichtButton : public GameImageButton {
 public:
  static constexpr bool STATUS_OPEN = true;
  static constexpr bool STATUS_CLOSE = false;

  void setOpenUrl(std::string url) { change(openUrl_, std::move(url), Invalid::Data); }
  void setCloseUrl(std::string url) { change(closeUrl_, std::move(url), Invalid::Data); }

 protected:
  /// Flips the switch. A subclass may leave that to its owner.
  virtual void triggeredHandler() { setSelected(!isSelected()); }

  void onCreate() override;
  void draw() override;

 private:
  void showPictures(const LatestLoad::Textures& offAndOn);

  std::string openUrl_ = "images/open";
  std::string closeUrl_ = "images/close";
};

}  // namespace pelor
