/*
 * Runs the window of a stage run: a map that scrolls sideways with a chain of fight markers and
 * boxes, under a bar with the resets and rules. initialize waits for the run's data if need be,
 * then build makes the fixed parts and updata brings chain and counts in line with the run; it
 * runs again after a box or a reset. Taps come back through onStageTap, and a box goes from the
 * request through its clip to the subclass's showBox. The buttons live in buttons_, and their
 * animation pack may arrive late.
 */
#include "ui/expedition/StageRunLayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/TimeText.h"
#include "game/records/ExpeditionMonsterDB.h"
#include "game/records/ResourceDB.h"
#include "ui/expedition/ExpeditionButton.h"
#include "ui/expedition/ExpedititonBg.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/icons/ExpeditionIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/RulePane.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::expedition {
namespace {

constexpr int stageCount = 15;
constexpr int refreshHour = 4;
constexpr double barX = 8;
constexpr double barY = 6;
constexpr double barHeight = 44;
constexpr double barAlpha = 0.6;
constexpr double buttonGap = 8;
constexpr double countWidth = 150;
constexpr Rgb warningColor = 0xFF3C00;

/// The enemies of the stage to fight, with the button that starts it. It shows the run's enemies
/// as they are when it opens.
class EmenyFormation : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 540;
  static constexpr double Height = 130;

  EmenyFormation(int stage, RecordList<ExpeditionMonsterDB> enemies, Callback<void()> start)
      : ScaleDisplayObjectAnimatable(Width, Height),
        stage_(stage),
        enemies_(std::move(enemies)),
        start_(std::move(start)) {}

 protected:
  void onCreate() override {
    ScaleDisplayObjectAnimatable::onCreate();
    addChild({.width = Width, .height = Height, .touchable = false},
             Res::getScale9Image("ui/ui", "challenge_level_bg"));
    add<TitleLabel>({.x = 20, .y = 12}, Lang::BurningExpedition_EnemyTeam(),
                    " (" + std::to_string(stage_) + "/" + std::to_string(stageCount) + ")");
    constexpr double iconX = 20;
    constexpr double iconY = 40;
    constexpr double iconGap = 78;
    for (std::size_t i = 0; i < 5; ++i) {
      // A missing enemy leaves its place empty instead of closing the row: with the second absent,
      // the third still stands at 20 + 2 * 78 = 176.
      if (i >= enemies_.size() || !enemies_[i]) continue;
      const auto icon =
          add<ExpeditionIcon>({.x = iconX + iconGap * static_cast<double>(i), .y = iconY}, true);
      icon->setRoleIcon(enemies_[i]);
      icon->setRoleDync(enemies_[i]);
    }
    const auto start = add<GameImageButton>({.x = 418, .y = 44, .scale = 0.48});
    start->setUrl("combatui/start_combat");
    start->on(Event::Triggered, this, [this] {
      // The callback is copied before remove, because disposing the pane resets start_; the copy
      // is called once the pane has been told to go.
      const auto start = start_;
      remove();
      start();
    });
  }

  void onDispose() override {
    start_.reset();
    enemies_.clear();
    ScaleDisplayObjectAnimatable::onDispose();
  }

 private:
  int stage_;
  RecordList<ExpeditionMonsterDB> enemies_;
  Callback<void()> start_;
};

}  // namespace

StageRunLayer::StageRunLayer(const RunMode& mode)
    : GameWindows(designArea().width, designArea().height), mode_(mode) {}

StageRunLayer::~StageRunLayer() = default;

Ref<ExpeditionButton> StageRunLayer::marker(int stage) const {
  for (const auto& button : buttons_) {
    if (button->dataId() == stage && button->type() == ExpeditionButton::Fight) return button;
  }
  return nullptr;
}

Ref<ExpeditionButton> StageRunLayer::box(int stage) const {
  for (const auto& button : buttons_) {
    if (button->dataId() == stage && button->type() == ExpeditionButton::Box) return button;
  }
  return nullptr;
}

void StageRunLayer::initialize() {
  // Without the run's data the window stays empty until the answer comes, and updata does nothing
  // meanwhile, as isBuilt_ is still false.
  if (mode_.isFetched()) {
    build();
  } else {
    mode_.requestInfo({this, [this] {
                         if (!isDisposed()) build();
                       }});
  }
}

