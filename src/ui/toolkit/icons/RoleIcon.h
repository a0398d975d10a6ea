#pragma once

#include "ui/toolkit/icons/IconBase.h"

namespace pelor {

/// A hero's icon, with its level, its stars and the mark of awakening. The level badge takes the
/// count's place, so a record must not have both.
class RoleIcon : public IconBase {
 public:
  RoleIcon() : IconBase(ROLE_BACKGROUND) {}

  bool showStar() const { return showStar_; }
  void setShowStar(bool shown) { change(showStar_, shown, INVALIDATION_FLAG_MARKS); }
  bool showLevel() const { return showLevel_; }
  void setShowLevel(bool shown) { change(showLevel_, shown, INVALIDATION_FLAG_MARKS); }
  bool isShowAwaken() const { return isShowAwaken_; }
  void setShowAwaken(bool shown) { change(isShowAwaken_, shown, INVALIDATION_FLAG_MARKS); }

 protected:
  void readData(const Ref<IiconBaseData>& data) override;
  int selectionSlot() const override { return RoleSelectionSlot; }
  void draw() override;

 private:
  static constexpr InvalidationFlag INVALIDATION_FLAG_MARKS = "marks";

  enum RoleSlot { LevelSlot = CountSlot, StarSlot, RoleSelectionSlot, AwakenSlot };

  void refeachStarIcon();
  void refeachRoleLevel();
  void refeashAwaken();

  int starLevel_ = 0;
  int roleLevel_ = 0;
  bool isAwakened_ = false;
  bool showStar_ = true;
  bool showLevel_ = true;
  bool isShowAwaken_ = true;
  Ref<Sprite> starRow_;
  Ref<Sprite> levelBadge_;
  Ref<Image> awakenMark_;
};

}  // namespace pelor
