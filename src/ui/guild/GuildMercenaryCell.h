#pragma once

#include <cstdint>
#include <string>

#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameImageButton;
class GameLabel;
class GuildMercenaryDB;
class ResIconLabel;
class RoleIcon;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

/// A row of the player's own camp: a stationed hero with what it has earned and how long it has
/// stood, or an empty slot, given as its slot number. Its buttons raise `StationEvent` (no data)
/// or `RecallEvent` (the record) on the list; the camp sends the requests. What a row shows is
/// computed when it is filled and does not tick.
class GuildMercenaryCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 676;
  static constexpr double Height = 96;
  static constexpr EventType StationEvent = "guild_camp_station";
  static constexpr EventType RecallEvent = "guild_camp_recall";
  /// The most five-minute periods that a stationed hero is paid for: five days.
  static constexpr int MaxPeriods = 1440;

  GuildMercenaryCell();
  ~GuildMercenaryCell() override;

  /// The silver that a hero stationed at `since` has earned by `now` (server seconds).
  static std::int64_t accruedIncome(int combatScore, int since, double now);
  /// How long it has stood: its whole hours or minutes, and 720 hours past thirty days.
  static std::string stationedTime(int since, double now);

  const Ref<GameButton>& button() const { return button_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void showRecord(const Ref<GuildMercenaryDB>& record);
  void showSlot();
  void showForm(bool stationed);
  void onButton();

  Ref<RoleIcon> icon_;
  Ref<GameImageButton> hire_;
  Ref<TitleLabel> revenue_;
  Ref<ResIconLabel> revenueAmount_;
  Ref<TitleLabel> hired_;
  Ref<ResIconLabel> hiredAmount_;
  Ref<TitleLabel> time_;
  Ref<GameLabel> tip_;
  Ref<GameButton> button_;
};

}  // namespace pelor::ui::guild
