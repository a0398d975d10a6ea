#pragma once

#include <array>
#include <vector>

#include "game/records/GiftInfoDB.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameImageButton;
class GameLabel;
class GiftItemDB;
class ImageNumbers;
class ResIconLabel;
class Sprite;
class TriggeredIcon;
class WeekMonthGiftStateDB;
}  // namespace pelor

namespace pelor::ui::recharge {

/// The week's or the month's recharge gifts: one tier of the offer's ladder at a time, with arrows
/// through it. Each tier holds a free gift, claimed once the gold bought in the offer's period has
/// reached the tier, and a gift sold for gold. Below a threshold the gift's button leads to the
/// recharge. The window's argument is the kind: 0 the week, 1 the month.
///
/// The ladder is copied when the window opens, and the labels are drawn only when the shown tier
/// changes or a claim ends; every tap reads the player's sum and gold as they are then.
class WeekMonthGiftLayer : public GameWindows {
 public:
  static constexpr double LayoutHeight = 450;
  enum Gift { Free, Sold };

  /// The free gift is the one that costs nothing, the sold one the one that costs gold; null for
  /// a tier without it.
  static Ref<GiftItemDB> giftOf(const GiftInfoDB& tier, Gift gift);
  /// The sum that opens the gift: the tier's, but the week's sold gift has its own.
  static int thresholdOf(int kind, const GiftInfoDB& tier, Gift gift);

  WeekMonthGiftLayer();
  ~WeekMonthGiftLayer() override;

  int kind() const { return kind_; }
  /// -1 while no tier is shown.
  int shownIndex() const { return shown_; }
  const Ref<GameLabel>& progress() const { return progress_; }
  const Ref<GameButton>& button(Gift gift) const { return halves_.at(gift).button; }
  const std::vector<Ref<TriggeredIcon>>& icons(Gift gift) const { return halves_.at(gift).icons; }
  const Ref<ImageNumbers>& threshold(Gift gift) const { return halves_.at(gift).threshold; }
  const Ref<ResIconLabel>& price() const { return price_; }
  const Ref<GameImageButton>& leftArrow() const { return left_; }
  const Ref<GameImageButton>& rightArrow() const { return right_; }
  const Ref<GameImageButton>& rechargeButton() const { return recharge_; }

  /// Shows the tier at that index of the ladder.
  void showTier(int index);

 protected:
  /// On a screen taller than the layout, the close button comes down to the layout's corner.
  int off() const override;
  void initialize() override;
  void onDispose() override;

 private:
  /// What one gift of the shown tier is drawn with.
  struct Half {
    Ref<Sprite> box;
    Ref<ImageNumbers> threshold;
    Ref<Sprite> iconRow;
    std::vector<Ref<TriggeredIcon>> icons;
    Ref<GameButton> button;
  };

  void addBand();
  void addFreeHalf();
  void addSoldHalf();
  void addArrows();
  int firstTierToShow() const;
  int rechargeSum() const;
  bool isTaken(int threshold, int cost) const;
  void showHalf(Gift gift);
  void showIcons(Half& half, const Ref<GiftItemDB>& gift);
  void onButton(Gift gift);
  void claim(Gift gift);
  void onClaimed(int tierIndex, Gift gift, const Ref<GiftItemDB>& item, int threshold, int result,
                 const Ref<WeekMonthGiftStateDB>& state);

  int kind_ = 0;
  RecordList<GiftInfoDB> tiers_;
  int shown_ = -1;
  Ref<Sprite> layout_;
  Ref<GameLabel> progress_;
  Ref<GameImageButton> recharge_;
  std::array<Half, 2> halves_;
  Ref<ResIconLabel> price_;
  Ref<GameImageButton> left_;
  Ref<GameImageButton> right_;
  InFlight claiming_;
};

}  // namespace pelor::ui::recharge
