/*
 * Shows the board with its avatar, dice buttons and balances, and carries out a reset.
 * `currentStep` reads the avatar's square from the player's passed squares; it decides where
 * `placeAvatar` puts the avatar, which square is hidden and whether the cheap throw is open.
 * `isBusy` joins the playing state with both requests, so a reset can't start over a move.
 * `whenLost` raises `awaitingReply_` for a request, and its reply or exception must lower it, or
 * the request counts as lost. What a move cut short still owes is written to the player in
 * `onDispose` and taken up by the next `initialize`.
 */
#include "ui/canyon/CanyonLayer.h"

#include <algorithm>
#include <string>

#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetCanyonLevelData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/canyon/CanyonBg.h"
#include "ui/canyon/CanyonButtonCell.h"
#include "ui/canyon/CanyonNode.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::canyon {
namespace {

constexpr int resetsADay = 2;
/// From this square on the cheap throw of two would pass the end.
constexpr int cheapThrowLastStep = 24;
constexpr double topBarY = 10;
constexpr double buttonsFromBottom = 78;

}  // namespace

CanyonLayer::CanyonLayer() : GameWindows(800, Enums::fullHeight) {}

CanyonLayer::~CanyonLayer() = default;

int CanyonLayer::currentStep() {
  const auto& passed = Global::dataMgr()->player()->CanyonPassLevel;
  // An id that names no square is the server's fault: the avatar stands where it stood before.
  for (auto id = passed.rbegin(); id != passed.rend(); ++id) {
    // With {3, 7, 0} as the passed squares, the search from the back skips 0 and returns 7.
    if (*id >= 1 && *id <= SquareCount) return id->value();
  }
  return 0;
}

int CanyonLayer::resetsLeft() {
  return resetsADay - Global::dataMgr()->player()->CanyonTimes;
}

const Ref<CanyonButtonCell>& CanyonLayer::diceButton(int type) const {
  return buttons_.at(static_cast<std::size_t>(type));
}

bool CanyonLayer::isBusy() const {
  return isPlaying_ || moving_.isBusy() || resetting_.isBusy();
}

std::optional<KeptBy> CanyonLayer::keptFor() const {
  // The close button is locked while a move or a reset plays out, and comes back at its end.
  if (isBusy()) return KeptBy::Reveal;
  return std::nullopt;
}

void CanyonLayer::initialize() {
  // The board is three screens wide: only the stretch under the camera shows.
  setClipRect(Rect{0, 0, width(), height()});
  bg_ = add<CanyonBg>({.y = (height() - CanyonBg::Height) / 2});
  for (const auto row : SheetCanyonLevelData::getDatas()) {
    const auto node = bg_->add<CanyonNode>();
    node->init(row);
    nodes_.push_back(node);
  }

  resetTimes_ = add<TitleLabel>({.x = 20, .y = topBarY + 8}, Lang::BurningExpedition_ResetTime(),
                                std::string());
  resetButton_ = add<GameButton>({.x = 170, .y = topBarY, .width = 110, .height = 40},
                                 Lang::BurningExpedition_Restart());
  resetButton_->on(Event::Triggered, this, &CanyonLayer::onReset);
  // The balances are read now and after each landing, not as the pushes come: a square's silver
  // or gold arrives with the throw's reply, and shows only once the avatar has landed on it.
  money_ = add<ResIconLabel>({.x = 330, .y = topBarY + 8},
                             ResourceAmount{.type = Enums::eResourceType_Money});
  money_->upateValue();
  gold_ = add<ResIconLabel>({.x = 490, .y = topBarY + 8},
                            ResourceAmount{.type = Enums::eResourceType_Gold});
  gold_->upateValue();

  const double left = (width() - 3 * CanyonButtonCell::Width) / 2;
  for (int type = 0; type < 3; ++type) {
    const auto cell = add<CanyonButtonCell>(
        {.x = left + type * CanyonButtonCell::Width, .y = height() - buttonsFromBottom}, type);
    cell->on(Event::Triggered, this, &CanyonLayer::onDice);
    buttons_.at(static_cast<std::size_t>(type)) = cell;
  }

  // From here on the juggler drives `advanceTime`, which keeps the camera on the avatar while it
  // moves.
  juggler().add(this);
  for (const auto& node : nodes_) node->updata();
  placeAvatar();
  showResetsLeft();

  const auto group = packs_.group();
  group->loadAnimPack("ui/dice", "dice");
  group->loadAnimPack("ui/cayonbox", "box");
  group->start({this, &CanyonLayer::onPacksLoaded});

  const auto& player = Global::dataMgr()->player();
  if (player->CanyonLevelId > 0) {
    const int levelId = player->CanyonLevelId;
    // Cleared before the fight opens, so that a fight left over from a move cut short is opened
    // once.
    player->CanyonLevelId = 0;
    openFight(levelId);
  }
  // Needed at the opening too: the avatar may already stand where the cheap throw has to be
  // closed.
  enableControls(true);
}

