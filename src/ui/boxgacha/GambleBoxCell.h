#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/buttons/SpriteButton.h"

namespace pelor {
class AnimationPack;
class DelayedCall;
class IiconBaseData;
class MovieClip;
class ResourceDB;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::boxgacha {

/// One box of the board, at a fixed position. Face down while the player's flips hold no pair for
/// it, face up with its prize while one does. A tap anywhere on it, its prize included, goes to the
/// handler with the position; a tap on the prize also opens its tooltip.
///
/// A prize index that names no prize, or a prize without a reward, shows the open box alone.
class GambleBoxCell : public SpriteButton {
 public:
  static constexpr double Size = 92;

  GambleBoxCell(int position, Ref<AnimationPack> pack, Callback<void(int)> tapped)
      : position_(position), pack_(std::move(pack)), tapped_(std::move(tapped)) {}

  int position() const { return position_; }
  /// The prize index shown face up, or -1 while the box shows none.
  int shownPrize() const { return shownPrize_; }
  bool isFlipping() const { return flip_ != nullptr; }
  const Ref<TriggeredIcon>& icon() const { return icon_; }
  /// The quality clip on the prize, or null.
  const Ref<MovieClip>& effect() const { return effect_; }

  /// Redraws from the player's flips, unless the flip plays.
  void update();
  /// Plays the flip to that prize, and shows it beneath the flip halfway: the prize of the
  /// player's flips for the box, or this one if the board has since been turned face down.
  void playEffect(int prize);
  /// Shows that prize face up; a negative one changes nothing.
  void delayUpdate(int prize = -1);

  double width() const override { return Size; }
  double height() const override { return Size; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void clear();
  void showFace(int prize);
  void onHalfway();
  void onFlipEnded();

  int position_;
  Ref<AnimationPack> pack_;
  Callback<void(int)> tapped_;
  Ref<MovieClip> flip_;
  Ref<DelayedCall> halfway_;
  Ref<TriggeredIcon> icon_;
  Ref<MovieClip> effect_;
  int shownPrize_ = -1;
  int flippedTo_ = -1;
};

/// The reward that a prize of the board shows: the first of its bundle, or null for an index
/// that names no prize, or a prize with an empty bundle.
Ref<ResourceDB> prizeReward(int prize);
/// The tooltip of a reward on the board or in the preview: a life stone's own, or the generic.
void showPrizeTooltip(const Ref<IiconBaseData>& shown);

}  // namespace pelor::ui::boxgacha
