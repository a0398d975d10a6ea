#pragma once

#include <string>

#include "game/records/GuildDD.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildRechargeDB.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameButton;
class GameLabel;
class GameList;
class Image;
class MovieClip;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

/// The home of a guild member: the guild's name, level, members, contribution and notice, the
/// members with their positions and online state, and the ways to all that the guild offers.
/// Chairman and vice-chairmen open the manager menu from it; everyone else leaves the guild by
/// the same button. A demotion while it is open turns that button into the leave button for
/// good; nothing turns it back before the window is opened again.
class GuildLayer : public GameWindows {
 public:
  static constexpr double Width = 764;
  static constexpr double Height = 366;

  GuildLayer() : GameWindows(Width, Height) {}

  void close() override;

  /// The race's button, dotted while the race is open.
  const Ref<GameButton>& raceButton() const { return race_; }
  /// The glow on the dungeon's button while the dungeon may be registered for.
  const Ref<MovieClip>& dungeonMarker() const { return dungeonMarker_; }

 protected:
  void initialize() override;

 private:
  void makeButtons();
  Ref<GameButton> buttonAt(double x, double y, std::string text, void (GuildLayer::*handler)());
  void updataInfo();
  void onGuildInfo(int result, int level, int contribution, const std::string& notice,
                   RecordList<GuildMemberDB> members);
  void onBags(int result, RecordList<GuildRechargeDB> bags);
  void showNotice();
  void onDungeonState();
  void onRaceState();
  void onManage();
  void onPositionChanged();
  void refreshManageDot();
  void leave();
  void onNoticeEdited(const std::string& text);
  void showContribution();
  void openSupply();
  void openStorehouse();
  void openCamp();
  void openDungeon();
  void openBags();
  void openShop();
  void openRace();
  void openRaceRanks();

  Ref<GuildDD> guild_;
  std::string notice_;
  RecordList<GuildMemberDB> members_;
  bool hasMembers_ = false;
  /// Whether the first guild reply has come, which a quest's opening waits for.
  bool questAnswered_ = false;
  int ownPosition_ = 0;
  RecordList<GuildRechargeDB> bags_;
  /// Leave mode: the manage button leaves the guild.
  bool leaves_ = false;

  Ref<GameList> list_;
  Ref<GameLabel> name_;
  Ref<Image> emblem_;
  Ref<TitleLabel> memberCount_;
  Ref<TitleLabel> contribution_;
  Ref<GameLabel> noticeText_;
  Ref<GameButton> manage_;
  Ref<GameButton> dungeon_;
  Ref<GameButton> race_;
  Ref<GameButton> recharge_;
  Ref<GameButton> supply_;
  Ref<GameButton> storehouse_;
  Ref<MovieClip> dungeonMarker_;
};

}  // namespace pelor::ui::guild
