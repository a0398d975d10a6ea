#include "ui/hall/overlay/HallUI.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/hall/overlay/ActivityButton.h"
#include "ui/hall/overlay/ActivityLayer.h"
#include "ui/hall/overlay/ChatOpenButton.h"
#include "ui/hall/overlay/HallScrollUI.h"
#include "ui/hall/overlay/MenuLayer.h"
#include "ui/hall/overlay/UIHeader.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/chat/SceneChatLayer.h"
#include "ui/toolkit/common/GuideTargets.h"

namespace pelor::ui::hall {
namespace {

/// The NPC who hands out the quests.
constexpr int questNpc = 7;

}  // namespace

namespace {

/// A strip of the town's buttons. While it holds, a tap on one of its buttons is taken by the strip
/// itself: it fires nothing, and it does not pass through to the town under it, where the hero
/// would walk off to the spot under the button. So is a tap where one of them comes to stand as the
/// strip slides back in: one on the open menu's Life Stones, as the window opened from its
/// Achievements closed, walked the hero off to the gate behind it and closed the menu.
class Strip : public Sprite {
 public:
  bool holding = false;

  Ref<DisplayObject> hitTest(Point local) override {
    auto hit = Sprite::hitTest(local);
    if (holding && (hit || Sprite::hitTest(local + position()))) return this;
    return hit;
  }
};

}  // namespace

void HallUI::init() {
  if (top_ || isDisposed()) return;
  // The top strip draws over the bottom one.
  buildBottom();
  buildTop();
  on(Event::EnterFrame, this, &HallUI::onFrame);
}

void HallUI::buildBottom() {
  bottom_ = add<Strip>();
  menu_ = bottom_->add<MenuLayer>();
  chatButton_ = bottom_->add<ChatOpenButton>({.x = 10, .y = viewHeight_ - 72});
  chatStrip_ = bottom_->add<SceneChatLayer>({.touchable = false}, viewWidth_, viewHeight_);
  // The open menu covers the strip's place.
  menu_->on(MenuLayer::OPEN, this, [this] { chatStrip_->visible(false); });
  menu_->on(MenuLayer::CLOSE, this, [this] { chatStrip_->visible(true); });
}

void HallUI::buildTop() {
  top_ = add<Strip>();
  questButton_ = top_->add<GameImageButton>({.x = viewWidth_ - 95, .y = 9, .scale = 0.9});
  questButton_->setUrl("hall/combat");
  questButton_->on(Event::Triggered, this, [] {
    if (const auto scenes = Global::sceneMgr()) scenes->MoveToNpc(questNpc);
  });
  offerToGuide(questButton_, {13, 31, 102});
  questClip_ =
      top_->addChild({.x = questButton_->x() + 44, .y = questButton_->y() + 42, .touchable = false},
                     Res::getMovieClip("ui/fbxuanzhuan", "xuanzhuan"));
  juggler().add(questClip_);

  // Decided once: binding the account meanwhile leaves the button until the next visit.
  if (Global::dataMgr()->player()->BoundAccountFlag != 1) {
    top_->add<ActivityButton>({.x = 610, .y = 122})->init(WindowIds::WINDOW_BOUND_ACCOUNT, 107);
  }
  top_->add<ActivityLayer>();
  top_->add<HallScrollUI>({.x = 10, .y = 100});
  top_->add<UIHeader>({.x = 2, .y = 7});
}

void HallUI::stop() {
  if (!top_) return;
  cancelSlides();
  topSlide_ = juggler().tween(top_, slideSeconds).yTo(topHiddenY);
  bottomSlide_ = juggler()
                     .tween(bottom_, slideSeconds)
                     .yTo(bottomHiddenY)
                     .onComplete({this, &HallUI::onSlidOut});
}

void HallUI::onSlidOut() {
  top_->setVisible(false);
  bottom_->setVisible(false);
  topSlide_ = nullptr;
  bottomSlide_ = nullptr;
}

void HallUI::start() {
  if (!top_) {
    init();
    if (!top_) return;
    top_->setY(topHiddenY);
    bottom_->setY(bottomHiddenY);
  } else if (top_->y() == 0 && !topSlide_) {
    return;
  }
  top_->setVisible(true);
  bottom_->setVisible(true);
  cancelSlides();
  topSlide_ = juggler().tween(top_, slideSeconds).yTo(0);
  bottomSlide_ = juggler().tween(bottom_, slideSeconds).yTo(0);
  holdLeft_ = slideSeconds + settleSeconds;
  holdStrips(true);
}

void HallUI::onFrame(Event& event) {
  if (holdLeft_ <= 0) return;
  // A long frame, as that of the town drawn again behind a full-screen window, counts as a short
  // one: the taps that the player made while it was drawn come after it.
  holdLeft_ -= std::min(event.data().as<double>(), longestHeldFrame);
  if (holdLeft_ <= 0) holdStrips(false);
}

void HallUI::holdStrips(bool hold) {
  for (const auto& strip : {top_, bottom_}) {
    if (const auto held = refCast<Strip>(strip)) held->holding = hold;
  }
}

void HallUI::cancelSlides() {
  disposeAndReset(topSlide_);
  disposeAndReset(bottomSlide_);
}

void HallUI::onDispose() {
  cancelSlides();
  if (top_) top_->disposeChildren();
  if (bottom_) bottom_->disposeChildren();
  disposeAndReset(questClip_);
  top_ = nullptr;
  bottom_ = nullptr;
  menu_ = nullptr;
  chatButton_ = nullptr;
  chatStrip_ = nullptr;
  questButton_ = nullptr;
  CommonSceneUI::onDispose();
}

}  // namespace pelor::ui::hall
