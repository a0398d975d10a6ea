#pragma once

#include <string>

#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor::ui::expedition {

/// The map of a run, 2397 by 605 from the start: three pictures side by side beneath everything
/// that the window puts on it, once all three have arrived. The seams overlap by a pixel, so the
/// second and third lose their first column. It takes no touches itself.
class ExpedititonBg : public SpritePane {
 public:
  static constexpr double Width = 2397;
  static constexpr double Height = 605;

  /// The pictures are `prefix` followed by 1, 2 and 3.
  explicit ExpedititonBg(std::string prefix = "expedition/bg/");
  ~ExpedititonBg() override;

  /// Whether the pictures are in place.
  bool isDrawn() const { return isDrawn_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void place(const LatestLoad::Textures& textures);

  std::string prefix_;
  LatestLoad load_;
  bool isDrawn_ = false;
};

/// The time rift's map.
class TimeRiftBg : public ExpedititonBg {
 public:
  TimeRiftBg() : ExpedititonBg("timerift/bg/") {}
};

}  // namespace pelor::ui::expedition
