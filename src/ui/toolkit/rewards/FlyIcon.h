#pragma once

#include "engine/base/Callback.h"
#include "engine/display/Sprite.h"

namespace pelor {
class GameLabel;
class MovieClip;
class Quad;
class ResourceDB;
class TriggeredIcon;

/// One drawn reward flying onto its place: it turns over in 0.2 s, its white back fades in 0.1 s,
/// and it lights up by its rarity and names itself. A hero, new or already owned, then opens the
/// hero pop-up. `done` runs once, after the reveal, and for a hero only once the pop-up is closed.
///
/// A hero already owned (a negative amount) shows as the soul stones that it became.
class FlyIcon : public Sprite {
 public:
  static constexpr double iconScale = 0.9;

  FlyIcon(Ref<ResourceDB> reward, Callback<void()> done)
      : reward_(std::move(reward)), done_(std::move(done)) {}

  /// The gamble of the draw: 1 silver, 2 gold, 3 VIP; 0, as at first, for none.
  void setType(int type) { type_ = type; }
  /// Where to land, in the target parent's coordinates.
  void setTargetPoint(Point point) { targetPoint_ = point; }
  Weak<Sprite> targetparent;

  /// Adds the icon to the target parent and flies it there. Does nothing without one.
  void play();

  const Ref<ResourceDB>& reward() const { return reward_; }
  /// Whether it shows its face.
  bool isRevealed() const { return !card_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void landed();
  void revealed();
  void showGlow();
  void onTap();
  void finish();

  Ref<ResourceDB> reward_;
  /// What the icon shows: soul stones for a hero already owned.
  Ref<ResourceDB> shown_;
  Callback<void()> done_;
  int type_ = 0;
  Point targetPoint_;
  Ref<TriggeredIcon> icon_;
  Ref<Quad> card_;
  Ref<MovieClip> glow_;
  bool isDone_ = false;
};

}  // namespace pelor
