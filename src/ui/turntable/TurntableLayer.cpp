/*
 * Builds the prize wheel window and drives a spin from the tap to the prize pop-up. Figures come
 * from two sources: the shared data manager (price, end time, pool limit, gold) and the server's
 * answers, which are kept in _score, _poolScore and _totalScore and drawn by refreshValues. A spin
 * runs through spin, onSpun, the wheel's TURNTABLE_OVER, onSpinOver and, after a short delay,
 * showPrize. isSpinning_ stays set along that whole path and is cleared only where the path ends:
 * refusal, lost connection or prize shown.
 */
#include "ui/turntable/TurntableLayer.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Numbers.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/ResourceInfoDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/Shortages.h"
#include "ui/toolkit/counters/GameTimeCtlSelf.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/RulePane.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/turntable/GolbCell.h"
#include "ui/turntable/Pinwheel.h"
#include "ui/turntable/PrizepoolBar.h"
#include "ui/turntable/TurnTablePlayersPane.h"

namespace pelor::ui::turntable {
namespace {

constexpr double windowWidth = 800;
constexpr double windowHeight = 450;
constexpr double leftX = 36;
constexpr double rightX = 614;
constexpr double wheelX = 400;
constexpr double wheelY = 262;
constexpr double spinButtonSize = 96;
// Runs from the end of the turn to the pop-up. isSpinning_ is still true during it, so the buttons
// stay disabled.
constexpr double prizeDelaySeconds = 0.1;

DataManager& event() {
  return *Global::dataMgr();
}

bool hasRankRewards() {
  return !event().turntablerankRewards.empty();
}

}  // namespace

TurntableLayer::TurntableLayer() : GameWindows(windowWidth, windowHeight) {}

TurntableLayer::~TurntableLayer() = default;

void TurntableLayer::initialize() {
  // A panel behind it all, so that nothing of the town shows through the wheel and its figures.
  addChild({.width = windowWidth, .height = windowHeight, .touchable = false},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.width = windowWidth, .height = 56, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  addChild({.x = 250, .y = 4, .touchable = false}, Res::getImage("turntable/title"));

  countdown_ = add<GameTimeCtlSelf>({.x = leftX, .y = 66, .width = 300}, TimeStyle::Digital,
                                    AssetsPack::LABEL_GREEN);
  countdown_->setTextModle(Lang::LimitedEndMsg());
  countdown_->on(Event::Complete, this, &TurntableLayer::countDown);
  countDown();

  const auto rules = add<GameButton>({.x = rightX + 30, .y = 62}, Lang::Arena_Rules());
  rules->on(Event::Triggered, this, [] {
    Global::windowMgr()->popUp(make<RulePane>(
        RuleTexts{Lang::Arena_Rules(), Lang::TurntableFightRule(), Lang::TurntableRules()}));
  });

  price_ = add<GolbCell>({.x = leftX, .y = 104}, GolbCell::Price);
  price_->setCount(event().turntableCost_Gold);
  price_->updateFree();
  gold_ = add<GolbCell>({.x = leftX, .y = 170}, GolbCell::Balance);

  // Decided once, while the window is built: unlike the pool, these widgets are not added or
  // removed later. Their pointers stay null without rank rewards, so code that uses them tests
  // them first.
  if (hasRankRewards()) {
    const TitleLabelStyle line{.size = 16};
    rankLine_ = add<TitleLabel>({.x = leftX, .y = 244}, Lang::LimitedCurrentRank(),
                                Lang::NotonRank(), line);
    scoreLine_ = add<TitleLabel>({.x = leftX, .y = 272}, Lang::LimitedCurrentScore(), "0", line);
    rankButton_ = add<GameButton>({.x = leftX, .y = 306}, Lang::PlayerRank());
    rankButton_->on(Event::Triggered, this,
                    [] { Global::windowMgr()->popUp(make<TurnTablePlayersPane>()); });
  }

  wheel_ = add<Pinwheel>({.x = wheelX, .y = wheelY});
  wheel_->on(GameEvent::TURNTABLE_OVER, this, &TurntableLayer::onSpinOver);
  // Added after the wheel, so it lies over it, with its middle on the wheel's position: x is 400 -
  // 48 = 352 and y is 262 - 48 = 214.
  spin_ = add<GameImageButton>({.x = wheelX - spinButtonSize / 2,
                                .y = wheelY - spinButtonSize / 2,
                                .width = spinButtonSize,
                                .height = spinButtonSize});
  spin_->setUrl("turntable/startbtn");
  spin_->on(Event::Triggered, this, &TurntableLayer::spin);

  gold_->setCount(event().player()->Gold.value());
  // Pushed changes of the event run applyPool again. The direct call below covers the state that
  // is already there when the window opens.
  event().on(GameEvent::UPDATE_TURNTABLEINFO, this, &TurntableLayer::applyPool);
  applyPool();

  // With neither rank rewards nor a pool, the answer would have nothing to fill, so no request is
  // sent.
  if (hasRankRewards() || event().turntableGoldMax != 0) {
    Global::rpc()->RequestTurntableInfo().callback(this, &TurntableLayer::onInfo);
  }
}

void TurntableLayer::onDispose() {
  // Drops the hold on a spin request that may still be under way, before the base class tears the
  // window down.
  spinning_.release();
  _turntableInfo = nullptr;
  GameWindows::onDispose();
}

// Reports Reveal for the same span in which the buttons are disabled, so a prize that is still to
// be shown counts as a reason to keep the window.
std::optional<KeptBy> TurntableLayer::keptFor() const {
  if (isSpinning_) return KeptBy::Reveal;
  return std::nullopt;
}

// Runs once at opening and again whenever the countdown completes. A later end time starts it
// anew; otherwise the text changes to the closing message.
void TurntableLayer::countDown() {
  // A push may have moved the end since the countdown began.
  if (event().turntableEnd_time > Common::nowSeconds()) {
    countdown_->endTime(event().turntableEnd_time);
  } else {
    countdown_->stop();
    countdown_->setText(Lang::ActivityComplete());
  }
}

void TurntableLayer::applyPool() {
  if (event().turntableGoldMax > 0) {
    // Made only when absent, so repeated pushes don't stack a second cell or bar on the first.
    if (!poolCell_) poolCell_ = add<GolbCell>({.x = rightX, .y = 104}, GolbCell::Pool);
    if (!poolBar_) poolBar_ = add<PrizepoolBar>({.x = rightX + 55, .y = 174});
  } else {
    // Resetting the pointers as well lets refreshValues skip the pool, and lets a later push build
    // it again from the figures kept in the fields.
    disposeAndReset(poolCell_);
    disposeAndReset(poolBar_);
  }
  refreshValues();
}

void TurntableLayer::refreshValues() {
  // The lines and the pool come and go; what is not there is not shown.
  if (scoreLine_) scoreLine_->setValue(_score);
  if (poolCell_) poolCell_->setCount(_poolScore);
  if (poolBar_) {
    // The cast keeps the fraction: 250 of 1000 gives 0.25, where integer division would give 0. A
    // total of 0, as before the first answer, gives an empty bar instead of a division by zero.
    poolBar_->setPercent(_totalScore > 0 ? static_cast<double>(_poolScore) / _totalScore : 0);
  }
}

void TurntableLayer::onInfo(int result, int rank, int score, int poolScore, int totalScore) {
  // A refused answer leaves the starting values on show: not ranked, and zeros.
  if (isDisposed() || result != 0) return;
  showRank(rank);
  _score = score;
  _poolScore = poolScore;
  _totalScore = totalScore;
  refreshValues();
}

void TurntableLayer::showRank(int rank) {
  // Ranks count from 1; 0 or less reads as not ranked.
  if (rankLine_) rankLine_->setValue(rank > 0 ? std::to_string(rank) : Lang::NotonRank());
}

void TurntableLayer::askRankAfterSpin() {
  // Only the server knows where a spin has put the player among the others: without asking, a
  // first spin would leave "Not ranked" beside a score that the ranking places. The score and pool
  // go on as this window counts them, so that an answer that comes during the next spin cannot
  // count that spin twice.
  if (!rankLine_) return;
  // Takes the rank alone from the answer and ignores the score and pool figures that follow it.
  Global::rpc()->RequestTurntableInfo().callback(this, [this](int result, int rank, auto&&...) {
    if (!isDisposed() && result == 0) showRank(rank);
  });
}

void TurntableLayer::spin() {
  // isSpinning_ also covers the moments when no request is open and the wheel stands still, such
  // as the delay before the prize pop-up.
  if (wheel_->isRuning() || spinning_.isBusy() || isSpinning_) return;
  if (event().turntableEnd_time <= Common::nowSeconds()) {
    Global::windowMgr()->showMsg(Lang::ActivityComplete());
    return;
  }
  // A free spin or a voucher pays before gold; only gold asks for a recharge.
  const bool useGloble = event().turntableisFree == 1 ||
                         Global::bagMgr()->getItemCountById(Enums::TurntableItemId) > 0;
  // useGloble is true when gold is not needed. With turntableisFree at 0 and two vouchers in the
  // bag, for example, the gold is neither checked here nor deducted in onSpun.
  if (!useGloble && !Common::isEnoughGlod(event().turntableCost_Gold)) return;
  enableButtons(false);
  // Set before the request goes out, so that a second tap is turned away. Both the exception
  // handler and a refusal in onSpun must clear it and enable the buttons again, or the window
  // would stay locked.
  isSpinning_ = true;
  spinning_.hold(Global::rpc()->BuyTurntableItem())
      .exception(this,
                 [this] {
                   isSpinning_ = false;
                   enableButtons(true);
                 })
      .callback(this, [this, useGloble](int result, int index, const Ref<ResourceInfoDB>& info,
                                        int isReward, int addPoolNum, int isFree) {
        onSpun(useGloble, result, index, info, isReward, addPoolNum, isFree);
      });
}

void TurntableLayer::onSpun(bool useGloble, int result, int index, const Ref<ResourceInfoDB>& info,
                            int isReward, int addPoolNum, int isFree) {
  // The next opening prices its spin by this, also when the window has gone meanwhile.
  if (result == 0) event().turntableisFree = isFree;
  // From here on the widgets are used, which a disposed window no longer offers.
  if (isDisposed()) return;
  if (result != 0) {
    isSpinning_ = false;
    enableButtons(true);
    return;
  }
  Global::windowMgr()->showMsg(Common::Substitute(Lang::Gamble_Hint(), 1000, 1));
  // Lowers the shown balance at once; onSpinOver later replaces it with the player's actual gold.
  if (!useGloble) gold_->useGlodCount(event().turntableCost_Gold);
  _addPoolNum = addPoolNum;
  _isReward = isReward != 0;
  // Kept before the wheel turns: a spin that cannot turn ends at once, with this prize.
  _turntableInfo = info ? info : make<ResourceInfoDB>();
  // Must follow the update of turntableisFree above, so that the price cell reflects the next
  // spin.
  price_->updateFree();
  // Comes last because onSpinOver may run before this call returns, and it reads _isReward and
  // _addPoolNum.
  wheel_->runToIndex(index);
}

void TurntableLayer::onSpinOver() {
  // One spin is worth one point. wrappingAdd keeps an extreme value from being signed overflow,
  // which C++ leaves undefined.
  _score = wrappingAdd(_score, 1);
  if (_isReward) {
    // A jackpot empties the pool. Any other spin adds its share up to the limit: 990 plus 20 with
    // a limit of 1000 gives 1000.
    _poolScore = 0;
  } else {
    _poolScore = wrappingAdd(_poolScore, _addPoolNum);
    if (_poolScore > event().turntableGoldMax) _poolScore = event().turntableGoldMax;
  }
  refreshValues();
  askRankAfterSpin();
  gold_->setCount(event().player()->Gold.value());
  juggler().delayCall({this, &TurntableLayer::showPrize}, prizeDelaySeconds);
}

void TurntableLayer::showPrize() {
  RecordList<ResourceDB> prizes;
  if (_turntableInfo) {
    for (const auto& prize : _turntableInfo->res) {
      // Empty entries are dropped, so the pop-up gets only real prizes. The list may end up empty.
      if (prize) prizes.push_back(prize);
    }
  }
  GetRewardPane::show(Lang::GetRewardMsg(), prizes, _isReward);
  // The spin ends here, after the pop-up has been opened; only now can another one start.
  isSpinning_ = false;
  enableButtons(true);
}

// The three buttons are switched together. The rank button may not exist; the spin button does
// from initialize on.
void TurntableLayer::enableButtons(bool enabled) {
  if (rankButton_) rankButton_->setEnabled(enabled);
  spin_->setEnabled(enabled);
  setCloseButtonEnable(enabled);
}

}  // namespace pelor::ui::turntable