void CanyonLayer::onPacksLoaded(const Ref<ResLoadingGroup>& group) {
  dicePack_ = group->getAnimationPack("dice");
  boxPack_ = group->getAnimationPack("box");
}

void CanyonLayer::enableControls(bool enabled) {
  if (isDisposed()) return;
  resetButton_->setEnabled(enabled);
  setCloseButtonEnable(enabled);
  for (const auto& cell : buttons_) {
    // At square 23 type 2 still follows `enabled`; at 24 it stays off. Types 0 and 1 don't depend
    // on the square.
    cell->setEnabled(enabled && (cell->type() != 2 || currentStep() < cheapThrowLastStep));
  }
}

void CanyonLayer::showResetsLeft() {
  // A count above the day's allowance makes the rest negative: 3 resets used give -1, shown as 0.
  resetTimes_->setValue(std::to_string(std::max(0, resetsLeft())));
}

void CanyonLayer::refreshBalances() {
  if (isDisposed()) return;
  money_->upateValue();
  gold_->upateValue();
}

// The avatar and the camera.

void CanyonLayer::placeAvatar() {
  // The square hidden under the previous avatar comes back before another is hidden.
  if (hiddenIndex_ >= 0) {
    if (const auto node = hiddenIndex_ < static_cast<int>(nodes_.size())
                              ? nodes_[static_cast<std::size_t>(hiddenIndex_)]
                              : nullptr)
      node->setVisible(true);
    hiddenIndex_ = -1;
  }
  if (avatarData_)
    avatarData_->off(GameEvent::MOVE_DIRECTION_CHANGED, this, &CanyonLayer::onAvatarDirection);
  disposeAndReset(avatar_);
  disposeAndReset(avatarData_);

  Point at{StartX, StartY};
  // Squares count from 1 and `nodes_` from 0, so step 5 is node 4. Step 0 gives -1: the avatar
  // stands at the start point and no square is hidden.
  const int index = currentStep() - 1;
  if (index >= 0 && index < static_cast<int>(nodes_.size())) {
    const auto& node = nodes_[static_cast<std::size_t>(index)];
    at = {node->x(), node->y()};
    node->setVisible(false);
    hiddenIndex_ = index;
  }
  avatarData_ = CommonScene::getUnitData(at);
  avatarData_->combatCamp = 1;
  avatarData_->setJuggler(Ref<Juggler>(&juggler()));
  avatar_ = make<HallSceneUnit>();
  avatar_->attach(avatarData_);
  avatar_->setTouchable(false);
  bg_->addChild(avatar_);
  followAvatar();
}

