#pragma once

#include "engine/display/Sprite.h"

namespace pelor {
class GameImageButton;
class GameLabel;
}  // namespace pelor

namespace pelor::ui::combat {

/// The pane that the pause button of a fight opens, once the fight has stopped: leave the fight,
/// switch the game's sound, or go on fighting. It closes only through its leave and continue
/// buttons (or the texts under them). In store-review builds a banner advertisement shows while it
/// is on the stage.
///
/// The sound state is the player's "sound off" flag, which the pane changes here and on the server;
/// the pane itself keeps nothing.
class SettingsPane : public Sprite {
 public:
  static constexpr double kWidth = 320;
  static constexpr double kHeight = 100;

  double width() const override { return kWidth; }
  double height() const override { return kHeight; }

  const Ref<GameImageButton>& exitButton() const { return exit_; }
  const Ref<GameImageButton>& soundButton() const { return sound_; }
  const Ref<GameImageButton>& continueButton() const { return continue_; }
  const Ref<GameLabel>& soundLabel() const { return soundLabel_; }

 protected:
  void onCreate() override;
  void onAddedToStage() override;
  void onRemovedFromStage() override;
  void onDispose() override;

 private:
  void init();
  Ref<GameImageButton> addButton(double centreX, const char* url, const std::string& text,
                                 void (SettingsPane::*onTap)(), Ref<GameLabel>* label = nullptr);
  void exitCombat();
  void switchSound();
  void showSound();
  void continueCombat();

  Ref<GameImageButton> exit_;
  Ref<GameImageButton> sound_;
  Ref<GameImageButton> continue_;
  Ref<GameLabel> soundLabel_;
  bool showsBanner_ = false;
};

}  // namespace pelor::ui::combat
