#pragma once

#include <map>

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class AnimationPack;
class GameLabel;
class MovieClip;
class SpriteButton;
}  // namespace pelor

namespace pelor::ui::dailyquest {

/// Today's liveness on a bar, with the four chests along it that open in order as the points reach
/// them. The points and the chests taken live in the player model; the pane draws them when they
/// change and opens the next chest on a tap, one request at a time.
///
/// Events: `GameEvent::UPDATE` once its own claim has taken the last chest.
class DailyLivenessPane : public Sprite {
 public:
  // The state of a chest.
  static constexpr int HAVEGET = 1;
  static constexpr int CANGET = 2;
  static constexpr int CANNOTGET = 3;

  static constexpr double Width = 730;
  static constexpr double Height = 90;

  DailyLivenessPane();
  ~DailyLivenessPane() override;

  /// The state of each tier by its id, as last drawn; empty until the pictures have loaded.
  const std::map<int, int>& drawnStates() const { return drawn_; }
  /// How long the bar is drawn, of 490; 0 until the pictures have loaded.
  double barLength() const;
  /// Where the bar's fill ends, from the pane's left edge; 0 until the pictures have loaded.
  double barEnd() const;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  struct Chest {
    int state = 0;
    Ref<SpriteButton> button;
    Ref<MovieClip> clip;
    Ref<GameLabel> label;
  };

  void build(const Ref<AnimationPack>& pack);
  void draw();
  void showChest(int tier, int id, int state, int rewardId);
  void onChest(int id, int state, int rewardId);
  void open();

  LatestLoad load_;
  Ref<AnimationPack> pack_;
  Ref<GameLabel> points_;
  Ref<Sprite> bar_;
  std::map<int, Chest> chests_;
  std::map<int, int> drawn_;
  InFlight opening_;
};

}  // namespace pelor::ui::dailyquest
