/*
 * Queues notices and moves them one at a time from right to left through a clipped strip. Entering
 * the stage fades the background in, after which `afterFade` starts the first notice; `onFrame`
 * moves it and calls `showNext` when it has passed. An empty queue then starts the fade out, whose
 * end comes back to `afterFade` and removes the banner.
 */
#include "ui/toolkit/messages/MarqueeSprite.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

// The clipped window stands 20 from either end of the banner: 20 + 328 + 20 = 368.
constexpr Rect strip{0, 0, 328, 33};
constexpr double unitsPerSecond = 30;
constexpr double fadeSeconds = 0.5;
/// Each takes a quarter of a minute to pass; older ones than these would be stale when they came.
constexpr std::size_t keptNotices = 5;

bool isShownOnStage(const DisplayObject& object) {
  // A hidden ancestor hides the banner though its own flag stays true, so the whole chain is
  // checked.
  for (Ref<Sprite> parent = object.parent(); parent; parent = parent->parent()) {
    if (!parent->visible()) return false;
  }
  return object.visible();
}

}  // namespace

MarqueeSprite::MarqueeSprite() : SpritePane(368, strip.height) {}

MarqueeSprite::~MarqueeSprite() = default;

void MarqueeSprite::addMsg(const std::string& text) {
  msgList_.push_back(text);
  // The oldest waiting notice goes; the one being read has left the queue already and is not
  // counted.
  if (msgList_.size() > keptNotices) msgList_.pop_front();
}

void MarqueeSprite::onCreate() {
  SpritePane::onCreate();
  setTouchable(false);
  background_ = addChild({}, Res::getImage("bg/nodebg"));
  const auto window = add<Sprite>({.x = 20});
  window->setClipRect(strip);
  line_ = window->add<GameLabel>("", LabelStyle{.color = AssetsPack::LABEL_GREEN,
                                                .size = 22,
                                                .filter = FilterType::Outline,
                                                .html = true});
  on(Event::EnterFrame, this, &MarqueeSprite::onFrame);
}

void MarqueeSprite::onAddedToStage() {
  SpritePane::onAddedToStage();
  background_->setAlpha(0);
  fadeTo(1);
}

void MarqueeSprite::fadeTo(double alpha) {
  // Hiding the line also halts `onFrame` until `showNext` places the next one.
  line_->setVisible(false);
  juggler().removeTweens(background_);
  juggler()
      .tween(background_, fadeSeconds)
      .fadeTo(alpha)
      .onComplete({this, &MarqueeSprite::afterFade});
}

void MarqueeSprite::afterFade() {
  if (msgList_.empty()) return removeFromParent();
  showNext();
}

void MarqueeSprite::showNext() {
  if (msgList_.empty()) return fadeTo(0);
  line_->setText(std::move(msgList_.front()));
  msgList_.pop_front();
  // The height read below must be that of the new text.
  line_->validate();
  line_->place({.x = strip.width, .y = (strip.height - line_->height()) / 2, .visible = true});
}

void MarqueeSprite::onFrame(Event& event) {
  // A notice waits where it stands while its layer is hidden, to be read once it shows again.
  if (!line_->visible() || !isShownOnStage(*this)) return;
  if (line_->x() + line_->width() < 0) return showNext();
  line_->setX(line_->x() - unitsPerSecond * event.data().as<double>());
}

}  // namespace pelor
