#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor::ui::guild {

/// Tells the player's own guild contribution, in tenths, and what it is for.
class GuildContributePane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 370;

  GuildContributePane() : ScaleDisplayObjectAnimatable(Width, 0) {}

  /// The contribution as the tip shows it: tenths, cut toward zero.
  static int shown(int contribution) { return contribution / 10; }

 protected:
  void addToStageHandler() override;

 private:
  bool built_ = false;
};

}  // namespace pelor::ui::guild
