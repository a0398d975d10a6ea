#pragma once

#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class GameLabel;
class MovieClip;
class Role;
}  // namespace pelor

namespace pelor::ui::life {

/// The level of the suit that a hero's six stones make: 0 for none. Qualities above 5 count as 5,
/// levels above 10 as 10.
int suitLevel(const Role& hero);

/// The suit's clip of the shown hero, "mc" and the suit level; the level-0 clip stands still.
class LifeSuit : public SpriteButton {
 public:
  static constexpr double Side = 90;

  void setRole(Ref<Role> role);
  int level() const { return level_; }

  double width() const override { return Side; }
  double height() const override { return Side; }

 protected:
  void onDispose() override;

 private:
  Ref<Role> role_;
  int level_ = -1;
  Ref<MovieClip> clip_;
};

/// A suit level's row: the title, the qualities and levels it needs and its bonus, green when the
/// hero has reached it and red otherwise. Hidden when the sheet has no such level.
class ContentCell : public Sprite {
 public:
  static constexpr double Width = 310;

  void setContent(const std::string& title, int level, bool ispass);

 protected:
  void onCreate() override;

 private:
  Ref<GameLabel> title_;
  Ref<GameLabel> name_;
  Ref<GameLabel> prop_;
};

/// The hero's suit: the level reached and the next.
class LifeSuitToopTip : public ScaleDisplayObjectAnimatable {
 public:
  explicit LifeSuitToopTip(Ref<Role> role);
  ~LifeSuitToopTip() override;

  const Ref<ContentCell>& current() const { return current_; }
  const Ref<ContentCell>& next() const { return next_; }

 protected:
  void addToStageHandler() override;

 private:
  Ref<Role> role_;
  Ref<ContentCell> current_;
  Ref<ContentCell> next_;
};

}  // namespace pelor::ui::life
