#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {

class Event;
class GameLabel;
class GuildCombatDB;
class Image;
class Role;
class TitleLabel;
class UnitData;

/// The guild dungeon's overlay: the relay queue's first player, the boss being fought with its
/// hit points, what is left of the queue and of the dungeon, the player's place in the queue, the
/// spoils, and the way out of the relay. The queue is read once, as it stands for the fight being
/// played. It listens to the scene director, and to the boss once it has entered, until disposed.
class GuildCombatUI : public Sprite {
 public:
  static constexpr double kBarWidth = 116;

  explicit GuildCombatUI(int guildCombatId) : guildCombatId_(guildCombatId) {}

  const RecordList<Role>& remainingBosses() const { return bosses_; }
  /// The 1-based place of the signed-in player in the queue; 0 when absent.
  int myPosition() const { return myPosition_; }
  const Ref<TitleLabel>& spoils() const { return spoils_; }
  const Ref<GameLabel>& percent() const { return percent_; }
  const Ref<Image>& hpBar() const { return hpBar_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void buildTop(const RecordList<GuildCombatDB>& queue);
  void onEnterScene(Event& event);
  void onDropItemBox(Event& event);
  void updateHp();

  int guildCombatId_;
  RecordList<Role> bosses_;
  int myPosition_ = 0;
  Ref<TitleLabel> spoils_;
  Ref<GameLabel> percent_;
  Ref<Image> hpBar_;
  Ref<UnitData> tracked_;
};

}  // namespace pelor
