/*
 * Builds one captioned switch and keeps it in step with the game's stored settings. The type picks
 * the caption, where the state is read from and where a change goes: a static flag of the hall
 * scene for showPlayers, the player's first-state bits for the rest. Both stores hold the opposite
 * of the switch, so the value is inverted when it is read and again when it is written.
 */
#include "ui/player/GameCheck.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/scene/director/IHallScene.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/SwichtButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/SoundManager.h"

namespace pelor::ui::player {
namespace {

constexpr double captionWidth = 146;
constexpr double switchScale = 0.8;

std::string captionOf(int type) {
  switch (type) {
    case GameCheck::showPlayers:
      return Lang::Show_Player();
    case GameCheck::sound:
      return Lang::SoundSwitch();
    case GameCheck::fullPower:
      return Lang::FullPower();
    case GameCheck::mealPower:
      return Lang::GetPower();
    default:
      return Lang::SpellPoint();
  }
}

}  // namespace

void GameCheck::onCreate() {
  Sprite::onCreate();
  add<GameLabel>({.y = 6, .width = captionWidth, .touchable = false}, captionOf(type_),
                 LabelStyle{.size = 14, .wrap = true});
  swicht_ = add<SwichtButton>({.x = captionWidth + 4, .scale = switchScale});
  swicht_->setSelected(storedState());
  // Hooked up after the stored state is put in, so that filling the switch cannot reach onChange
  // and be written back.
  swicht_->on(Event::Change, this, &GameCheck::onChange);
}

bool GameCheck::isOn() const {
  return swicht_->isSelected();
}

bool GameCheck::storedState() const {
  if (type_ == showPlayers) return !IHallScene::IsHiddenUnit;
  // With bit 8 set, for example, the full-power switch starts in the off position.
  return !Global::dataMgr()->player()->getFirstState(type_);
}

void GameCheck::onChange() {
  const bool on = isOn();
  if (type_ == showPlayers) {
    // Set before the dispatch, so that whoever handles the event reads the new flag. The branch
    // then returns, because -1 is not a bit of the stored state.
    IHallScene::IsHiddenUnit = !on;
    if (const auto scenes = Global::sceneMgr()) scenes->dispatch(GameEvent::HALLSCENE_HIDDEN);
    return;
  }
  Global::dataMgr()->UpdateClientFirstState(type_, !on);
  if (type_ == sound) SoundManager::setSoundEnabled(!on);
}

void GameCheck::onDispose() {
  swicht_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::player
