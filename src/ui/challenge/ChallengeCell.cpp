/*
 * Draws one challenge as a card whose look follows from stateOf. The list's row arrives in
 * commitData, which exchanges the picture if needed and calls redraw; the counters' update event
 * and the end of a cooldown call redraw directly. redraw settles on one case and leaves the label
 * and the button to showStatus and showEnter. A tap on Enter asks stateOf again, since the state
 * may have moved on since the last redraw.
 */
#include "ui/challenge/ChallengeCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "engine/display/TouchEvent.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "ui/challenge/ChallengeDetailPane.h"
#include "ui/challenge/ChallengeDifficultyPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::challenge {
namespace {

constexpr int firstCardGuide = 89;
constexpr int bossCombatType = 2;
// Stands 30 above the Enter button at 266.
constexpr double statusY = 236;
/// Where the status stands on a card that has no Enter button beneath it.
constexpr double bossStatusY = 262;
constexpr double enterY = 266;

}  // namespace

ChallengeCell::ChallengeCell() = default;

ChallengeCell::~ChallengeCell() = default;

void ChallengeCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "day_actity_bg"));
  // The layer is added before the status, so a picture exchanged later still lies beneath the
  // text.
  pictureLayer_ = add<Sprite>({.touchable = false});
  status_ = add<GameLabel>({.x = 8, .y = statusY, .width = Width - 16, .touchable = false}, "",
                           LabelStyle{.size = 16,
                                      .filter = FilterType::ThickOutline,
                                      .align = TextAlign::Center,
                                      .wrap = true});
  Global::dataMgr()->on(GameEvent::DAILYACTIVITY_UPDATE, this, &ChallengeCell::redraw);
}

void ChallengeCell::commitData() {
  const auto row = item();
  if (!row) return;
  // A new picture is loaded only when the card gets another row or has none yet; a commit of the
  // same row keeps the picture and just redraws.
  if (shownType_ != row->ID || !picture_) {
    if (picture_) picture_->dispose();
    picture_ = pictureLayer_->addChild({.x = 8, .y = 8, .touchable = false},
                                       Res::getImage("challenge/" + std::to_string(row->Shape)));
    shownType_ = row->ID;
  }
  // A row reused for another item is no longer the first card.
  if (index() == 0) {
    offerToGuide(Ref<DisplayObject>(this), {firstCardGuide});
  } else {
    withdrawFromGuide(Ref<DisplayObject>(this), {firstCardGuide});
  }
  redraw();
}

void ChallengeCell::onRemovedFromStage() {
  // A row scrolled out of view waits to be reused for another item.
  withdrawFromGuide(Ref<DisplayObject>(this), {firstCardGuide});
  CellOf<ChallengeRow>::onRemovedFromStage();
}

void ChallengeCell::redraw() {
  const auto row = item();
  // The update event can come while the card holds no row or is off the stage; nothing is drawn
  // then.
  if (!row || !isOnStage()) return;
  const int type = row->ID;
  const bool isBossCard = row->CombatType == bossCombatType;
  const ChallengeState state = stateOf(type);
  // The old countdown goes first whatever case follows, because only the cooldown case makes a new
  // one; otherwise it would stay beside the next status or be doubled.
  disposeAndReset(cooldown_);

  // The cases run from the strongest obstacle down: closed, level, cooldown, tries. A challenge
  // that is closed and also above the player's level therefore shows its opening time, not the
  // level.
  if (!state.open) {
    showStatus(openTimeText(type), false);
    return showEnter(!isBossCard, false);
  }
  if (!state.allowed) {
    showStatus(Common::Substitute(Lang::Challenge_Level(), state.openLevel), false);
    // Unlike the other cases, the level lock shows a disabled Enter on boss cards too.
    return showEnter(true, false);
  }
  // Enter stays enabled even when nothing can pay, so that a tap reaches onEnter and its message.
  showEnter(!isBossCard, true);
  // A cooldown matters only while something can pay for the fight; otherwise the card falls
  // through to the text about the tries.
  if (state.canPay() && state.coolingDown()) {
    showStatus("", false);
    // Takes the height of the emptied status label, which showEnter has just set: 236 above a
    // button, 262 without one. showEnter must therefore run before this.
    cooldown_ =
        add<GameTimeCtl>({.x = 20, .y = status_->y(), .width = Width - 40, .touchable = false},
                         Lang::CoolingTime(), TimeStyle::Digital,
                         TitleLabelStyle{.titleColor = AssetsPack::LABEL_RED,
                                         .valueColor = AssetsPack::LABEL_RED,
                                         .filterType = FilterType::ThickOutline});
    cooldown_->setTime(state.cooldownLeft);
    // The width is right only once the label is laid out. A countdown 95 wide then starts at (215
    // - 95) / 2 = 60.
    cooldown_->timeLab()->validate();
    cooldown_->setX((Width - cooldown_->width()) / 2);
    cooldown_->on(Event::Complete, this, &ChallengeCell::redraw);
    return;
  }
  if (state.triesLeft > 0) {
    showStatus(
        Lang::Today_Have_Count() + Common::Substitute(Lang::Activity_Times(), state.triesLeft),
        true);
  } else {
    showStatus(Lang::Not_Challenge_Count(), false);
  }
}

void ChallengeCell::showStatus(const std::string& text, bool usable) {
  status_->setText(text);
  status_->setColor(usable ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED);
}

// The button is made when first needed and kept across redraws, so its listeners are added once
// for each button; it is disposed when the card turns to a case without Enter.
void ChallengeCell::showEnter(bool shown, bool enabled) {
  // Without Enter the status drops into the button's place.
  status_->setY(shown ? statusY : bossStatusY);
  if (!shown) {
    disposeAndReset(enter_);
    return;
  }
  if (!enter_) {
    enter_ = add<GameButton>({.x = (Width - 110) / 2, .y = enterY, .width = 110}, Lang::Enter());
    enter_->on(Event::Triggered, this, &ChallengeCell::onEnter);
    // A tap on Enter is not one on the card as well.
    enter_->on(Event::Touch, this, [](TouchEvent& event) { event.stopPropagation(); });
  }
  enter_->setEnabled(enabled);
}

void ChallengeCell::onEnter() {
  const auto row = item();
  if (!row) return;
  // The cooldown is not checked here: the pane opens during it, and refuses the fight when a
  // difficulty is chosen.
  if (!stateOf(row->ID).canPay()) {
    return Global::windowMgr()->showMsg(Lang::Not_Challenge_Count());
  }
  Global::windowMgr()->popUp(make<ChallengeDifficultyPane>(row->ID));
}

void ChallengeCell::TriggeredHander() {
  if (const auto row = item()) Global::windowMgr()->toopTip(make<ChallengeDetailPane>(row));
}

void ChallengeCell::onDispose() {
  pictureLayer_ = nullptr;
  picture_ = nullptr;
  status_ = nullptr;
  cooldown_ = nullptr;
  enter_ = nullptr;
  CellOf<ChallengeRow>::onDispose();
}

}  // namespace pelor::ui::challenge
