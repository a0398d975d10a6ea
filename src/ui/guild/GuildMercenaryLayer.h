#pragma once

#include <set>

#include "game/records/GuildMercenaryDB.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameButton;
class GameList;
class Role;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

/// The guild's mercenary camp: the player's stationed heroes and, while fewer than the VIP level
/// allows, one empty slot to station another; or, after the toggle, the heroes that every member
/// has stationed, asked for once a window. Every stationed hero is listed, also past a slot count
/// that has fallen since, so that each can still be recalled. Closing leads back to the guild, or
/// to the guild list for a player whom the guild has let go meanwhile.
class GuildMercenaryLayer : public GameWindows {
 public:
  /// The frame's inside, so that the rows centred in the window stand in the frame's middle.
  static constexpr double Width = 790;
  static constexpr double Height = 367;

  GuildMercenaryLayer();
  ~GuildMercenaryLayer() override;

  /// `MercenaryNum` of the effective VIP level; 0 without its row.
  static int slotCount();
  /// The player's stationed heroes and at most one empty slot (its number, from 1).
  static std::vector<Value> ownItems(const RecordList<GuildMercenaryDB>& records, int slots);

  const Ref<GameList>& ownList() const { return own_; }
  /// Null until the first toggle.
  const Ref<GameList>& allList() const { return all_; }
  const Ref<GameButton>& toggleButton() const { return toggle_; }
  const Ref<TitleLabel>& counter() const { return counter_; }

  void close() override;

 protected:
  void initialize() override;

 private:
  void onOwnList(int result, const RecordList<GuildMercenaryDB>& records);
  void rebuild(bool toEnd);
  void onToggle();
  void onStation();
  void onPicked(Event& event);
  void onRecall(Event& event);

  Ref<GameList> own_;
  Ref<GameList> all_;
  Ref<GameButton> toggle_;
  Ref<TitleLabel> counter_;
  bool showsAll_ = false;
  /// The heroes whose recall has not been answered yet.
  std::set<int> recalling_;
  InFlight stationing_;
};

}  // namespace pelor::ui::guild
