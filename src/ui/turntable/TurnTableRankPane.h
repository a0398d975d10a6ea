#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {
class GameLabel;
class GameList;
class TurntablePlayerRankDB;
}  // namespace pelor

namespace pelor::ui::turntable {

/// The wheel's ranking: a band with what the player has spent, holds, and ranks, and the 50 places
/// with their holders and rewards. It asks the server once, when it is made; a refused answer
/// leaves the band empty, and an answer without entries leaves every place vacant.
class TurnTableRankPane : public Sprite {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 320;
  static constexpr int Places = 50;

  ~TurnTableRankPane() override;

  const Ref<GameLabel>& header() const { return header_; }
  const Ref<GameList>& list() const { return list_; }

  /// Place r's row: the first entry of that rank, or r itself while it is vacant.
  static std::vector<Value> places(const RecordList<TurntablePlayerRankDB>& entries);

 protected:
  void onCreate() override;

 private:
  void onInfo(int result, int rank, int score);
  void onRanks(int result, RecordList<TurntablePlayerRankDB> entries);

  Ref<GameLabel> header_;
  Ref<GameList> list_;
};

}  // namespace pelor::ui::turntable
