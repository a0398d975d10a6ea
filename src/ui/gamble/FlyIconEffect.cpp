/*
 * Plays the reveal of a draw as a chain of callbacks. playAmk resets everything, starts the
 * opening clip and sets a timer for the first icon; each FlyIcon is then given nextIcon as its
 * callback, until resourceInfo is empty and addButtons ends the chain. The clips run beside this
 * chain and do not hold it up. The owner must fill the public fields before playAmk, as of() does,
 * and hears of taps through buttonClick.
 */
#include "ui/gamble/FlyIconEffect.h"

#include <utility>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Enums.h"
#include "game/data/Lang.h"
#include "game/records/ResourceDB.h"
#include "ui/gamble/GamebleDate.h"
#include "ui/gamble/GamebleInfo.h"
#include "ui/gamble/PriceTag.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/lists/MoveSprite.h"
#include "ui/toolkit/rewards/FlyIcon.h"

namespace pelor::ui::gamble {
namespace {

constexpr int vipColumns = 6;
// Counted in seconds from playAmk, not from the end of the opening clip, so rewards come even if
// the pack has no such clip.
constexpr double firstIconDelay = 2.5;
constexpr Point launch{400, 100};
constexpr double backdropAlpha = 0.6;

constexpr double buttonsY = 392;
constexpr double buttonWidth = 150;
constexpr double buttonHeight = 44;

}  // namespace

FlyIconEffect::FlyIconEffect() : SpritePane(800, Enums::fullHeight) {}

Ref<FlyIconEffect> FlyIconEffect::of(Ref<AnimationPack> pack, Ref<GamebleInfo> selected,
                                     Ref<GamebleDate> date, RecordList<ResourceDB> drawn,
                                     Callback<void(int)> onButton) {
  auto reveal = make<FlyIconEffect>();
  reveal->amk = std::move(pack);
  reveal->selectInfo = std::move(selected);
  reveal->gamebleDate = std::move(date);
  reveal->resourceInfo = std::move(drawn);
  reveal->buttonClick = std::move(onButton);
  return reveal;
}

void FlyIconEffect::playOver(MoveSprite& page) {
  // The page is cleared first, as a reveal added earlier would be among the things cleared.
  page.removeElevent();
  page.addChild(Ref<FlyIconEffect>(this));
  playAmk();
}

bool FlyIconEffect::holdsWindow() const {
  // True while ok_ is still null, then it follows the button's enabled state.
  return !ok_ || ok_->isEnabled();
}

void FlyIconEffect::playAmk() {
  // The listener goes before price_ is cleared, because followPrice uses price_ unchecked.
  off(Event::EnterFrame, this);
  stopClips();
  disposeAndReset(firstIcon_);
  disposeChildren();
  price_ = nullptr;
  again_ = nullptr;
  ok_ = nullptr;
  freeClip_ = nullptr;
  next_ = 0;

  // The town stays faintly in view behind the cards, whatever the screen's height.
  const double above = (Enums::fullHeight - 450) / 2.0;
  // If fullHeight were 600, the quad would reach from y -75 to 525, evenly around a page 450 high.
  // Being added first it has index 0, on which closeOpening relies.
  add<Quad>({.y = -above, .alpha = backdropAlpha, .touchable = false}, 800.0,
            static_cast<double>(Enums::fullHeight), kBlack);
  opening_ = amk->createAnimation(gamebleDate->typeicon() + "_mc");
  if (opening_) {
    addChild({.y = -30, .touchable = false}, opening_);
    opening_->setCompleteCB({this, &FlyIconEffect::closeOpening});
    juggler().add(opening_);
  }
  // Must run before the first icon, since the grid is sized by resourceInfo, which nextIcon
  // shortens.
  measureGrid();
  firstIcon_ = juggler().delayCall({this, &FlyIconEffect::nextIcon}, firstIconDelay);
}

void FlyIconEffect::closeOpening() {
  if (!opening_ || !opening_->parent()) return;
  disposeAndReset(opening_);
  closing_ = amk->createAnimation(gamebleDate->typeicon() + "_over");
  if (!closing_) return;
  closing_->setTouchable(false);
  // Over the backdrop, under everything else.
  addChildAt(closing_, 1);
  juggler().add(closing_);
}

void FlyIconEffect::measureGrid() {
  grid_ = selectInfo->type() == 3 ? FlyIconGrid{.columns = vipColumns, .rows = 1}
                                  : FlyIconGrid::of(static_cast<int>(resourceInfo.size()));
  // Centres the grid in the band from y 230 to 420: a grid 100 high starts at 190 + 45 + 40 = 275.
  origin_ = {grid_.left(), 190 + (190 - grid_.height()) / 2 + 40};
}

Point FlyIconEffect::gridPoint(int index) const {
  return grid_.cell(origin_, index);
}

void FlyIconEffect::nextIcon() {
  firstIcon_ = nullptr;
  // The window may have been closed meanwhile.
  if (!isOnStage()) return;
  if (resourceInfo.empty()) return addButtons();
  const auto reward = resourceInfo.front();
  // Removed before it flies, so the next call finds the following reward in front.
  resourceInfo.erase(resourceInfo.begin());
  // An empty entry is passed over without using up a place, as next_ has not moved.
  if (!reward) return nextIcon();
  const auto icon = make<FlyIcon>(reward, Callback<void()>(this, &FlyIconEffect::nextIcon));
  icon->setPosition(launch);
  icon->setType(selectInfo->type());
  icon->targetparent = Ref<Sprite>(this);
  icon->setTargetPoint(gridPoint(next_++));
  icon->play();
}

void FlyIconEffect::addButtons() {
  // Read once for the price, the clip and the listener alike; followPrice can therefore pass
  // false.
  const bool isFree = selectInfo->isFree();
  price_ = add<PriceTag>({.x = 215, .y = buttonsY + 12}, Lang::Free_Use());
  price_->show(isFree, selectInfo->eResourceType(), selectInfo->price());
  // A promotion may start or end while the buttons wait.
  if (!isFree && PriceTag::mayChange(selectInfo->eResourceType()))
    on(Event::EnterFrame, this, &FlyIconEffect::followPrice);
  again_ = add<GameButton>({.x = 300, .y = buttonsY, .width = buttonWidth, .height = buttonHeight},
                           selectInfo->buttonLable(), GameButton::GLODSKIN);
  again_->arg = Again;
  if (isFree) {
    freeClip_ =
        addChild({.x = 300 + buttonWidth / 2, .y = buttonsY + buttonHeight / 2, .touchable = false},
                 Res::getMovieClip("ui/gameblefree", "gameblefree"));
    juggler().add(freeClip_);
  }
  ok_ = add<GameButton>({.x = 480, .y = buttonsY, .width = buttonWidth, .height = buttonHeight},
                        Lang::OK(), GameButton::GLODSKIN);
  ok_->arg = OK;
  offerToGuide(Ref<DisplayObject>(ok_), {9, 20});
  again_->on(Event::Triggered, this, [this] { click(Again); });
  ok_->on(Event::Triggered, this, [this] { click(OK); });
}

void FlyIconEffect::followPrice() {
  price_->show(false, selectInfo->eResourceType(), selectInfo->price());
}

void FlyIconEffect::click(int button) {
  // Works on a copy, as the handler may dispose this reveal, which clears buttonClick during the
  // call.
  if (const auto handler = buttonClick) handler(button);
}

void FlyIconEffect::setButtonIsenable(bool enabled) {
  // Both are null until addButtons, so an earlier call has no effect.
  if (again_) again_->setEnabled(enabled);
  if (ok_) ok_->setEnabled(enabled);
}

void FlyIconEffect::stopClips() {
  disposeAndReset(opening_);
  disposeAndReset(closing_);
  disposeAndReset(freeClip_);
}

void FlyIconEffect::onDispose() {
  off(Event::EnterFrame, this);
  stopClips();
  // A timer left running would call nextIcon on a disposed reveal.
  disposeAndReset(firstIcon_);
  buttonClick = nullptr;
  amk = nullptr;
  gamebleDate = nullptr;
  selectInfo = nullptr;
  resourceInfo.clear();
  price_ = nullptr;
  again_ = nullptr;
  ok_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::gamble
