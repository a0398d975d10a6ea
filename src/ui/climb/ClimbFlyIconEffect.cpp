/*
 * Shows a reward box that previews its contents when tapped, and plays a show when rewards are
 * pending. The show is a chain in which each step starts the next on completion: load, move to the
 * centre, open the box, raise the light, then fly the icons one by one. flyNext repeats until the
 * level manager has no reward left, and then offers the collect button. Collecting clears the
 * stage, returns to the idle box and calls delayFun. isShowing_ spans all of this and blocks a
 * second start.
 */
#include "ui/climb/ClimbFlyIconEffect.h"

#include <algorithm>
#include <cmath>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "engine/display/Tween.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetClimbLevelData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/rewards/FlyIcon.h"
#include "ui/toolkit/rewards/RewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::climb {
namespace {

constexpr char boxPack[] = "ui/expedition";
constexpr char lightPack[] = "ui/climplight";
constexpr double idleX = 70;
constexpr double idleRise = 50;
constexpr double captionWidth = 100;
constexpr double toCentreSeconds = 0.5;
constexpr double lightSeconds = 0.2;
constexpr double lightRise = 150;
constexpr Point iconStart{400, 100};
constexpr double backdropAlpha = 0.8;
constexpr double collectWidth = 130;
constexpr double collectDrop = 170;

}  // namespace

ClimbFlyIconEffect::ClimbFlyIconEffect() = default;
ClimbFlyIconEffect::~ClimbFlyIconEffect() = default;

double ClimbFlyIconEffect::height() const {
  // The design area counts here, not the extent of the children, so moving icons cannot shift the
  // positions derived from it.
  return designArea().height;
}

void ClimbFlyIconEffect::onCreate() {
  Sprite::onCreate();
  // A show ends by its own button, once its rewards have flown in.
  WayOut::keep(*this, KeptBy::Reveal);
  const auto button = add<SpriteButton>();
  box_ = button->addChild({}, Res::getMovieClip(boxPack, "box_3"));
  button->on(Event::Triggered, this, &ClimbFlyIconEffect::onBoxTapped);
  caption_ =
      add<GameLabel>({.width = captionWidth, .touchable = false}, Lang::Climb_PassLevelReward(),
                     LabelStyle{.color = AssetsPack::LABEL_WHITE,
                                .size = 16,
                                .filter = FilterType::Outline,
                                .align = TextAlign::Center});
  showIdle();
}

void ClimbFlyIconEffect::setLevelId(int level) {
  levelId_ = level;
}

void ClimbFlyIconEffect::showIdle() {
  const auto button = box_->parent();
  button->setPosition(idleX, height() - idleRise);
  button->setVisible(true);
  box_->reset();
  // Centres the caption on the box: 70 - 100 / 2 puts its left edge at 20.
  caption_->setPosition(idleX - captionWidth / 2, height() - idleRise + 4);
  caption_->setVisible(true);
}

void ClimbFlyIconEffect::onBoxTapped() {
  // No preview during a show, when the box is on its way or open.
  if (isShowing_) return;
  const auto level = SheetClimbLevelData::findByPK(levelId_);
  if (!level || level->ShowRewardId <= 0) return;
  Global::windowMgr()->toopTip(make<RewardPane>(level->ShowRewardId, true));
}

// The show.

void ClimbFlyIconEffect::startShow() {
  const auto& pending = Global::normalMgr()->climbGlobReward();
  if (isShowing_ || !pending || pending->empty()) return;
  isShowing_ = true;
  // Null entries are left out, since the total shapes the grid: four entries with one null give a
  // grid for 3.
  total_ = static_cast<std::size_t>(
      std::ranges::count_if(*pending, [](const auto& r) { return r != nullptr; }));
  resourceInfo_.clear();
  caption_->setVisible(false);
  const auto group = load_.group();
  // "box" and "light" are the keys under which clipOf later finds the packs.
  group->loadAnimPack(boxPack, "box");
  group->loadAnimPack(lightPack, "light");
  group->start({this, [this](const Ref<ResLoadingGroup>& loaded) {
                  loaded_ = loaded;
                  const auto button = box_->parent();
                  juggler()
                      .tween(button, toCentreSeconds)
                      .moveTo(Width / 2, height() / 2)
                      .onComplete({this, &ClimbFlyIconEffect::openBox});
                }});
}

Ref<MovieClip> ClimbFlyIconEffect::clipOf(const std::string& packKey,
                                          const std::string& name) const {
  const auto pack = loaded_ ? loaded_->getAnimationPack(packKey) : nullptr;
  // A missing pack or animation gives null, which the steps take as a sign to skip that clip.
  if (!pack || !pack->animations().contains(name)) return nullptr;
  return pack->createAnimation(name);
}

