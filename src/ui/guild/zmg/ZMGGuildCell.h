#pragma once

#include "ui/guild/zmg/ZMGNodeDate.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameImageButton;
class GameLabel;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

/// A guild of the race in the drawer, 190 by 90: its name, hit points, whether it lives, and the
/// button that bets on it, which follows the player's bet and the end of the betting.
class ZMGGuildCell : public CellOf<ZMGNodeDate> {
 public:
  static constexpr double Width = 190;
  static constexpr double Height = 90;

  ~ZMGGuildCell() override;

  const Ref<GameLabel>& name() const { return name_; }
  /// The guild's hit points, shown as its score.
  const Ref<TitleLabel>& score() const { return hp_; }
  const Ref<GameLabel>& life() const { return life_; }
  const Ref<GameImageButton>& betButton() const { return bet_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  void refreshBet();
  void onBet();

  Ref<GameLabel> name_;
  Ref<TitleLabel> hp_;
  Ref<GameLabel> life_;
  Ref<GameImageButton> bet_;
};

}  // namespace pelor::ui::guild
