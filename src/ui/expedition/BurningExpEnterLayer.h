#pragma once

#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameImageButton;
}  // namespace pelor

namespace pelor::ui::expedition {

/// The caravan master's choice between the burning expedition and the time rift. Each picture
/// opens its mode, whatever the state of either.
class BurningExpEnterLayer : public GameWindows {
 public:
  static constexpr int TimeRiftGuideAction = 133;

  BurningExpEnterLayer();
  ~BurningExpEnterLayer() override;

  const Ref<GameImageButton>& expeditionButton() const { return expedition_; }
  const Ref<GameImageButton>& timeRiftButton() const { return timeRift_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  Ref<GameImageButton> expedition_;
  Ref<GameImageButton> timeRift_;
};

}  // namespace pelor::ui::expedition
