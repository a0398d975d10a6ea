#pragma once

#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameImageButton;
class GameTimeCtlSelf;
class ResourceInfoDB;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::turntable {

class GolbCell;
class Pinwheel;
class PrizepoolBar;

/// The prize wheel: eight slots of prizes, a spin paid with a free spin, a voucher or gold, which
/// the server decides and the wheel turns to; the jackpot's pool and bar while the event has one,
/// the player's rank and score and the way to the rankings while it has rank rewards. From the
/// request to the prize's pop-up the spin, rank and close buttons are disabled; a refusal gives
/// them back at once, and so does a lost connection.
class TurntableLayer : public GameWindows {
 public:
  TurntableLayer();
  ~TurntableLayer() override;

  const Ref<Pinwheel>& wheel() const { return wheel_; }
  const Ref<GameImageButton>& spinButton() const { return spin_; }
  const Ref<GameButton>& rankButton() const { return rankButton_; }
  const Ref<GolbCell>& priceCell() const { return price_; }
  const Ref<GolbCell>& goldCell() const { return gold_; }
  /// Null while the event has no pool.
  const Ref<GolbCell>& poolCell() const { return poolCell_; }
  const Ref<PrizepoolBar>& poolBar() const { return poolBar_; }
  /// Null while the event has no rank rewards.
  const Ref<TitleLabel>& rankLine() const { return rankLine_; }
  const Ref<TitleLabel>& scoreLine() const { return scoreLine_; }
  const Ref<GameTimeCtlSelf>& countdown() const { return countdown_; }

 protected:
  void initialize() override;
  void onDispose() override;
  std::optional<KeptBy> keptFor() const override;

 private:
  void countDown();
  void applyPool();
  void refreshValues();
  void onInfo(int result, int rank, int score, int poolScore, int totalScore);
  void showRank(int rank);
  void askRankAfterSpin();
  void spin();
  void onSpun(bool useGloble, int result, int index, const Ref<ResourceInfoDB>& info, int isReward,
              int addPoolNum, int isFree);
  void onSpinOver();
  void showPrize();
  void enableButtons(bool enabled);

  Ref<GameTimeCtlSelf> countdown_;
  Ref<GolbCell> price_;
  Ref<GolbCell> gold_;
  Ref<TitleLabel> rankLine_;
  Ref<TitleLabel> scoreLine_;
  Ref<GameButton> rankButton_;
  Ref<Pinwheel> wheel_;
  Ref<GameImageButton> spin_;
  Ref<GolbCell> poolCell_;
  Ref<PrizepoolBar> poolBar_;

  InFlight spinning_;
  /// From the request to the prize's pop-up.
  bool isSpinning_ = false;
  int _score = 0;
  int _poolScore = 0;
  int _totalScore = 0;
  int _addPoolNum = 0;
  bool _isReward = false;
  Ref<ResourceInfoDB> _turntableInfo;
};

}  // namespace pelor::ui::turntable
