#pragma once

#include "engine/render/Geometry.h"
#include "game/data/Row.h"
#include "game/data/sheets/SheetSignInData.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DisplayObject;
class IconBase;
class Image;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::signin {

/// A day of the monthly sign-in grid. Its reward is the sheet's, or the featured hero (and its soul
/// stone) that the list's argument names. Days claimed are veiled; the one to claim today lies on
/// the bright plate. A tap on it asks its list to claim it (`ClaimDay`, with the day's index);
/// a tap on any other day shows what it gives.
class LoginRewardCell : public CellOf<Row<SheetSignInData>> {
 public:
  static constexpr double Width = 112;
  static constexpr double Height = 113;
  static constexpr EventType ClaimDay = "claimSignInDay";

  /// The day's reward as the grid shows it; null for one that the sheets lack.
  static Ref<ResourceDB> rewardOf(const SheetSignInData& day, int featuredSoulStone);
  /// Whether this cell's day is the one that can be claimed now.
  static bool isClaimable(int index);

  bool isVeiled() const;
  /// Where the veil and the day's plate lie in the cell.
  Rect veilBounds() const;
  Rect plateBounds() const;
  /// Where the day's mark over the plate's edge lies, empty without one.
  Rect markBounds() const;
  bool hasVipBadge() const { return static_cast<bool>(badge_); }
  bool isBright() const { return isBright_; }

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<ResourceDB> reward_;
  Ref<Image> background_;
  Ref<IconBase> icon_;
  Ref<DisplayObject> badge_;
  Ref<Image> veil_;
  bool isBright_ = false;
};

}  // namespace pelor::ui::signin
