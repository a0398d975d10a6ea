/*
 * Builds three buttons with tappable captions and turns their taps into calls on the server, the
 * director, the window manager and the fight's clock. The sound button is redrawn from the
 * player's flag each time, so the flag must be updated before the redraw. Leaving and continuing
 * both close the pane before they turn to the director or the clock. The banner follows the stage,
 * and one flag pairs each show with a single hide.
 */
#include "ui/combat/SettingsPane.h"

#include "assets/storage/provider/Settings.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "game/services/native/Bridges.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/SoundManager.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::combat {
namespace {

/// The buttons' pictures are this square; their texts end at the pane's bottom edge.
constexpr double kButtonSide = 64;
constexpr double kButtonY = 6;
constexpr double kLabelY = 76;
// With centres at 50, 160 and 270, the captions span -5 to 105, 105 to 215 and 215 to 325: they
// touch without overlapping, so a wider caption would take its neighbour's taps.
constexpr double kLabelWidth = 110;

// Despite the name, the bit being set means silence: the closed picture and text are shown for it.
constexpr int kSoundBit = Player::firstState_SoundIsEnabled;

}  // namespace

void SettingsPane::onCreate() {
  Sprite::onCreate();
  init();
}

void SettingsPane::init() {
  exit_ = addButton(50, "combat/exit", Lang::Exit_Combat(), &SettingsPane::exitCombat);
  sound_ = addButton(kWidth / 2, "combat/sound_open", Lang::Voice_Open(),
                     &SettingsPane::switchSound, &soundLabel_);
  continue_ = addButton(kWidth - 50, "combat/start", Lang::Continue_Combat(),
                        &SettingsPane::continueCombat);
  WayOut::mark(*continue_);
  // Comes last because it needs both the sound button and its caption. It also corrects the "open"
  // look they were made with when the player's sound is off.
  showSound();
}

// The caption is handed back only when the caller asks for it; the sound button does, because its
// text changes later.
Ref<GameImageButton> SettingsPane::addButton(double centreX, const char* url,
                                             const std::string& text, void (SettingsPane::*onTap)(),
                                             Ref<GameLabel>* label) {
  const auto button = add<GameImageButton>({.x = centreX - kButtonSide / 2, .y = kButtonY});
  button->setUrl(url);
  button->on(Event::Triggered, this, onTap);
  // The text under a picture is part of its button: a tap on it does what the picture does.
  const auto captionButton = add<SpriteButton>({.x = centreX - kLabelWidth / 2, .y = kLabelY});
  captionButton->on(Event::Triggered, this, onTap);
  const auto caption = captionButton->add<GameLabel>(
      {.width = kLabelWidth}, text,
      LabelStyle{
          .color = kWhite, .size = 16, .filter = FilterType::Outline, .align = TextAlign::Center});
  if (label) *label = caption;
  return button;
}

void SettingsPane::exitCombat() {
  if (const auto rpc = Global::rpc()) rpc->QuitCombat();
  // This reference keeps the pane alive until the method returns, even if closing it drops the
  // others.
  const auto self = Ref<SettingsPane>(this);
  if (const auto windows = Global::windowMgr()) windows->removePopUp(self);
  const auto scenes = Global::sceneMgr();
  if (!scenes) return;
  const int kind = scenes->sceneType();
  // A level goes back to the campaign map on its level, every other fight to where it began.
  const bool isLevel = kind == Enums::SceneType_Dungeon || kind == Enums::SceneType_Elite;
  scenes->RequestLeaveScene(isLevel ? WindowIds::WINDOW_LEVELLAYER : 0);
}

void SettingsPane::switchSound() {
  const auto player = Global::dataMgr()->player();
  const bool silence = !player->getFirstState(kSoundBit);
  SoundManager::setSoundEnabled(silence);
  // Stores what the sound manager reports after the change, not the value asked for, so that flag
  // and manager agree.
  Global::dataMgr()->UpdateClientFirstState(kSoundBit, SoundManager::soundEnabled());
  showSound();
}

void SettingsPane::showSound() {
  const bool silent = Global::dataMgr()->player()->getFirstState(kSoundBit);
  sound_->setUrl(silent ? "combat/sound_close" : "combat/sound_open");
  soundLabel_->setText(silent ? Lang::Voice_Close() : Lang::Voice_Open());
}

void SettingsPane::continueCombat() {
  const auto self = Ref<SettingsPane>(this);
  if (const auto windows = Global::windowMgr()) windows->removePopUp(self);
  if (const auto clock = Global::vornCombatMgr()) clock->startCombat();
}

void SettingsPane::onAddedToStage() {
  Sprite::onAddedToStage();
  // A pane that already shows its banner does not ask for it a second time.
  if (!Settings::inReview() || showsBanner_) return;
  showsBanner_ = true;
  ADSupport::init();
  ADSupport::show();
}

void SettingsPane::onRemovedFromStage() {
  Sprite::onRemovedFromStage();
  if (!showsBanner_) return;
  showsBanner_ = false;
  ADSupport::hide();
}

void SettingsPane::onDispose() {
  // Covers a pane disposed while still on the stage. The flag is cleared before the base class
  // runs, so a removal that follows does not hide the banner twice.
  if (showsBanner_) {
    showsBanner_ = false;
    ADSupport::hide();
  }
  exit_ = nullptr;
  sound_ = nullptr;
  continue_ = nullptr;
  soundLabel_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::combat
