#pragma once

#include "ui/challenge/Challenges.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameLabel;
class GameTimeCtl;
class Image;
class Sprite;
}  // namespace pelor

namespace pelor::ui::challenge {

/// One challenge of the day's list: its picture, and what stands in the player's way: closed,
/// the level, the cooldown, or no tries left. A tap shows its details; Enter leads to the
/// difficulties while a try or a ticket can pay. The card redraws when the counters arrive
/// again and when its cooldown ends.
class ChallengeCell : public CellOf<ChallengeRow> {
 public:
  static constexpr double Width = 215;
  static constexpr double Height = 322;

  ChallengeCell();
  ~ChallengeCell() override;

  /// Absent where the card has no Enter button.
  const Ref<GameButton>& enterButton() const { return enter_; }
  const Ref<GameLabel>& status() const { return status_; }
  const Ref<GameTimeCtl>& cooldown() const { return cooldown_; }

  void TriggeredHander() override;

 protected:
  void initialize() override;
  void commitData() override;
  void onRemovedFromStage() override;
  void onDispose() override;

 private:
  void redraw();
  void showStatus(const std::string& text, bool usable);
  void showEnter(bool shown, bool enabled);
  void onEnter();

  Ref<Sprite> pictureLayer_;
  Ref<Image> picture_;
  Ref<GameLabel> status_;
  Ref<GameTimeCtl> cooldown_;
  Ref<GameButton> enter_;
  int shownType_ = 0;
};

}  // namespace pelor::ui::challenge
