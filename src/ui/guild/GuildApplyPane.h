#pragma once

#include <set>

#include "engine/base/EventDispatcher.h"
#include "game/records/GuildApplyDB.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class Event;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::guild {

/// The players who asked to join the guild, fetched once, each accepted or refused by its row.
/// Several answers may be under way at once; each is busy until its reply and each reply acts on
/// its own application, whichever row shows it by then.
class GuildApplyPane : public DialogFrame {
 public:
  static constexpr double Width = 400;
  static constexpr double Height = 380;
  /// A row asks the pane to answer: the data is an `Answer`.
  static constexpr EventType Answered = "guild_apply_answer";

  struct Answer {
    Ref<GuildApplyDB> application;
    /// 1 accepts, 0 refuses.
    int answer = 0;
  };

  GuildApplyPane();
  ~GuildApplyPane() override;

  /// Whether an answer to the application is under way.
  bool isBusy(const Ref<GuildApplyDB>& application) const;

 protected:
  void onCreate() override;

 private:
  void onList(int result, const RecordList<GuildApplyDB>& applications);
  void onAnswer(Event& event);
  void drop(const Ref<GuildApplyDB>& application);
  void redraw(const Ref<GuildApplyDB>& application);

  Ref<GameList> list_;
  Ref<GameLabel> empty_;
  std::set<const GuildApplyDB*> busy_;
};

}  // namespace pelor::ui::guild
