#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class DamageValueRole;
class GameLabel;
class GameNumRiseLab;
class Image;
class RoleIcon;
class Texture;
}  // namespace pelor

namespace pelor::ui::combatend {

/// One hero's row of the damage statistics: icon and name, the damage dealt, the damage a second
/// and the share of the side's total, which count up over a second while the bar grows.
///
/// Filling waits for the bar's picture; an entry set earlier is filled when it has come.
class DamageDetailCell : public Sprite {
 public:
  static constexpr double Width = 460;
  static constexpr double Height = 50;
  static constexpr double BarWidth = 410;
  /// The columns, which the heads over the rows keep too. The damage a second ends where the
  /// share begins but for a space, so that the two, and their heads, read as one bracket.
  static constexpr double TotalX = 190;
  static constexpr double PerSecondX = 250;
  static constexpr double PerSecondRight = 364;
  static constexpr double ShareX = 370;

  /// The fight time counts in whole seconds, and at least one, so a short fight has a rate too.
  DamageDetailCell(double time, int totalvalue);
  ~DamageDetailCell() override;

  /// Fills the row anew, so its counting and its bar start over.
  void setData(Ref<DamageValueRole> entry);
  const Ref<DamageValueRole>& data() const { return entry_; }
  /// The side total for the next fill.
  void setTotalDamages(int total) { total_ = total; }

  double width() const override { return Width; }
  double height() const override { return Height; }

  /// What the row counts up to.
  double perSecond() const;
  double share() const;

 protected:
  void onCreate() override;

 private:
  void onBarLoaded(const Ref<Texture>& texture);
  void fill();

  int seconds_;
  int total_;
  Ref<DamageValueRole> entry_;
  Ref<Texture> barTexture_;
  LatestLoad load_;
  Ref<RoleIcon> icon_;
  Ref<GameLabel> name_;
  Ref<GameNumRiseLab> totalLab_;
  Ref<GameNumRiseLab> perSecondLab_;
  Ref<GameNumRiseLab> shareLab_;
  Ref<Image> track_;
  Ref<Image> bar_;
};

}  // namespace pelor::ui::combatend
