#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {

class Event;
class Image;
class Role;
class UnitData;

/// The boss challenges' overlay: the portrait, frame and name of the boss of the level's first
/// wave, and its hit-point bar once it has entered. It listens to the scene director from its
/// construction, and to the boss's view model once it has entered, until disposed.
class BossChallengeUI : public Sprite {
 public:
  /// The width of the bar at full hit points.
  static constexpr double kBarWidth = 182;

  explicit BossChallengeUI(int LevelId) : levelId_(LevelId) {}

  /// The boss of a level's first wave: its first boss, else its last monster. None without a
  /// level manager or monsters.
  static Ref<Role> firstWaveBoss(int levelId);
  /// The bar's share of its full width at that many hit points; none at a maximum of 0 or less.
  static double hpShare(int hp, int maxHp);
  /// Adds a boss's portrait, frame and name to `top`, the frame's left edge at `x`, and returns its
  /// hit-point bar, added too. Without a boss the frame and bar stand empty.
  static Ref<Image> addBossPlate(Sprite& top, const Ref<Role>& boss, double x,
                                 const std::string& frame, const std::string& bar, double barWidth);

  const Ref<Role>& boss() const { return boss_; }
  const Ref<Image>& hpBar() const { return hpBar_; }
  const Ref<UnitData>& tracked() const { return tracked_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onEnterScene(Event& event);
  void updateHp();

  int levelId_;
  Ref<Role> boss_;
  Ref<Image> hpBar_;
  Ref<UnitData> tracked_;
};

}  // namespace pelor
