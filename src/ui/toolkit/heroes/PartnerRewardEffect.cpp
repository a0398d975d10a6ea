/*
 * Plays the reveal of a received hero as a chain in which a finished tween starts the next step.
 * onCreate makes a display hero and loads the art; throwCard then starts two strands at once: the
 * flying card, which ends in showCard, and the flash, which leads through endFlash to showHero and
 * the OK button. Missing or late art takes showPlainly instead, which ends at the same button.
 * Both OK and an unknown hero lead to close, which runs the caller's callback and removes the
 * pop-up.
 */
#include "ui/toolkit/heroes/PartnerRewardEffect.h"

#include <numbers>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "assets/storage/provider/IResStorageProvider.h"
#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Environment.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/heroes/HeroFigure.h"
#include "ui/toolkit/heroes/PartnerCard.h"
#include "ui/toolkit/labels/ImageNumText0.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

constexpr Point cardCenter{240, 234};
constexpr Point heroFeet{560, 330};
constexpr double backgroundHeight = 605;
const std::string packPath = "ui/getrole";
/// How long the art may take before the hero is shown without it.
constexpr double patience = 5;

/// The picture that says "already owned" leaves room for its number where the language needs it.
struct OwnedCaptionLayout {
  Placement caption;
  Placement number;
};

// By default the number stands 48 to the right of the caption's origin and 5 below it; for en it
// stands 32 to the left and 20 below.
OwnedCaptionLayout ownedCaptionLayout() {
  const std::string channel = Environment::current().channelId();
  if (channel == "de") return {{436, 55}, {438, 65}};
  if (channel == "en") return {{420, 60}, {388, 80}};
  return {{420, 60}, {468, 65}};
}

}  // namespace

PartnerRewardEffect::PartnerRewardEffect(Ref<ResourceDB> res, StrongCallback<void()> call,
                                         Point point)
    : SpritePane(800, 450), res_(std::move(res)), callFun_(std::move(call)), point_(point) {}

PartnerRewardEffect::~PartnerRewardEffect() = default;

void PartnerRewardEffect::onCreate() {
  SpritePane::onCreate();
  // The card flies in, and then comes OK.
  WayOut::keep(*this, KeptBy::Reveal);
  role_ = Role::RoleDB(res_->Arg);
  const auto info = role_->partnerInfo();
  if (!role_->Model || !info) {
    // Nothing to show: the caller goes on as after OK.
    traceFault("A hero reward names the unknown hero {}", res_->Arg.value());
    // Put off by a delay of 0 instead of called here, so that the pop-up is not removed while it
    // is still being created.
    juggler().delayCall({this, &PartnerRewardEffect::close}, 0);
    return;
  }
  // The hero is made from an id alone, so its stars come from the partner info; the card reads
  // them for its star row and frame.
  role_->StarLevel = info->InitStarLevel;

  // A pack that never arrives would leave the player under the pop-up with no way on.
  const auto& storage = Res::getStorageProvider();
  // A storage with an index can tell at once that the pack is missing; with any other, the load is
  // tried and the timer below limits the wait.
  if (storage->supportsIndex() && !storage->resExists(packPath)) return showPlainly();
  load_.pack(packPath, {this, &PartnerRewardEffect::throwCard});
  // The load may call throwCard before it returns. ank_ is then set and no timer may start, or the
  // plain card would come up over the running show.
  if (!ank_) patience_ = juggler().delayCall({this, &PartnerRewardEffect::showPlainly}, patience);
}

void PartnerRewardEffect::showPlainly() {
  // Cancelled first, so that a pack arriving late cannot start throwCard on top of the plain card.
  load_.cancel();
  addCard();
  addOkButton();
}

void PartnerRewardEffect::throwCard(const Ref<AnimationPack>& pack) {
  // The timer must go once the art is there, or it would add a second card and button.
  if (const auto waiting = std::exchange(patience_, nullptr)) waiting->dispose();
  ank_ = pack;
  Res::playSound("sound/ui/partner");
  flyingCard_ = addChild({point_.x, point_.y}, pack->createImage("drawImg"));
  flyingCard_->setPivot(30, 42);
  // 4 * pi is two full turns, so the card lands upright.
  juggler()
      .tween(flyingCard_, 0.25)
      .scaleTo(5)
      .moveTo(cardCenter.x, cardCenter.y)
      .rotateTo(4 * std::numbers::pi)
      .onComplete({this, &PartnerRewardEffect::showCard});

  const double screenHeight = designArea().height;
  // The screen can be higher than the pane's 450: at 600 the flash starts at y = -75 and covers
  // the full height.
  flash_ = add<Quad>({.y = (height() - screenHeight) / 2, .alpha = 0}, width(), screenHeight);
  juggler().tween(flash_, 0.4).fadeTo(1).onComplete({this, &PartnerRewardEffect::endFlash});
}

