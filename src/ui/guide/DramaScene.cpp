/*
 * Shows one dialogue row at a time: `update` keeps the row in `row_`, branches on its type, and
 * each branch ends in `complete`. A background completes once its load has ended, found or not. A
 * talk row waits for its portrait and then for taps, and a card completes when it has faded in,
 * then leaves by itself while the next row plays. Asynchronous steps read `row_` instead of being
 * handed their row, so the next `update` belongs after `Complete`. `loading_` holds the one load
 * under way.
 */
#include "ui/guide/DramaScene.h"

#include <string>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetDramaData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/guide/ScaleText.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/counters/TypingEffects.h"

namespace pelor::ui::guide {
namespace {

// Matched against a row's `Type`, which also decides what its arguments mean: `Arg1` is a scene
// number for a background, a portrait number for a spoken line, and for a card 1 picks black.
enum RowType { Background = 1, Talk = 2, Card = 3 };

constexpr Rgb kRedName = 0xFF0000;
constexpr Rgb kYellowName = 0xFFFF00;
constexpr Rgb kContinueColor = 0x00FF00;
constexpr double kNameWidth = 150;
constexpr double kLineWidth = 470;
constexpr double kCardTextWidth = 600;

double screenWidth() {
  return designArea().width;
}

double screenHeight() {
  return designArea().height;
}

Ref<Quad> screenQuad(Rgb color, double alpha) {
  auto quad = make<Quad>(screenWidth(), screenHeight(), color);
  quad->setAlpha(alpha);
  return quad;
}

/// The two towns are wider than the screen: they are shown at a fixed width, a little to the left.
bool isTown(int sceneId) {
  return sceneId == 2000 || sceneId == 2001;
}

}  // namespace

void DramaScene::onCreate() {
  SpriteButton::onCreate();
  setSize(screenWidth(), screenHeight());
  // The order of children is the depth of the scene. Backgrounds go in at index 0, under this
  // half-dark shade; the holder keeps the strip's place above the shade, and cards are added last,
  // so they cover a strip that is put in its holder later.
  addChild(screenQuad(kBlack, 0.5));
  stripHolder_ = add<Sprite>();
}

void DramaScene::update(const Row<SheetDramaData>& row) {
  row_ = row;
  switch (row->Type) {
    case Background:
      return showBackground(row);
    case Talk:
      return talk(row);
    case Card:
      return showCard(row);
    default:
      // Nothing here can be shown; better the next row than a dialogue that never ends.
      trace("A story dialogue row of type {} is skipped", row->Type);
      return complete();
  }
}

void DramaScene::complete() {
  dispatch(Event::Complete);
}

// Backgrounds.

void DramaScene::showBackground(const Row<SheetDramaData>& row) {
  // A load left from an earlier row must not report any more: its callback would read the new
  // `row_` and complete the wrong row.
  if (loading_) loading_->cancel();
  loading_ = Res::createGroup();
  loading_->loadAnimPack("scene/" + std::to_string(row->Arg1), "bg");
  loading_->start({this, &DramaScene::placeBackground});
}

void DramaScene::placeBackground(const Ref<ResLoadingGroup>& group) {
  // Emptied before `complete`, because a listener may start the next row at once and put that
  // row's own load in here.
  loading_.reset();
  const auto pack = group->getAnimationPack("bg");
  const auto clip = pack ? pack->createAnimation("bg") : nullptr;
  // Without a clip the earlier background stays, and the row still completes so that the dialogue
  // goes on.
  if (clip) {
    if (background_) removeChild(background_);
    background_ = clip;
    clip->setTouchable(false);
    // The width is read before any scaling. A clip 1000 wide on a screen of 960 gets 0.96; a town
    // clip of the same width gets 2 and then spans -390 to 1610.
    const double scale = (isTown(row_->Arg1) ? 2000 : screenWidth()) / clip->width();
    clip->setScale(scale);
    clip->setX(isTown(row_->Arg1) ? -390 : 0);
    // The height is measured after the scale: the clip stands on the bottom edge.
    clip->setY(screenHeight() - clip->height());
    addChildAt(clip, 0);
  } else {
    trace("Story scene {} has no background", row_->Arg1);
  }
  complete();
}

// Spoken lines.

void DramaScene::buildStrip() {
  const double width = screenWidth();
  const double height = screenHeight();
  strip_ = make<Sprite>();
  // The shade takes index 0 and the two borders 1 and 2, so the labels start at 3. `placePortrait`
  // inserts at that index; another child added before the labels would have to move it.
  strip_->addChild({.y = height - kStripHeight, .alpha = 0.5, .touchable = false},
                   make<Quad>(width, kStripHeight, kBlack));
  for (const double y : {height - kStripHeight + 1, height - 4}) {
    strip_->addChild({.y = y, .width = width, .touchable = false}, Res::getImage("bg/drama"));
  }
  strip_->add<ScaleText>({.x = 360, .y = height - 30, .touchable = false}, Lang::Click_Continue(),
                         LabelStyle{.color = kContinueColor});
  name_ = strip_->add<GameLabel>({.y = height - 126, .width = kNameWidth, .touchable = false}, "",
                                 LabelStyle{.size = 18});
  line_ = strip_->add<TypingEffects>({.y = height - 92, .width = kLineWidth, .touchable = false}, 4,
                                     0.05, LabelStyle{.color = kWhite, .html = true, .wrap = true});
}

void DramaScene::talk(const Row<SheetDramaData>& row) {
  // Built at the first talk row and then kept: `endTalk` only takes the strip off its holder, and
  // the next talk row puts it back.
  if (!strip_) buildStrip();
  stripHolder_->addChild(strip_);

  // The labels are reused from row to row, so colour, side and alignment are set anew each time,
  // in both branches.
  name_->setColor(row->Arg3 == 1 ? kRedName : kYellowName);
  if (row->Arg2 == 1) {
    name_->setX(screenWidth() - 300 - kNameWidth);
    name_->right();
    line_->setX(screenWidth() - 280 - kLineWidth);
  } else {
    name_->setX(250);
    name_->left();
    line_->setX(250);
  }

  // Local copies, since the player's shape and name may replace them while `row_` keeps the
  // sheet's values.
  int portrait = row->Arg1;
  std::string speaker = row->Arg4;
  const auto data = Global::dataMgr();
  // The player's own lines; without a player record the row's own speaker stands in.
  if (const auto player = data ? data->player() : nullptr; portrait <= 0 && player) {
    portrait = player->shape();
    speaker = player->playerName();
  }
  name_->setText(speaker);
  line_->setText(row->Arg5);

  if (loading_) loading_->cancel();
  loading_.reset();
  if (portrait <= 0) {
    // No one to show: the line can be tapped at once rather than wait for a picture forever.
    trace("A speaker of a story dialogue has no portrait");
    return listenToTaps();
  }
  loading_ = Res::createGroup();
  loading_->loadImage("role/drama/" + std::to_string(portrait), "portrait");
  loading_->start({this, &DramaScene::placePortrait});
}

void DramaScene::placePortrait(const Ref<ResLoadingGroup>& group) {
  loading_.reset();
  if (const auto image = group->getImage("portrait")) {
    portrait_ = make<Image>(image->texture());
    portrait_->setTouchable(false);
    portrait_->setY(screenHeight() - portrait_->height());
    if (row_->Arg2 == 0) {
      portrait_->setX(0);
    } else {
      // A scale of -1 mirrors the picture about its own x, so it extends leftwards from there: 300
      // wide on a screen of 1000, it covers 700 to 1000.
      portrait_->setX(screenWidth());
      portrait_->setScaleX(-1);
    }
    // Compares the row's own number, not that of the loaded picture. Two player lines in a row
    // that both carry 0 count as one speaker, and the second appears without a fade.
    if (row_->Arg1 != lastPortrait_) {
      portrait_->setAlpha(0);
      juggler().tween(portrait_, 0.2).fadeTo(1);
    }
    // Above the strip's shade and borders, below its three labels.
    strip_->addChildAt(portrait_, 3);
  } else {
    trace("A speaker of a story dialogue has no portrait {}", row_->Arg1);
  }
  listenToTaps();
}

void DramaScene::listenToTaps() {
  // Set only after `placePortrait` has made its comparison; earlier, each speaker would look like
  // the one before.
  lastPortrait_ = row_->Arg1;
  listening_ = true;
  on(Event::Triggered, this, &DramaScene::onTap);
}

void DramaScene::onTap() {
  if (!listening_) return;
  // The first tap on a line that is still typing only stops the typing; a tap after that ends the
  // row.
  if (!line_->isStop()) return line_->stop();
  endTalk();
}

void DramaScene::endTalk() {
  listening_ = false;
  off(Event::Triggered, this, &DramaScene::onTap);
  if (const auto portrait = std::exchange(portrait_, nullptr)) {
    // The fade may still be running when a quick reader ends the row, so its tween goes before the
    // portrait is disposed.
    juggler().removeTweens(portrait);
    portrait->removeFromParent();
    portrait->dispose();
  }
  strip_->removeFromParent();
  // Comes last, when taps are off and the strip is put away, as a listener may begin the next talk
  // row from inside this call.
  complete();
}

// Cards.

void DramaScene::showCard(const Row<SheetDramaData>& row) {
  if (!card_) {
    const bool isBlack = row->Arg1 == 1;
    card_ = make<Sprite>();
    card_->setTouchable(false);
    card_->addChild(screenQuad(isBlack ? kBlack : kWhite, 1));
    if (!row->Arg5.empty()) {
      const auto text = card_->add<GameLabel>(
          {.x = (screenWidth() - kCardTextWidth) / 2, .width = kCardTextWidth}, row->Arg5,
          LabelStyle{.color = isBlack ? kWhite : kBlack,
                     .align = TextAlign::Center,
                     .html = true,
                     .wrap = true});
      // The label has to lay out its wrapped text first, or the height used for centring would not
      // be that of the finished text.
      text->validate();
      text->setY((screenHeight() - text->height()) / 2);
    }
  }
  const auto card = card_;
  addChild(card);
  card->setAlpha(0);
  juggler().removeTweens(card);
  juggler().tween(card, 1).fadeTo(1).onComplete({this, &DramaScene::holdCard});
}

void DramaScene::holdCard() {
  // Completes while the card is opaque, so the next row is set up behind it. The card takes 1
  // second to fade in, stays for 2 and fades out in 1, yet the dialogue waits only for the first.
  complete();
  juggler().delayCall({this, &DramaScene::hideCard}, 2);
}

void DramaScene::hideCard() {
  const auto card = card_;
  // The scene may have let go of the card during the delay, as `onDispose` does.
  if (!card) return;
  juggler().tween(card, 1).fadeTo(0).onComplete({this, [this, card] {
                                                   card->removeFromParent();
                                                   if (card_ == card) card_.reset();
                                                 }});
}

void DramaScene::onDispose() {
  // Cancelled first, so that no load reports to a scene that is being taken apart.
  if (const auto loading = std::exchange(loading_, nullptr)) loading->cancel();
  portrait_.reset();
  // Between talk rows the strip hangs on no parent, so it is disposed here by hand.
  if (const auto strip = std::exchange(strip_, nullptr)) {
    strip->removeFromParent();
    strip->dispose();
  }
  card_.reset();
  background_.reset();
  name_.reset();
  line_.reset();
  stripHolder_.reset();
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::guide