void StageRunLayer::build() {
  map_ = add<ScrollContainer>({.x = 0,
                               .y = (Enums::fullHeight - MapHeight) / 2,
                               .width = static_cast<double>(Enums::fullWidth),
                               .height = MapHeight});
  map_->setVerticalScrollPolicy(ScrollPolicy::Off);
  map_->setHorizontalScrollPolicy(ScrollPolicy::On);
  map_->on(Event::Scroll, this, &StageRunLayer::onScroll);
  background_ = mode_.kind == RunMode::TimeRift ? make<TimeRiftBg>() : make<ExpedititonBg>();
  map_->content()->addChild(background_);

  // The bar goes in before its controls to lie beneath them, and gets its width last, once their
  // sizes are known.
  bar_ =
      addChild({.x = barX, .y = barY, .height = barHeight, .alpha = barAlpha, .touchable = false},
               Res::getScale9Image("ui/ui", "round_panel"));
  double x = barX + 10;
  resetCount_ = add<TitleLabel>({.x = x, .y = barY + 12}, Lang::BurningExpedition_ResetTime(), "");
  x += countWidth;
  resetButton_ = add<GameButton>({.x = x, .y = barY + 4}, Lang::BurningExpedition_Restart());
  resetButton_->on(Event::Triggered, this, &StageRunLayer::onReset);
  resetButton_->validate();
  x += resetButton_->width() + buttonGap;
  x = addBarControls(x, barY + 4);
  rulesButton_ = add<GameButton>({.x = x, .y = barY + 4}, Lang::Arena_Rules());
  rulesButton_->on(Event::Triggered, this, &StageRunLayer::showRules);
  rulesButton_->validate();
  // The panel ends 10 past the rules button: with that at 500 and 70 wide, 500 + 70 + 10 - 8 gives
  // 572.
  bar_->setWidth(x + rulesButton_->width() + 10 - barX);

  isBuilt_ = true;
  updata(true);
  Global::normalMgr()->on(GameEvent::EXPEDITION_RESET_TIME, this,
                          &StageRunLayer::onResetTimesCleared);

  // The chain exists before the load starts, so onPack finds its buttons even when the pack is
  // there at once.
  const auto group = Res::createGroup();
  group->loadAnimPack(mode_.pack, mode_.pack);
  group->start({this, [this](const Ref<ResLoadingGroup>& loaded) {
                  onPack(loaded->getAnimationPack(mode_.pack));
                }});
}

void StageRunLayer::onPack(const Ref<AnimationPack>& pack) {
  if (!pack || isDisposed()) return;
  pack_ = pack;
  for (const auto& button : buttons_) button->setPack(pack_);
}

void StageRunLayer::updata(bool scroll) {
  if (!isBuilt_ || isDisposed()) return;
  buildChain();
  refreshResets();
  refreshBar();
  if (scroll && !buttons_.empty()) {
    // The last button is the box of the furthest stage in the chain, and half a screen is taken
    // off to bring it to the middle.
    const double x = buttons_.back()->stage().BoxPosX;
    map_->setHorizontalScrollPosition(std::floor(x - Enums::fullWidth / 2.0));
  }
}

// Reuses the buttons in order and makes only what is lacking. With stage 3 current the chain has
// six buttons; with stage 4 it gains two, and after a reset to stage 1 the last ones are disposed
// until two are left.
void StageRunLayer::buildChain() {
  std::size_t used = 0;
  const auto next = [&](int type) {
    if (used == buttons_.size() || buttons_[used]->type() != type) {
      const auto button = makeButton(type);
      button->callBackFun = {this, &StageRunLayer::onStageTap};
      background_->addChild(button);
      button->setPack(pack_);
      if (used < buttons_.size()) {
        buttons_[used]->dispose();
        buttons_[used] = button;
      } else {
        buttons_.push_back(button);
      }
    }
    return buttons_[used++];
  };
  for (const auto& stage : mode_.stages()) {
    next(ExpeditionButton::Fight)->init(stage);
    next(ExpeditionButton::Box)->init(stage);
    // Stages beyond the current one stay off the map; if none is current, the chain covers all the
    // sheet's stages.
    if (mode_.stateOf(stage.ID) == StageRun::Current) break;
  }
  while (buttons_.size() > used) {
    buttons_.back()->dispose();
    buttons_.pop_back();
  }
}

