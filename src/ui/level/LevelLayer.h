#pragma once

#include "ui/toolkit/buttons/PageArrows.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameLabel;
class GameList;
class LevelWindowData;
class SwichtButton;
}  // namespace pelor

namespace pelor::ui::level {

/// The campaign map: one page for each chapter, in a mode of normal levels and, once the player has
/// unlocked them, a mode of elite levels. A tap on a playable flag opens the level's pop-up.
///
/// Its argument, a `LevelWindowData`, names a level to show and the window that closing the map
/// opens; it travels with the player through fights and back. Anything else counts as none. The
/// map asks the progress manager at the moment a page is built, and listens to no event.
class LevelLayer : public GameWindows {
 public:
  static constexpr int NormalMode = 1;
  static constexpr int EliteMode = 2;

  /// The level that pages point the arrow at, or 0. Set by an opening that asks for it, and
  /// cleared when that window goes.
  static inline int playAnimationID = 0;

  LevelLayer();

  void setData(Value data) override;
  void close() override;

  int mode() const { return mode_; }
  /// The list of a mode, empty until that mode is first shown.
  Ref<GameList> listOf(int mode) const;
  /// Absent while the elite levels are locked.
  const Ref<SwichtButton>& modeSwitch() const { return switch_; }
  const Ref<DisplayObject>& leftArrow() const { return arrows_.left; }
  const Ref<DisplayObject>& rightArrow() const { return arrows_.right; }
  const Ref<GameLabel>& pageLabel() const { return pageLabel_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  struct Mode {
    Ref<Sprite> container;
    Ref<GameList> list;
  };

  Mode& modeData(int mode) { return mode == EliteMode ? elite_ : normal_; }
  const Mode& modeData(int mode) const { return mode == EliteMode ? elite_ : normal_; }
  /// Builds a mode's list if it has none, on the given page or its last one.
  void ensureList(int mode, int page = -1);
  void setMode(int mode);
  void onSwitch();
  void fadeTo(int mode);
  void onScrollComplete();
  void refreshPaging();
  void turnPage(int step);
  void addArrows();
  int pageCount() const;
  int pageIndex() const;
  bool isPassAll(int mode) const;

  Ref<LevelWindowData> windowData_;
  Mode normal_;
  Mode elite_;
  int mode_ = NormalMode;
  int maxDungonID_ = 0;
  Ref<SwichtButton> switch_;
  Ref<GameLabel> pageLabel_;
  PageArrows arrows_;
};

}  // namespace pelor::ui::level
