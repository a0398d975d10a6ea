#pragma once

#include "engine/render/Geometry.h"
#include "game/records/IntInt.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DisplayObject;
class IconBase;
class Image;
class MovieClip;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::signin {

/// A day of the recharge sign-in grid: the event's item for that day, with a mark over the items
/// of the recharge range. The day that is due lies on the bright plate, and glows while it can be
/// claimed; a tap then asks the list to claim it (`ClaimDay`, with the day's index), and on any
/// other day shows what it gives, after which the list dispatches `Event::Complete` so that the
/// counter is drawn again at once.
class PayLoginRewardPaneCell : public CellOf<IntInt> {
 public:
  static constexpr double Width = 112;
  static constexpr double Height = 113;
  static constexpr EventType ClaimDay = "claimRechargeSignInDay";

  /// The item ids that carry the top mark.
  static constexpr int markedFrom = 20000;
  static constexpr int markedTo = 20100;

  static bool isClaimable(int day);

  bool isVeiled() const;
  /// Where the veil and the day's plate lie in the cell.
  Rect veilBounds() const;
  Rect plateBounds() const;
  /// Where the day's mark over the plate's edge lies, empty without one.
  Rect markBounds() const;
  bool isBright() const { return isBright_; }
  bool isGlowing() const { return static_cast<bool>(glow_); }
  bool hasTopMark() const { return static_cast<bool>(topMark_); }

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showGlow(bool shown);

  Ref<ResourceDB> reward_;
  Ref<Image> background_;
  Ref<IconBase> icon_;
  Ref<Image> topMark_;
  Ref<MovieClip> glow_;
  Ref<Image> veil_;
  bool isBright_ = false;
};

}  // namespace pelor::ui::signin