void StageRunLayer::refreshResets() {
  const int left = mode_.resetsLeft();
  resetCount_->setValue(left);
  // With none left, the count moves up from 12 to 3 below the bar's top to make room for the
  // warning line at 26.
  if (left <= 0) {
    if (!resetWarning_) {
      resetWarning_ = add<GameLabel>({.x = resetCount_->x(), .y = barY + 26}, "",
                                     LabelStyle{.color = warningColor, .size = 12});
    }
    resetWarning_->setText(Common::getRefreshTimeLine(refreshHour));
    resetCount_->setY(barY + 3);
  } else {
    if (resetWarning_) disposeAndReset(resetWarning_);
    resetCount_->setY(barY + 12);
  }
  // This only disables; the button is enabled again in onResetTimesCleared.
  if (!mode_.canReset()) resetButton_->setEnabled(false);
}

void StageRunLayer::onResetTimesCleared() {
  // The refresh comes first because it may disable the button, and enabling has to have the last
  // word.
  refreshResets();
  resetButton_->setEnabled(true);
}

void StageRunLayer::onScroll() {
  const double position = map_->horizontalScrollPosition();
  if (position < 0 || position > MaxScroll) {
    map_->setHorizontalScrollPosition(std::clamp(position, 0.0, MaxScroll));
    map_->stopScrolling();
  }
}

void StageRunLayer::onStageTap(ExpeditionButton& button, const RunMode::Stage&, int type) {
  if (type == ExpeditionButton::Fight) {
    showEnemies();
  } else {
    openBox(button);
  }
}

void StageRunLayer::showEnemies() {
  // The step counts from 0, so at step 3 the pane reads 4/15.
  Global::windowMgr()->toopTip(make<EmenyFormation>(
      mode_.step() + 1, mode_.enemies(), Callback<void()>{this, [this] { startFight(); }}));
}

void StageRunLayer::openBox(ExpeditionButton& box) {
  // The lock comes before the request, so that a second tap cannot ask for the same box.
  box.beginOpening();
  opening_ = Ref(&box);
  mode_.openBox({this, [this, box = Ref(&box)](bool opened, const RecordList<ResourceDB>& rewards) {
                   // The captured Ref keeps the button object alive, but a chain rebuilt in the
                   // meantime may have disposed it.
                   if (isDisposed() || box->isDisposed()) return;
                   if (!opened) return box->endOpening();
                   // Kept in the window because the clip ends later, when the reply's list may be
                   // gone.
                   rewards_ = rewards;
                   box->play({this, [this, box] { showBox(*box, rewards_); }});
                 }});
}

void StageRunLayer::showRewards(ExpeditionButton& box, const RecordList<ResourceDB>& rewards) {
  GetRewardPane::show("", rewards);
  box.setEnabled(true);
  // The opening flag was lowered when the clip ended, so this redraw reaches the opened box too;
  // the map stays where the player left it.
  updata(false);
  const auto windows = Global::windowMgr();
  for (const auto& reward : rewards) {
    if (reward && reward->Type == Enums::eResourceType_PARTNER) {
      windows->popUp(make<PartnerRewardEffect>(reward, StrongCallback<void()>{}, Point{x(), y()}));
    }
  }
}

void StageRunLayer::onReset() {
  if (resetting_.isBusy()) return;
  if (!mode_.canReset()) {
    Global::windowMgr()->showMsg(Lang::Arena_HaveNoResetTimesToday());
  } else if (!mode_.boxTaken()) {
    Global::windowMgr()->showMsg(Lang::BurningExpedition_HaveBoxNotOpen());
  } else if (const auto box = opening_.lock(); box && box->isOpening()) {
    // Its clip still plays: the reset would take the box away before it has shown what it held.
    return;
  } else {
    Global::windowMgr()->confirmMsg(mode_.resetWarning(), {this, &StageRunLayer::confirmReset});
  }
}

void StageRunLayer::confirmReset(bool confirmed) {
  // Asked again because the state may have changed while the question stood open.
  if (!confirmed || resetting_.isBusy()) return;
  if (mode_.isUntouched()) {
    Global::windowMgr()->showMsg(Lang::BurningExpedition_CanNotReset());
    return;
  }
  // The call is held only if one was sent, and the redraw follows whatever the answer was.
  if (auto sent = mode_.reset({this, [this](bool) { updata(true); }})) resetting_.hold(*sent);
}

void StageRunLayer::showRules() {
  Global::windowMgr()->popUp(make<RulePane>(
      RuleTexts{Lang::Arena_Rules(), mode_.ruleHeading(), mode_.rules(), mode_.rulesAreHtml}));
}

void StageRunLayer::onDispose() {
  resetting_.release();
  buttons_.clear();
  rewards_.clear();
  pack_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::expedition
