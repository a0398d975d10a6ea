#pragma once

#include "engine/display/Sprite.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class AnimationPack;
class GuildSettlementPane;
class MovieClip;
}  // namespace pelor

namespace pelor::ui::combatend {

/// The end of a guild dungeon relay: the guild's closing clip, then the dungeon's settlement.
/// Full-screen, as its owner centres it.
///
/// Events: `Close` once the player has closed the settlement. Disposing it while the clip is still
/// loading cancels the load.
class GuildCombatPane : public Sprite {
 public:
  explicit GuildCombatPane(int guildGuildDungeonId) : dungeonId_(guildGuildDungeonId) {}
  ~GuildCombatPane() override;

  double width() const override;
  double height() const override;

  const Ref<GuildSettlementPane>& settlement() const { return settlement_; }
  /// The closing gate, once its pack has come.
  const Ref<MovieClip>& gate() const { return clip_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onPackLoaded(const Ref<AnimationPack>& pack);
  void showSettlement();
  void onSettlementClosed();

  int dungeonId_;
  LatestLoad load_;
  Ref<MovieClip> clip_;
  Ref<GuildSettlementPane> settlement_;
};

}  // namespace pelor::ui::combatend
