// The throw of a die: the request, the dice clip, the walk, the box clip and the reward.

#include <cstdint>
#include <string>
#include <utility>

#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/NumberText.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/canyon/CanyonButtonCell.h"
#include "ui/canyon/CanyonLayer.h"
#include "ui/canyon/CanyonNode.h"
#include "ui/canyon/CanyonRandom.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::canyon {
namespace {

// These values arrive as the combatType of the move reply, so they cannot be renumbered here
// alone. The kind also decides how the reply's last number is read: as the multiplier for
// Multiplied, as the level to fight for Fight and BoxFight.
enum Landing { Reward = 1, Items = 2, Multiplied = 3, Gold = 4, Fight = 5, BoxFight = 6 };

constexpr int rewardTextSize = 20;

/// A clip that plays once on the main juggler and then calls `done`; none when the pack lacks it.
Ref<MovieClip> playClip(const Ref<AnimationPack>& pack, const std::string& name,
                        Callback<void()> done) {
  const auto clip = pack ? pack->createAnimation(name) : nullptr;
  if (!clip) return nullptr;
  clip->setTouchable(false);
  clip->setCompleteCB(std::move(done));
  juggler().add(clip);
  return clip;
}

}  // namespace

void CanyonLayer::onDice(Event& event) {
  if (isBusy() || !event.data().is<CanyonInfo>()) return;
  const auto info = event.data().as<CanyonInfo>();
  // On square 25 no square is left ahead, so a tap on a die asks for a reset instead and sends no
  // move.
  if (currentStep() >= SquareCount) return onReset();
  if (!info.enougheResource(true)) return;

  // Two flags, because they fall at different times: isMoving_ already on landing, isPlaying_ not
  // before endMove, so the box clip and the reveal still count as part of the throw.
  isMoving_ = true;
  isPlaying_ = true;
  enableControls(false);
  const int from = currentStep();
  moving_.hold(Global::rpc()->RequestCanyonMove(info.type), whenLost())
      .exception(this,
                 [this] {
                   awaitingReply_ = false;
                   endMove();
                 })
      .callback(this, [this, from](int result, int step, int combatType,
                                   const RecordList<ResourceDB>& rewards, int multiple) {
        awaitingReply_ = false;
        if (result != 0) return endMove();
        // Only a square ahead of the avatar, on the board, is a move.
        const bool ahead = step > from && step <= SquareCount;
        // From 23, a reply of 24 or 25 passes, while 23 or 26 ends the move with nothing written.
        // Past this check steps_ is at least 1 and target_ is at most 25.
        if (!ahead) return endMove();
        if (isDisposed()) {
          // What the window no longer shows, the next opening reads from the record.
          const auto& player = Global::dataMgr()->player();
          player->CanyonPassLevel.push_back(step);
          if (combatType == Fight || combatType == BoxFight) player->CanyonLevelId = multiple;
          return;
        }
        // The reply names a square, not a distance. From 7 to 11 makes steps_ 4, which picks the
        // clip s_4.
        steps_ = step - from;
        target_ = step;
        landing_ = combatType;
        rewards_ = rewards;
        lastValue_ = multiple;
        squareUnwritten_ = true;
        fightUnopened_ = combatType == Fight || combatType == BoxFight;
        onMoved();
      });
}

void CanyonLayer::onMoved() {
  diceClip_ = playClip(dicePack_, "s_" + std::to_string(steps_), {this, [this] { onDiceEnded(); }});
  // Without its clip the throw goes straight on to the walk.
  if (!diceClip_) return onDiceEnded();
  diceClip_->setPosition(400 - 40, height() / 2 + 100);
  addChild(diceClip_);
}

void CanyonLayer::onDiceEnded() {
  // Empty when onMoved found no clip and came straight here.
  if (diceClip_) disposeAndReset(diceClip_);
  const int from = target_ - steps_;
  // The square is recorded before the walk, so a window closed on the way keeps it. From here on
  // the record names the landing square while the avatar is still walking towards it.
  Global::dataMgr()->player()->CanyonPassLevel.push_back(target_);
  squareUnwritten_ = false;
  walk_.clear();
  // Squares count from 1 but nodes_ from 0, so index from is already the square after the start.
  // From 7 to 11 this queues 7, 8, 9 and 10, which are squares 8 to 11.
  for (int index = from; index < target_; ++index) walk_.push_back(index);
  // The square hidden at the last landing comes back into view as the avatar leaves it.
  if (hiddenIndex_ >= 0 && hiddenIndex_ < static_cast<int>(nodes_.size())) {
    nodes_[static_cast<std::size_t>(hiddenIndex_)]->setVisible(true);
  }
  hiddenIndex_ = -1;
  walkNext();
}

