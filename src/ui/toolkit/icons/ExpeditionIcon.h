#pragma once

#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor {

class GameProgressBarMask;
class RoleDyncDB;

/// A hero's icon with the health and energy that it carries from fight to fight, or a mark if it
/// has fallen. An enemy's shows no energy.
class ExpeditionIcon : public Sprite {
 public:
  explicit ExpeditionIcon(bool isEnemy = false);
  ~ExpeditionIcon() override;

  void setRoleIcon(Ref<IiconBaseData> hero) { icon_->setData(std::move(hero)); }
  /// Shows at the next `setRoleDync`.
  bool roleSelect() const { return roleSelect_; }
  void setRoleSelect(bool selected) { roleSelect_ = selected; }
  void setRoleDync(const Ref<RoleDyncDB>& state);
  /// Throws before the first `setRoleDync`.
  bool isDead() const;

  double width() const override { return icon_->width(); }
  double height() const override { return icon_->height(); }

 protected:
  void onCreate() override;

 private:
  void showDead();
  void showAlive();
  Ref<GameProgressBarMask> addBar(double y, const char* fill);

  bool isEnemy_;
  bool roleSelect_ = false;
  Ref<RoleDyncDB> state_;
  Ref<RoleIcon> icon_;
  Ref<GameProgressBarMask> healthBar_;
  Ref<GameProgressBarMask> manaBar_;
  Ref<Image> deadMark_;
};

}  // namespace pelor
