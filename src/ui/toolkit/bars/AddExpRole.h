#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {

class GameLabel;
class Image;
class Role;
class RoleIcon;

/// A hero on a victory screen, as it was before the fight, over a bar that fills with the
/// experience gained. However many levels it has risen, the bar starts over once.
class AddExpRole : public Sprite {
 public:
  /// `roleId` is one of the player's heroes, or `make` throws.
  explicit AddExpRole(int roleId, int levelBefore = 1, int expBefore = 0);
  ~AddExpRole() override;

  /// Does nothing at a level that has no row, or that needs no experience.
  void startAnimation();

 protected:
  void onCreate() override;

 private:
  int gainedExp() const;
  void showBar(const Ref<Texture>& fill);
  void startNewLevel();
  void fillTo(int exp, Callback<void()> done);
  void setFilled(double length);

  int roleId_;
  int levelBefore_;
  int expBefore_;
  Ref<Role> role_;
  /// What is shown: a stand-in for the hero, which catches up with it.
  Ref<Role> frontRole_;
  double filled_ = 0;
  LatestLoad load_;
  Ref<RoleIcon> roleIcon_;
  Ref<Image> barImg_;
  Ref<GameLabel> expLab_;
};

}  // namespace pelor