void CanyonLayer::followAvatar() {
  if (!avatar_ || !bg_) return;
  const double x = avatarData_ ? avatarData_->moveMgr()->position().x : avatar_->x();
  // Puts the avatar in the middle of the view, 800 wide, cut to whole pixels and held within the
  // board's ends. An avatar at 300 gives 100, held to 0; one at 1000 gives -600; one at 2100 is
  // within 400 of the right end, so the board stops at 800 - 2400 = -1600.
  double boardX = 400 - static_cast<int>(x);
  if (boardX > 0) boardX = 0;
  if (x + 400 >= CanyonBg::Width || boardX < 800 - CanyonBg::Width) boardX = 800 - CanyonBg::Width;
  bg_->setX(boardX);
}

void CanyonLayer::advanceTime(double /*seconds*/) {
  if (isMoving_) followAvatar();
}

void CanyonLayer::onDispose() {
  // A move cut short leaves its square, and its fight, to the next opening.
  if (const auto player = Global::dataMgr()->player()) {
    // Appended as the newest entry, so that `currentStep` finds the move's target at the next
    // opening.
    if (squareUnwritten_) player->CanyonPassLevel.push_back(target_);
    // Read by `initialize`, which then opens the fight.
    if (fightUnopened_) player->CanyonLevelId = lastValue_;
  }
  squareUnwritten_ = false;
  fightUnopened_ = false;
  packs_.cancel();
  leaveJugglers();
  if (diceClip_) diceClip_->leaveJugglers();
  if (boxClip_) boxClip_->leaveJugglers();
  diceClip_ = nullptr;
  boxClip_ = nullptr;
  dicePack_ = nullptr;
  boxPack_ = nullptr;
  if (avatarData_) avatarData_->dispose();
  avatarData_ = nullptr;
  avatar_ = nullptr;
  nodes_.clear();
  moving_.release();
  resetting_.release();
  GameWindows::onDispose();
}

Callback<void()> CanyonLayer::whenLost() {
  // The number ties the later check to its own request: if request 2 has been sent by the time the
  // check for request 1 runs, 1 differs from 2 and nothing is ended.
  const int sent = ++sent_;
  awaitingReply_ = true;
  // A request ends just before its reply: one still unanswered a turn later was lost, and ends
  // as a refusal does.
  return {this, [this, sent] {
            juggler().delayCall({this,
                                 [this, sent] {
                                   if (isDisposed() || !awaitingReply_ || sent != sent_) return;
                                   awaitingReply_ = false;
                                   endMove();
                                 }},
                                0);
          }};
}

// A reset.

void CanyonLayer::onReset() {
  if (isBusy()) return;
  Global::windowMgr()->confirmMsg(Lang::Canyon_ResetWarning(), {this, [this](bool yes) {
                                                                  if (yes && !isDisposed())
                                                                    sendReset();
                                                                }});
}

void CanyonLayer::sendReset() {
  // Asked again because a move may have begun while the confirmation was open.
  if (isBusy()) return;
  if (resetsLeft() <= 0) return Global::windowMgr()->showMsg(Lang::Arena_HaveNoResetTimesToday());
  enableControls(false);
  resetting_.hold(Global::rpc()->ResetCanyon(), whenLost())
      .exception(this,
                 [this] {
                   // Lowered here too, or the check set up by `whenLost` would end the same
                   // request a second time.
                   awaitingReply_ = false;
                   enableControls(true);
                 })
      .callback(this, &CanyonLayer::onResetReply);
}

void CanyonLayer::onResetReply(int result) {
  awaitingReply_ = false;
  // A refusal leaves the passed squares and the day's count as they were.
  if (result != 0) return enableControls(true);
  const auto& player = Global::dataMgr()->player();
  // The player's record changes even if the window has closed, since the server has already
  // carried out the reset.
  player->CanyonTimes = player->CanyonTimes + 1;
  player->CanyonPassLevel.clear();
  if (isDisposed()) return;
  for (const auto& node : nodes_) {
    node->updata();
    node->setVisible(true);
  }
  // The loop has made the squares visible again, so `placeAvatar` has none to bring back. With the
  // passed squares cleared, it puts the avatar at the start point.
  hiddenIndex_ = -1;
  placeAvatar();
  showResetsLeft();
  enableControls(true);
}

}  // namespace pelor::ui::canyon
