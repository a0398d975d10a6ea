#pragma once

#include <vector>

#include "engine/display/Animatable.h"
#include "game/records/GuildDungeonDD.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameButton;
class GameList;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

class GuildDungeonCellBase;

/// The guild's dungeons of the week: when they are next fought and registered for, the guild's
/// inspiration, and one cell for each dungeon of the sheet with what its state allows.
///
/// It asks for the dungeons when it opens, and hears their changes while it is open; its disposal
/// tells the server to stop sending them. The schedule comes from the device's calendar, and the
/// inspiration's count and cooldown from the server, which also decides its cost: the window only
/// refuses taps that the server would refuse, and sends one inspiration at a time.
class GuildCombatLayer : public GameWindows, public Animatable {
 public:
  static constexpr double Width = 760;
  static constexpr double Height = 390;
  static constexpr int MaxInspireTime = 5;

  GuildCombatLayer() : GameWindows(Width, Height) {}
  ~GuildCombatLayer() override;

  /// To the guild window, or away for a player who has no guild any more.
  void close() override;
  /// The inspire button's label, while the cooldown or the maximum has to be shown.
  void advanceTime(double seconds) override;

  const Ref<GameButton>& inspireButton() const { return inspireButton_; }
  const Ref<TitleLabel>& boost() const { return boost_; }
  const Ref<GameList>& list() const { return list_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onInfo(int result, const RecordList<GuildDungeonDD>& info, int inspireTime,
              int inspireCDTime);
  void applyInspiration(int count, int cooldownEnd);
  void startInspireUpdate();
  void inspire();
  void onDungeonInfos(Event& event);
  void onDungeonTeams(Event& event);
  Ref<GuildDungeonCellBase> rowOf(int dungeonId) const;
  void redraw(const Ref<GuildDungeonCellBase>& row);

  std::vector<Ref<GuildDungeonCellBase>> rows_;
  int inspireTime_ = 0;
  int inspireCDTime_ = 0;
  InFlight inspiring_;

  Ref<GameButton> inspireButton_;
  Ref<TitleLabel> boost_;
  Ref<GameList> list_;
};

}  // namespace pelor::ui::guild