void PartnerRewardEffect::showCard() {
  const auto background = ank_->createImage("bg" + std::to_string(role_->Model->PropType));
  background->place({0, (height() - backgroundHeight) / 2, width(), backgroundHeight});
  // Indices 0 and 1 lay the background and the circle beneath the flying card and the flash, which
  // are children already.
  addChildAt(background, 0);

  const auto circle = ank_->createAnimation("drawcircle");
  circle->setPosition(cardCenter);
  addChildAt(circle, 1);
  juggler().add(circle);
  addCard();
}

void PartnerRewardEffect::addCard() {
  const auto card = add<PartnerCard>();
  card->setPosition(cardCenter.x - card->width() / 2, cardCenter.y - card->height() / 2);
  // The role comes after add, since the card makes its star row on creation and updates it here.
  card->setRole(role_);
}

void PartnerRewardEffect::endFlash() {
  constexpr double pause = 0.1;
  // Both fades wait 0.1. The flying card is gone after 0.4 and the flash after 0.5, when showHero
  // runs.
  juggler()
      .tween(flash_, 0.4)
      .delay(pause)
      .fadeTo(0)
      .onComplete({this, &PartnerRewardEffect::showHero});
  juggler()
      .tween(flyingCard_, 0.3)
      .delay(pause)
      .fadeTo(0)
      .onComplete({this, &PartnerRewardEffect::dropFlyingCard});
}

void PartnerRewardEffect::dropFlyingCard() {
  disposeAndReset(flyingCard_);
}

void PartnerRewardEffect::showHero() {
  disposeAndReset(flash_);
  // The button waits until the light has faded in, half a second after this step begins.
  fadeIn({heroFeet.x, heroFeet.y}, ank_->createAnimation("role_light"))
      .onComplete({this, &PartnerRewardEffect::addOkButton});
  if (const std::string& voice = role_->partnerInfo()->Sound; !voice.empty())
    Res::playSound("sound/role/" + voice);
  fadeIn({.x = heroFeet.x, .y = heroFeet.y, .scale = 1.2},
         Res::getMovieClip(heroFigurePack(role_->Model->Shape), "Stand"));
  addCaption();
}

Tween& PartnerRewardEffect::fadeIn(const Placement& place, const Ref<MovieClip>& clip) {
  addChild(place, clip)->setAlpha(0);
  juggler().add(clip);
  // The tween is returned so that a caller can hang the next step on its end, as showHero does
  // with the button.
  return juggler().tween(clip, 0.5).fadeTo(1);
}

void PartnerRewardEffect::addCaption() {
  // A Num of -1 passes this branch and gets the "already owned" picture, with a number that comes
  // from changeDB, not from Num itself.
  if (res_->Num >= 0) {
    addChild({399, 80}, ank_->createImage("get_role_text"))->setName("get_role_text");
    return;
  }
  const OwnedCaptionLayout layout = ownedCaptionLayout();
  add<ImageNumText0>(layout.number)->setCont(res_->changeDB()->Num);
  addChild(layout.caption, ank_->createImage("haverole"))->setName("haverole");
}

void PartnerRewardEffect::addOkButton() {
  const auto ok = add<GameButton>({.x = heroFeet.x - 60, .y = 372, .width = 120}, Lang::OK(),
                                  GameButton::GLODSKIN);
  ok->on(Event::Triggered, this, &PartnerRewardEffect::close);
  WayOut::mark(*ok);
  offerToGuide(ok, {8, 11, 65});
}

void PartnerRewardEffect::close() {
  // The callback is taken out of callFun_ before it runs, and it runs while the pop-up is still
  // up; the removal comes after it.
  guarded("Going on after a new hero", [this] { std::exchange(callFun_, {})(); });
  Global::windowMgr()->removePopUp(this, true);
}

void PartnerRewardEffect::onDispose() {
  // The load and the timer both hold callbacks to this object, so they end before the base class
  // disposes the rest. Emptying callFun_ lets go of whatever it holds.
  load_.cancel();
  if (const auto waiting = std::exchange(patience_, nullptr)) waiting->dispose();
  callFun_ = {};
  SpritePane::onDispose();
}

}  // namespace pelor
