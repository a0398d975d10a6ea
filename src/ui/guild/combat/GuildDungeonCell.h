#pragma once

#include "ui/guild/combat/GuildDungeonCellBase.h"
#include "ui/toolkit/counters/Ticker.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameLabel;
class Image;
class SpriteButton;
}  // namespace pelor

namespace pelor::ui::guild {

/// One dungeon of the dungeon window: its picture, which opens the dungeon's tooltip, a status
/// line and the one action that the dungeon's state allows: results, recall, register or watch.
/// An unfought, idle dungeon counts down to the next registration instead.
///
/// Registering announces `Event::Close` on the list, for the window to close behind the formation.
/// A recall's reply empties the team of the record that it was sent for, and redraws this cell
/// only while it still shows that record.
class GuildDungeonCell : public CellOf<GuildDungeonCellBase> {
 public:
  static constexpr double Width = 230;
  static constexpr double Height = 262;

  GuildDungeonCell();
  ~GuildDungeonCell() override;

  void TriggeredHander() override {}

  const Ref<SpriteButton>& picture() const { return picture_; }
  /// The dungeon's name, on the ground of its picture.
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<GameLabel>& status() const { return status_; }
  const Ref<GameButton>& button() const { return button_; }
  /// Shown in the button's place while an idle dungeon waits for registration.
  const Ref<GameLabel>& countdown() const { return countdown_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  enum class Action { None, Results, Recall, Register, Watch };

  void showAction(Action action, const std::string& label);
  void showCountdown();
  void tick();
  void onAction();
  void showResults();
  void recall();
  void registerTeam();
  void watch();
  void showTip();

  Ref<SpriteButton> picture_;
  Ref<Image> image_;
  int imageId_ = 0;
  Ref<GameLabel> status_;
  Ref<GameButton> button_;
  Ref<GameLabel> name_;
  Ref<GameLabel> countdownTitle_;
  Ref<GameLabel> countdown_;
  Action action_ = Action::None;
  int endTime_ = 0;
  Ticker ticker_;
};

}  // namespace pelor::ui::guild
