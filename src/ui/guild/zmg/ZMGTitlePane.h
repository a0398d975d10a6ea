#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class GameTimeCtlSelf;
}

namespace pelor::ui::guild {

/// The race's title bar, 260 by 40: the time left in the phase, named by the phase.
class ZMGTitlePane : public Sprite {
 public:
  static constexpr double Width = 260;
  static constexpr double Height = 40;

  ~ZMGTitlePane() override;

  double width() const override { return Width; }
  double height() const override { return Height; }

  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void refresh();

  Ref<GameTimeCtlSelf> countdown_;
};

}  // namespace pelor::ui::guild