void ClimbFlyIconEffect::playThrough(const Ref<MovieClip>& clip,
                                     void (ClimbFlyIconEffect::*next)()) {
  // Moves on at once without a clip, so a missing animation shortens the show instead of halting
  // it.
  if (!clip) return (this->*next)();
  clip->reset();
  clip->setCompleteCB({this, [this, next] { (this->*next)(); }});
  juggler().add(clip);
}

void ClimbFlyIconEffect::openBox() {
  // clipOf only tests here whether the animation was loaded; what plays is the box already on the
  // screen.
  playThrough(clipOf("box", "box_3") ? box_ : nullptr, &ClimbFlyIconEffect::afterBoxClip);
}

void ClimbFlyIconEffect::afterBoxClip() {
  backdrop_ = makeBackdrop(backdropAlpha);
  // Index 0 puts the backdrop behind the other children.
  addChildAt(backdrop_, 0);
  box_->parent()->setVisible(false);
  opening_ = clipOf("box", "box_3_play");
  if (opening_) addChild({.x = Width / 2, .y = height() / 2, .touchable = false}, opening_);
  playThrough(opening_, &ClimbFlyIconEffect::afterOpening);
}

void ClimbFlyIconEffect::afterOpening() {
  disposeAndReset(opening_);
  light_ = clipOf("light", "climplight");
  if (!light_) return flyNext();
  addChild({.x = Width / 2, .y = height() / 2, .touchable = false}, light_);
  // The light gets no completion callback: the end of its tween moves the show on, and it stays
  // until collect.
  juggler().add(light_);
  juggler()
      .tween(light_, lightSeconds)
      .moveTo(Width / 2, height() / 2 - lightRise)
      .onComplete({this, &ClimbFlyIconEffect::flyNext});
}

Point ClimbFlyIconEffect::cellOf(std::size_t index) const {
  // At least 1, so that the grid is never asked for zero cells.
  const auto grid = FlyIconGrid::of(static_cast<int>(std::max<std::size_t>(total_, 1)));
  // Whole coordinates, 60 below the centred place: a grid 200 high in a height of 640 starts at
  // 220 + 60 = 280.
  const Point origin{std::trunc(grid.left()), std::trunc((height() - grid.height()) / 2 + 60)};
  return grid.cell(origin, static_cast<int>(index));
}

void ClimbFlyIconEffect::flyNext() {
  // An icon or tween may report late, after disposal or collecting; an existing button means that
  // the flight is already over.
  if (isDisposed() || !isShowing_ || collect_) return;
  // Off the screen no icon comes; the button waits for the layer's return, so that the show
  // can still be collected and its backdrop taken away.
  if (!isOnStage()) return showCollect();
  const auto reward = Global::normalMgr()->takeClimbGlobReward();
  if (!reward) return showCollect();
  // The size before the push is the cell's index, so the first reward gets cell 0.
  const std::size_t index = resourceInfo_.size();
  resourceInfo_.push_back(reward);
  // Each icon calls flyNext when it is done, which makes the loop.
  const auto icon = make<FlyIcon>(reward, Callback<void()>{this, &ClimbFlyIconEffect::flyNext});
  icon->setPosition(iconStart.x, iconStart.y);
  icon->targetparent = Ref<Sprite>(this);
  icon->setTargetPoint(cellOf(index));
  icons_.push_back(icon);
  icon->play();
}

void ClimbFlyIconEffect::showCollect() {
  collect_ = add<GameButton>(
      {.x = (Width - collectWidth) / 2, .y = height() / 2 + collectDrop, .width = collectWidth},
      Lang::GetReward());
  collect_->on(Event::Triggered, this, &ClimbFlyIconEffect::collect);
}

void ClimbFlyIconEffect::collect() {
  if (!isShowing_) return;
  // Cleared before the icons go, so that a flyNext arriving from now on returns at once.
  isShowing_ = false;
  for (auto& icon : icons_) disposeAndReset(icon);
  icons_.clear();
  disposeAndReset(backdrop_);
  disposeAndReset(light_);
  disposeAndReset(collect_);
  showIdle();
  // Comes last, when the idle state is restored and a new show could start.
  if (delayFun) delayFun();
}

void ClimbFlyIconEffect::onDispose() {
  // A load still running must not call back into the disposed layer.
  load_.cancel();
  loaded_ = nullptr;
  delayFun = {};
  icons_.clear();
  Sprite::onDispose();
}

}  // namespace pelor::ui::climb
