#pragma once

#include "game/records/ArenaMessageDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameLabel;
class Image;
class ImageNumbers;
class PlayerIcon;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::pvp {

/// A fight of the arena's or the ladder's log (a `LadderMessageDB` is the ladder's): won or lost,
/// the rank or the ladder points recorded with it, the opponent, how long ago, and a button that
/// replays it. A replay that starts asks the list, by `ReplayStarted`, to close the log.
class ArenaLogCell : public CellOf<ArenaMessageDB> {
 public:
  static constexpr double Width = 528;
  static constexpr double Height = 87;
  static constexpr EventType ReplayStarted = "replay_started";

  /// The team of a ladder fight, by its number in words.
  static std::string teamLabel(int teamIndex);

  const Ref<ImageNumbers>& number() const { return number_; }
  const Ref<GameLabel>& team() const { return team_; }
  const Ref<Image>& outcome() const { return outcome_; }
  const Ref<GameButton>& watchButton() const { return watch_; }

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void watch();

  Ref<Image> outcome_;
  Ref<ImageNumbers> number_;
  Ref<PlayerIcon> portrait_;
  Ref<GameLabel> name_;
  Ref<GameLabel> team_;
  Ref<TitleLabel> power_;
  Ref<GameLabel> ago_;
  Ref<GameButton> watch_;
};

}  // namespace pelor::ui::pvp
