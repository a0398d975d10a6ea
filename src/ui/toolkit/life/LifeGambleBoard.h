#pragma once

#include <array>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/display/Animatable.h"
#include "engine/display/Sprite.h"
#include "game/records/LifeDB.h"

namespace pelor {

class LifeEffectInfo;
class LifeGamebleBox;

/// The ring of sixteen boxes on which won life stones are shown: one runner a stone circles three
/// times and stops on a box of its own; when all have stopped the stones land in their boxes,
/// the other boxes fill with decoys drawn by quality from the life sheet, and a reward and then an
/// end clip play on the won boxes. The server has chosen the stones: the draws are for show.
///
/// It runs on the per-frame clock from `run` until it is cleared or disposed. Stones that no row
/// names are left out, and at most sixteen run; the decoy table counts qualities 0 to 5 and a
/// stone of another quality takes none from it. `filled` runs when the boxes have filled, also
/// for a run without stones.
class LifeGambleBoard : public Sprite, public Animatable {
 public:
  using Decoys = std::array<int, 6>;
  static constexpr Decoys MoneyDecoys{0, 6, 5, 5, 1, 0};
  static constexpr Decoys GoldDecoys{0, 3, 5, 5, 2, 1};

  enum State { Idle = 0, Running = 1, Rewarding = 2, Finished = 3 };

  /// `offx`, `offy` place the ring in the board.
  LifeGambleBoard(Decoys decoys, double offx = 0, double offy = 0);
  ~LifeGambleBoard() override;

  Callback<void()> filled;

  void run(const RecordList<LifeDB>& won);
  /// Takes away the clips; a finished board empties its boxes.
  void clear();

  int state() const { return state_; }
  const std::array<Ref<LifeGamebleBox>, 16>& boxes() const { return boxes_; }
  const std::vector<Ref<LifeEffectInfo>>& runners() const { return runners_; }

  void advanceTime(double seconds) override;

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void fill();
  int drawFree();
  void dropClips();

  Decoys decoys_;
  double offx_;
  double offy_;
  std::array<Ref<LifeGamebleBox>, 16> boxes_;
  std::vector<Ref<LifeEffectInfo>> runners_;
  RecordList<LifeDB> unplaced_;
  std::vector<int> free_;
  int state_ = Idle;
};

}  // namespace pelor
