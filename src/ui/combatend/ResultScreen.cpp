#include "ui/combatend/ResultScreen.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/CloseHold.h"

namespace pelor::ui::combatend {
namespace {

constexpr double buttonWidth = 140;

}  // namespace

void ResultScreen::onAddedToStage() {
  Sprite::onAddedToStage();
  if (!std::exchange(isBuilt_, true)) build();
}

void ResultScreen::loop(const std::string& pack, const std::string& clip, double x, double y) {
  const auto looping =
      addChild({.x = x, .y = y, .touchable = false}, Res::getMovieClip(pack, clip));
  juggler().add(looping);
  clips_.push_back(looping);
}

void ResultScreen::playOnceAndStay(const std::string& pack, const std::string& clip, double x,
                                   double y, Callback<void()> done) {
  const auto once = addChild({.x = x, .y = y, .touchable = false}, Res::getMovieClip(pack, clip));
  // An empty callback would make it loop.
  once->setCompleteCB(done ? std::move(done) : Callback<void()>{this, [] {}});
  juggler().add(once);
  clips_.push_back(once);
}

Ref<GameButton> ResultScreen::addButton(const std::string& label, double x, double y) {
  const auto button =
      add<GameButton>({.x = x - buttonWidth / 2, .y = y, .width = buttonWidth}, label);
  // Each leaves the fight for the screen it came from, whose own buttons may stand under it (the
  // tower's sweep under the victory's Return): its spot holds against a tap too many, before the
  // screen goes.
  button->on(Event::Triggered, this, [spot = button.get()] { CloseHold::hold(*spot); });
  return button;
}

void ResultScreen::showPendingNotices() {
  const auto data = Global::dataMgr();
  if (!data) return;
  data->PropShopOpenPane();
  data->showBlackMarket();
}

void ResultScreen::close() {
  if (std::exchange(isClosed_, true)) return;
  dispatch(Event::Close);
}

void ResultScreen::onDispose() {
  for (const auto& clip : clips_) juggler().remove(clip);
  clips_.clear();
  Sprite::onDispose();
}

}  // namespace pelor::ui::combatend
