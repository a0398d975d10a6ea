#pragma once

#include "engine/base/Callback.h"
#include "engine/display/Sprite.h"

namespace pelor {
class GameLabel;
class MovieClip;
class Quad;
class ResourceDB;
class TriggeredIcon;

/// Where the rewards of a show land: in rows of five at most, or all in one row when they fit.
struct FlyIconGrid {
  static constexpr int perRow = 5;
  static constexpr double cellWidth = 72;
  static constexpr double cellHeight = 90;
  static constexpr double columnGap = 48;
  static constexpr double rowGap = 10;

  int columns = 1;
  int rows = 1;

  /// The grid of `count` rewards.
  static constexpr FlyIconGrid of(int count) {
    const int rowCount = (count + perRow - 1) / perRow;
    return {.columns = rowCount == 1 ? count : perRow, .rows = rowCount};
  }
  constexpr double width() const { return columns * cellWidth + (columns - 1) * columnGap; }
  constexpr double height() const { return rows * cellHeight + (rows - 1) * rowGap; }
  /// The grid's left on a show 800 wide: centred, and then a little to the right.
  constexpr double left() const { return (800 - width()) / 2 + 40; }
  /// Where the reward of `index` lands, the grid's top left standing at `origin`.
  constexpr Point cell(Point origin, int index) const {
    const int across = columns > 1 ? columns : 1;
    return {origin.x + (index % across) * (cellWidth + columnGap),
            origin.y + (index / across) * (cellHeight + rowGap)};
  }
};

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