// Starts one leg and returns; onAvatarDirection calls it again when the avatar stops. A leg that
// moveTo turns down is skipped in favour of the next, and an empty queue means the avatar has
// landed.
void CanyonLayer::walkNext() {
  // Without an avatar there is nothing to walk, but the move must still land, pay and give the
  // controls back.
  if (!avatarData_) return onLanded();
  const auto& moves = avatarData_->moveMgr();
  while (!walk_.empty()) {
    const int index = walk_.front();
    walk_.pop_front();
    if (index < 0 || index >= static_cast<int>(nodes_.size())) continue;
    const auto& node = nodes_[static_cast<std::size_t>(index)];
    // No listener is attached at this point, so a stop raised here cannot pass for an arrival. It
    // is attached below, once the new leg is under way.
    moves->stopMove();
    if (moves->moveTo({node->x(), node->y()})) {
      avatarData_->on(GameEvent::MOVE_DIRECTION_CHANGED, this, &CanyonLayer::onAvatarDirection);
      return;
    }
  }
  onLanded();
}

void CanyonLayer::onAvatarDirection() {
  // The event also tells of turns along the way; only the stop ends a leg.
  if (!avatarData_ || avatarData_->moveMgr()->moveDirection() != MoveManager::MOVEDIRECTION_STOP)
    return;
  // Taken off before walkNext, which stops the avatar and attaches the listener anew for the next
  // leg.
  avatarData_->off(GameEvent::MOVE_DIRECTION_CHANGED, this, &CanyonLayer::onAvatarDirection);
  walkNext();
}

void CanyonLayer::onLanded() {
  followAvatar();
  const int index = target_ - 1;
  Ref<CanyonNode> node;
  if (index >= 0 && index < static_cast<int>(nodes_.size())) {
    node = nodes_[static_cast<std::size_t>(index)];
    // Redrawn after onDiceEnded has recorded the square, so a box is drawn open. It is then hidden
    // while the avatar stands on it, and hiddenIndex_ remembers which one to show again.
    node->updata();
    node->setVisible(false);
    hiddenIndex_ = index;
  }
  isMoving_ = false;
  // A plain fight has no box to open. BoxFight goes on to play its box clip first.
  if (landing_ == Fight) return rewardStep();
  // A square of type 3 plays box_3_play.
  const std::string name = "box_" + std::to_string(node ? node->type() : 0) + "_play";
  boxClip_ = playClip(boxPack_, name, {this, [this] {
                                         disposeAndReset(boxClip_);
                                         rewardStep();
                                       }});
  // A box without its clip has opened already.
  if (!boxClip_) return rewardStep();
  boxClip_->setPosition(width() / 2, height() / 2);
  addChild(boxClip_);
}

void CanyonLayer::rewardStep() {
  switch (landing_) {
    case Reward:
    case Items:
    case Gold:
      showRewards(1);
      break;
    case Multiplied: {
      // Without a first reward there is nothing to multiply: what came is told as it is.
      const auto first = rewards_.empty() ? nullptr : rewards_.front();
      if (!first) {
        showRewards(1);
        break;
      }
      // The reveal rolls only the first reward's amount, but showRewards then multiplies each
      // reward in the list. With 50 and a multiplier of 3, the reels show 50 and 3 and the message
      // tells 150.
      Global::windowMgr()->popUp(make<CanyonRandom>(Multiplied, first->Num, lastValue_,
                                                    Callback<void()>{this, [this] {
                                                                       showRewards(lastValue_);
                                                                       endMove();
                                                                     }}));
      // Leaves without endMove: the reveal's callback calls it, so the controls stay off while the
      // numbers roll.
      return;
    }
    case Fight:
    case BoxFight:
      fightUnopened_ = false;
      openFight(lastValue_);
      break;
    // A kind outside the enum shows nothing and just ends the move, so the controls still come
    // back.
    default:
      break;
  }
  endMove();
}

// Refused, failed and played-out throws all end here. It writes nothing to the record; it only
// frees the controls and redraws the balances.
void CanyonLayer::endMove() {
  isMoving_ = false;
  isPlaying_ = false;
  enableControls(true);
  refreshBalances();
}

// Only tells what was won; nothing is added to the record here. With an empty list the message is
// the bare opening text.
void CanyonLayer::showRewards(int times) {
  std::string text = Lang::GetRewardMsg();
  for (const auto& reward : rewards_) {
    if (!reward) continue;
    // Widened before the multiplication, so the product is taken in 64 bits: 1,000,000 times 3,000
    // would not fit in 32.
    const std::int64_t amount = std::int64_t{reward->Num.value()} * times;
    text +=
        " " + Common::setColorToString(Common::timesOf(reward->name(), amount),
                                       Common::ItemColor(reward->qualitycolor()), rewardTextSize);
  }
  Global::windowMgr()->showMsg(text);
}

void CanyonLayer::openFight(int levelId) {
  Global::windowMgr()->popUpFormation(
      make<EnterCombatBase>(Enums::SceneType_Canyon, 0, Value(levelId)));
}

}  // namespace pelor::ui::canyon
