#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/display/Animatable.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class AnimationPack;
class Event;
class GameButton;
class HallSceneUnit;
class MovieClip;
class ResIconLabel;
class TitleLabel;
class UnitData;
}  // namespace pelor

namespace pelor::ui::canyon {

class CanyonBg;
class CanyonButtonCell;
class CanyonNode;

/// The canyon: a daily board of 25 squares that the player's avatar walks by dice throws that the
/// server decides. Each square landed on pays a reward, a multiplied reward or a fight; the board
/// can be reset twice a day.
///
/// The board's state is the player record's (`CanyonPassLevel`, `CanyonTimes`, `CanyonLevelId`),
/// which the window reads whenever it draws and writes after its own move and reset replies. A
/// move runs: request, dice clip, walk square by square, the box clip, the reward; meanwhile the
/// dice, the reset and the close button are off. A reply that names no square ahead of the
/// avatar, or a clip that the packs lack, brings the board back to rest with the controls on.
///
/// A reply after the window has closed still writes the record. What the window does not show
/// through to its end, it leaves to the next opening, which rebuilds the board from the record.
class CanyonLayer : public GameWindows, public Animatable {
 public:
  static constexpr int SquareCount = 25;
  /// Where the avatar stands before the first square.
  static constexpr double StartX = 68;
  static constexpr double StartY = 395;

  CanyonLayer();
  ~CanyonLayer() override;

  /// The square the avatar stands on, 0 at the start: the last square landed on today.
  static int currentStep();
  static int resetsLeft();

  void advanceTime(double seconds) override;

  // For tests and the guide.
  const Ref<CanyonBg>& board() const { return bg_; }
  const std::vector<Ref<CanyonNode>>& nodes() const { return nodes_; }
  const Ref<CanyonButtonCell>& diceButton(int type) const;
  const Ref<GameButton>& resetButton() const { return resetButton_; }
  const Ref<HallSceneUnit>& avatar() const { return avatar_; }
  const Ref<ResIconLabel>& goldLabel() const { return gold_; }
  bool isMoving() const { return isMoving_; }
  /// Whether a move or a reset is under way, from the tap until it has played out.
  bool isBusy() const;

 protected:
  void initialize() override;
  void onDispose() override;
  std::optional<KeptBy> keptFor() const override;

 private:
  void onPacksLoaded(const Ref<ResLoadingGroup>& group);
  void enableControls(bool enabled);
  void placeAvatar();
  void followAvatar();
  void refreshBalances();
  void showResetsLeft();

  // A throw.
  void onDice(Event& event);
  /// Plays the throw that the reply has stored.
  void onMoved();
  void onDiceEnded();
  void walkNext();
  void onAvatarDirection();
  void onLanded();
  void rewardStep();
  void endMove();
  void showRewards(int times);
  void openFight(int levelId);

  /// For the move or reset about to be sent: what gives the controls back if its request is lost
  /// with the connection, which brings neither its reply nor its exception.
  Callback<void()> whenLost();

  // A reset.
  void onReset();
  void sendReset();
  void onResetReply(int result);

  Ref<CanyonBg> bg_;
  std::vector<Ref<CanyonNode>> nodes_;
  std::array<Ref<CanyonButtonCell>, 3> buttons_;
  Ref<GameButton> resetButton_;
  Ref<TitleLabel> resetTimes_;
  Ref<ResIconLabel> money_;
  Ref<ResIconLabel> gold_;

  LatestLoad packs_;
  Ref<AnimationPack> dicePack_;
  Ref<AnimationPack> boxPack_;
  Ref<MovieClip> diceClip_;
  Ref<MovieClip> boxClip_;

  Ref<HallSceneUnit> avatar_;
  Ref<UnitData> avatarData_;
  std::deque<int> walk_;
  /// The square hidden beneath the avatar, or -1.
  int hiddenIndex_ = -1;

  bool isMoving_ = false;
  /// From the tap on a die until the move has played out.
  bool isPlaying_ = false;
  int steps_ = 0;
  int landing_ = 0;
  int target_ = 0;
  RecordList<ResourceDB> rewards_;
  int lastValue_ = 0;
  /// What the reply brought that the record does not hold yet: the square until the walk
  /// begins, and a fight until its line-up opens. A window disposed before then writes them.
  bool squareUnwritten_ = false;
  bool fightUnopened_ = false;

  InFlight moving_;
  InFlight resetting_;
  /// The move or reset last sent, and whether its reply, or its exception, is still to come.
  int sent_ = 0;
  bool awaitingReply_ = false;
};

}  // namespace pelor::ui::canyon
