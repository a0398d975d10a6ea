#pragma once

#include <array>

#include "engine/display/Sprite.h"
#include "game/records/VipRechargeDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameImageButton;
class GameLabel;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::recharge {

/// One tier of a goods of the VIP recharge event: the picture of its place and the VIP level that
/// the tier asks, white once the player's own VIP level has reached it. A tap previews the tier's
/// rewards.
class VipRewardicon : public Sprite {
 public:
  static constexpr double Size = 60;
  static constexpr double LabelWidth = 138;

  explicit VipRewardicon(int index) : index_(index) {}

  /// Hidden when the goods has no tier at this index.
  void updataInfo(const VipRechargeDB& goods);

  int index() const { return index_; }
  const Ref<GameLabel>& label() const { return label_; }

 protected:
  void onCreate() override;

 private:
  void preview();

  int index_;
  Ref<GameImageButton> picture_;
  Ref<GameLabel> label_;
  RecordList<ResourceDB> rewards_;
};

/// A goods of the VIP recharge event: its tiers and one button that buys the goods, claims its
/// reward, or shows that the reward was received. A buy reaches the list as `Triggered` with the
/// goods row, a claim as `GameEvent::Click` with the goods id; the window redraws the cells once
/// the claim has ended.
class VipRewardCell : public CellOf<VipRechargeDB> {
 public:
  static constexpr double Width = 680;
  static constexpr double Height = 105;
  static constexpr int Tiers = 4;

  VipRewardCell();
  ~VipRewardCell() override;

  const Ref<GameButton>& button() const { return button_; }
  const Ref<VipRewardicon>& icon(int index) const { return icons_.at(index); }
  /// The goods' state in the event: -1 before it is bought, then 0 and 1 as the server says.
  int state() const { return state_; }

  /// The cell's taps are its button's and its icons'.
  void TriggeredHander() override {}

 protected:
  void initialize() override;
  void commitData() override;
  void onCreate() override;

 private:
  void onButton();

  std::array<Ref<VipRewardicon>, Tiers> icons_;
  Ref<GameButton> button_;
  int state_ = -1;
};

}  // namespace pelor::ui::recharge
