#pragma once

#include "game/records/GuildDD.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class Event;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::guild {

/// The guilds of the server, four to a page, for a player without a guild: apply to one or
/// withdraw, find guilds by name, or found one. When the player joins a guild while the list is
/// open, the guild window opens. A player who still has a guild sees the bare list.
///
/// The total of guilds comes once, from the first reply; each page asks for its own guilds.
class GuildListLayer : public GameWindows {
 public:
  static constexpr double Width = 780;
  static constexpr double Height = 350;
  static constexpr int guildsAPage = 4;
  /// However many guilds the server reports, the list offers no more pages than these.
  static constexpr int mostPages = 10'000;

  GuildListLayer() : GameWindows(Width, Height) {}

  /// The page numbers for a total of guilds: none for a total of 0 or less.
  static int pageCount(int total);

 protected:
  void initialize() override;

 private:
  void onTotal(const RecordList<GuildDD>& guilds, int total);
  void makeList();
  void showPageNumbers();
  void showFound(const RecordList<GuildDD>& guilds);
  void backToFirstPage();
  void find();
  void create();
  void onGuildChange(Event& event);
  void stopHearingGuild();

  Ref<GameList> list_;
  Ref<GameLabel> emptyText_;
  int total_ = 0;
  bool showsFound_ = false;
};

}  // namespace pelor::ui::guild
