#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {
class GameLabel;
class GameList;
class TurntableWinnerDB;
}  // namespace pelor

namespace pelor::ui::turntable {

/// The jackpot's past winners, as the server lists them. It asks once, when it is made; an answer
/// of 1, or one without entries, shows `NoWinner` instead.
class WinnerListPane : public Sprite {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 320;

  ~WinnerListPane() override;

  const Ref<GameList>& list() const { return list_; }
  /// Null until an answer without winners.
  const Ref<GameLabel>& noWinner() const { return noWinner_; }

 protected:
  void onCreate() override;

 private:
  void onWinners(int result, RecordList<TurntableWinnerDB> winners);

  Ref<GameList> list_;
  Ref<GameLabel> noWinner_;
};

}  // namespace pelor::ui::turntable
