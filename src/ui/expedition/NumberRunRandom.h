#pragma once

#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
class EffectNumberImage;
}  // namespace pelor

namespace pelor::ui::expedition {

/// The silver of the rift's fifth box, rolling in on a six-digit odometer, units first. It can be
/// closed once the odometer stands, and while its digits have not loaded. An amount of more digits
/// gets a column for each.
class NumberRunRandom : public SpritePane, public IToopTipIsMove {
 public:
  static constexpr double Width = 490;
  static constexpr double Height = 165;
  static constexpr int Columns = 6;

  explicit NumberRunRandom(int num);
  ~NumberRunRandom() override;

  bool isCanRemove() const override;
  const Ref<EffectNumberImage>& odometer() const { return odometer_; }

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  int num_;
  Ref<EffectNumberImage> odometer_;
};

}  // namespace pelor::ui::expedition
