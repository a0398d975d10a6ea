#pragma once

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class DelayedCall;
class GameLabel;
class GameProgressBarMask;
class Role;
class RoleIcon;
struct HeroExperience;

/// A hero with its experience bar, which can run ahead of the hero's record.
class HeroExpCard : public SpritePane {
 public:
  static constexpr double Width = 250;
  static constexpr double Height = 94;

  explicit HeroExpCard(const Role& hero);
  ~HeroExpCard() override;

  /// A higher level than the one shown is celebrated.
  void showExperience(const HeroExperience& experience);
  /// Shows for a moment how many items the hero has been given.
  void flashCount(int count);
  /// The level that the card shows, foreseen or not.
  int shownLevel() const;

 protected:
  void onCreate() override;

 private:
  /// A copy of the hero, for the icon.
  Ref<Role> shown_;
  Ref<RoleIcon> icon_;
  Ref<GameProgressBarMask> bar_;
  Ref<GameLabel> count_;
  Ref<DelayedCall> countTimer_;
};

}  // namespace pelor
