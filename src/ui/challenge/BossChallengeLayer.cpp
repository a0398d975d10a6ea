/*
 * Shows today's boss with its countdowns, the bosses of the next two days and a button that leads
 * to the choice of difficulty. The boss is looked up once, while the window is built, and the
 * title, countdowns, icons and figure all depend on it; on a day without one, only the ruled lines
 * and the button appear. The figure and the background load together and join the window later, in
 * onFigure. Tapping the figure opens the boss's details.
 */
#include "ui/challenge/BossChallengeLayer.h"

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/DataManager.h"
#include "game/model/hub/ChallengeModel.h"
#include "game/records/DailyActCombatData.h"
#include "ui/challenge/BossIcon.h"
#include "ui/challenge/ChallengeDetailPane.h"
#include "ui/challenge/ChallengeDifficultyPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/counters/GameTimeCtl.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::challenge {
namespace {

constexpr double Width = 800;
constexpr double Height = 450;
constexpr int bossCombatType = 2;
constexpr double figureScale = 1.2;
constexpr double figureY = 320;
constexpr double enterWidth = 120;
/// The title pictures' width, which the longest boss name needs; each arrives after the window is
/// built, so it is centred by this.
constexpr double titleWidth = 360;

/// The bosses after today's, in the order in which they take its place.
std::vector<ChallengeRow> comingAfter(const ChallengeRow& today) {
  // Rows ahead of today's wrap round to the end: with A, B, C and D in the sheet and C today, the
  // result is D, A, B. If today's row is not among them, the sheet's own order comes back.
  std::vector<ChallengeRow> before;
  std::vector<ChallengeRow> after;
  bool passed = false;
  for (const auto row : SheetDailyActivityTypeData::findByCombatType(bossCombatType)) {
    if (row == today) {
      passed = true;
    } else {
      (passed ? after : before).push_back(row);
    }
  }
  after.insert(after.end(), before.begin(), before.end());
  return after;
}

}  // namespace

BossChallengeLayer::BossChallengeLayer() : GameWindows(Width, Height) {}

BossChallengeLayer::~BossChallengeLayer() = default;

void BossChallengeLayer::initialize() {
  // An id of 0 means that no boss is on today, and boss_ stays empty.
  const int current = Global::dataMgr()->getCurrentBossChallengeId();
  if (current != 0) boss_ = SheetDailyActivityTypeData::findByPK(current);

  add<DrawThreeLine>({.x = (Width - 750) / 2, .y = 20, .touchable = false}, 750, 48);
  if (boss_) {
    addChild({.x = (Width - titleWidth) / 2, .y = 14, .touchable = false},
             Res::getImage("challenge/title_" + std::to_string(boss_->ID)));
    addCountdowns();
    addComing();
    loadFigure();
  }
  enter_ = add<GameButton>({.x = (Width - enterWidth) / 2, .y = Height - 70, .width = enterWidth},
                           Lang::EnterCombat());
  enter_->on(Event::Triggered, this, &BossChallengeLayer::onEnter);
}

void BossChallengeLayer::addCountdowns() {
  const auto style = TitleLabelStyle{.filterType = FilterType::ThickOutline};
  timeLeft_ = add<GameTimeCtl>({.x = 40, .y = 90, .touchable = false}, Lang::LastCombatTime(),
                               TimeStyle::Digital, style);
  timeLeft_->endTime(ChallengeModel::nextDayStart());

  const ChallengeState state = stateOf(boss_->ID);
  triesLeft_ = state.triesLeft;
  tries_ = add<GameTimeCtl>({.x = 40, .y = 120, .touchable = false}, "", TimeStyle::Digital, style);
  const auto counter = Global::dataMgr()->getDailyActivityCombatInfoByType(boss_->ID);
  // One control serves two purposes. While the cool-down runs it counts down to CDTime, and its
  // completion switches it to the number of tries; with no cool-down left it shows the tries at
  // once.
  if (counter && Common::nowSeconds() < double(counter->CDTime)) {
    tries_->setText(Lang::Arena_NextChallengeTime());
    tries_->on(Event::Complete, this, &BossChallengeLayer::showTries);
    tries_->endTime(double(counter->CDTime));
  } else {
    showTries();
  }
}

void BossChallengeLayer::showTries() {
  // The countdown is stopped first, because its time label now holds a fixed number.
  tries_->stop();
  tries_->setText(Lang::Arena_RemainChallengeTimes());
  tries_->timeLab()->setValue(std::to_string(triesLeft_));
}

void BossChallengeLayer::addComing() {
  const auto coming = comingAfter(boss_);
  const std::pair<std::string, double> places[] = {{Lang::TomorrowOpen(), 100},
                                                   {Lang::AfterTomorrowOpen(), 220}};
  // At most two icons, and fewer when the sheet has fewer bosses: with two rows in all, only
  // tomorrow's appears.
  for (std::size_t i = 0; i < std::min(coming.size(), std::size(places)); ++i) {
    coming_.push_back(add<BossIcon>({.x = 700, .y = places[i].second}, coming[i], places[i].first));
  }
}

void BossChallengeLayer::loadFigure() {
  const auto hero = SheetRoleData::findByPK(boss_->RoleId);
  loading_ = Res::createGroup();
  // Without a role row no pack is asked for, and the background still loads alone.
  if (hero) loading_->loadAnimPack("role/combat/" + std::to_string(hero->Shape), "mc");
  loading_->loadImage("challenge/boosbg", "bg");
  loading_->start({this, &BossChallengeLayer::onFigure});
}

void BossChallengeLayer::onFigure(const Ref<ResLoadingGroup>& group) {
  // The load is over, so onDispose has nothing left to cancel.
  loading_ = nullptr;
  if (const auto picture = group->getImage("bg")) {
    picture->setY((Height - picture->height()) / 2);
    // It arrives after the labels and buttons were added, so it goes in at the very back; on top
    // it would cover them.
    addChildAt(picture, 0);
  }
  const auto pack = group->getAnimationPack("mc");
  const auto clip = pack ? pack->createAnimation("Stand") : nullptr;
  // Without the clip there is no figure to tap, and the rest of the window works as before.
  if (!clip) return;
  // The clip sits inside a button, which is what makes the figure answer a tap.
  figure_ = add<SpriteButton>({});
  figure_->addChild(clip);
  clip->setScale(figureScale);
  clip->setPosition({Width / 2, figureY});
  juggler().add(clip);
  figure_->on(Event::Triggered, this, &BossChallengeLayer::showDetails);
}

void BossChallengeLayer::showDetails() {
  if (boss_) Global::windowMgr()->toopTip(make<ChallengeDetailPane>(boss_));
}

void BossChallengeLayer::onEnter() {
  // The button is there even without a boss, so that case is caught here and gets the same message
  // as having no challenge left. The state is read afresh at the tap, as triesLeft_ dates from
  // when the window was built.
  if (!boss_ || !stateOf(boss_->ID).canPay()) {
    return Global::windowMgr()->showMsg(Lang::Not_Challenge_Count());
  }
  Global::windowMgr()->popUp(make<ChallengeDifficultyPane>(boss_->ID));
}

void BossChallengeLayer::onDispose() {
  // A window closed during the load calls it off, since onFigure would add children to it. The
  // member is emptied before the cancel.
  if (const auto group = std::exchange(loading_, nullptr)) group->cancel();
  timeLeft_ = nullptr;
  tries_ = nullptr;
  enter_ = nullptr;
  coming_.clear();
  figure_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::challenge
