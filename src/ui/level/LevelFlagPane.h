#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
struct SheetLevelConfigData;
}

namespace pelor::ui::level {

/// The flag of one level on a chapter page, drawn around its point. On an elite page a normal level
/// that carries an elite level stands for that one; the other normal levels there are only markers
/// of the path.
///
/// An ordinary level can be entered only while it is the next to play; a boss level, which carries
/// an elite level, stays open to taps once it is open.
class LevelFlagPane : public SpriteButton {
 public:
  static constexpr double TouchWidth = 38;
  static constexpr double TouchHeight = 60;

  /// `kind` is 1 for a normal page and 2 for an elite one.
  explicit LevelFlagPane(int kind) : kind_(kind) {}

  /// `final`: the level is the last normal level of its chapter.
  void init(int levelId, Row<SheetLevelConfigData> config, bool final);

  /// The level that a tap opens.
  int level() const { return level_; }
  /// Whether a tap opens anything.
  bool canCombat() const { return canCombat_; }
  bool isPassed() const { return passed_; }
  /// The name of the clip that shows the flag.
  const std::string& look() const { return look_; }

  /// The flag's box of 38 by 60 is centred on its point, where it stands on the map.
  Rect localBounds() const override {
    return {-TouchWidth / 2, -TouchHeight / 2, TouchWidth, TouchHeight};
  }

 private:
  void addBossIcon(bool opened, bool final);
  void addStars();

  int kind_;
  int level_ = 0;
  bool canCombat_ = false;
  bool passed_ = false;
  std::string look_;
};

}  // namespace pelor::ui::level
