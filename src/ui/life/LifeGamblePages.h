#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "game/records/LifeDB.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/lists/MoveSprite.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class DelayedCall;
class GameButton;
class GameImageButton;
class GameLabel;
class LifeGambleBoard;
}  // namespace pelor

namespace pelor::ui::life {

class LifeGambleDate;
class LifeGamebleInfo;

/// The card of one type of the gamble, with the price of its first offer.
class LifeGambeleCell : public Sprite {
 public:
  static constexpr double Width = 351;
  static constexpr double Height = 350;

  explicit LifeGambeleCell(Callback<void(const Ref<LifeGambleDate>&)> callback);

  void init(int type);
  const Ref<LifeGambleDate>& date() const { return date_; }
  const Ref<SpriteButton>& button() const { return button_; }

 protected:
  void onDispose() override;

 private:
  Callback<void(const Ref<LifeGambleDate>&)> callback_;
  Ref<LifeGambleDate> date_;
  Ref<SpriteButton> button_;
};

/// The first page: the balances and the silver and gold cards.
class LifeTypeListContent : public MoveSprite {
 public:
  const std::vector<Ref<LifeGambeleCell>>& cards() const { return cards_; }

 protected:
  void init() override;
  void onDispose() override;

 private:
  void onChosen(const Ref<LifeGambleDate>& date);

  std::vector<Ref<LifeGambeleCell>> cards_;
};

/// An offer's button with its price above it. A tap dispatches `Triggered` with the offer.
class LifeButtonCell : public Sprite {
 public:
  static constexpr double Width = 150;

  explicit LifeButtonCell(Ref<LifeGamebleInfo> offer);

  const Ref<LifeGamebleInfo>& offer() const { return offer_; }
  bool isEnabled() const;
  void setEnabled(bool enabled);

 protected:
  void onCreate() override;

 private:
  Ref<LifeGamebleInfo> offer_;
  Ref<GameButton> button_;
};

/// The gamble page of one type: its two offers, the board, the balances and the way to the pouch.
/// From the gamble until 2 s after the board has filled, the page is locked and the window's close
/// button hidden; a refusal, or a gamble lost with the connection before or after its send, unlocks
/// it at once.
class LifeDetailsContent : public MoveSprite {
 public:
  static constexpr double UnlockSeconds = 2;
  static constexpr int BagRoom = 240;

  LifeDetailsContent(Ref<LifeGambleDate> date, Callback<void(bool)> closeFun);
  ~LifeDetailsContent() override;

  bool isLocked() const { return locked_; }
  const Ref<LifeGambleBoard>& board() const { return board_; }
  const std::vector<Ref<LifeButtonCell>>& offers() const { return offers_; }

  void gamble(const Ref<LifeGamebleInfo>& offer);

 protected:
  void init() override;
  void onDispose() override;

 private:
  void onReply(const Ref<LifeGamebleInfo>& offer, int result, int level,
               const RecordList<LifeDB>& won);
  void refreshMessage();
  void setLocked(bool locked);
  void onFilled();
  void onGambleEnded(int draw);

  Ref<LifeGambleDate> date_;
  Callback<void(bool)> closeFun_;
  Ref<GameLabel> message_;
  Ref<GameImageButton> back_;
  Ref<GameImageButton> bag_;
  std::vector<Ref<LifeButtonCell>> offers_;
  Ref<LifeGambleBoard> board_;
  Ref<DelayedCall> unlock_;
  InFlight gambling_;
  /// Counts the gambles sent, so that the end of one tells whether it is still the one awaited.
  int draws_ = 0;
  bool awaitingReply_ = false;
  bool locked_ = false;
};

}  // namespace pelor::ui::life
