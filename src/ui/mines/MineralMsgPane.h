#pragma once

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class GameImageButton;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::mines {

/// The mines' battle log, as the server keeps it: one line a fight, attacker and defender. Shown as
/// the tooltip; it asks for the log once, when it first enters the stage, and a refusal leaves the
/// list empty.
class MineralMsgPane : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr double Width = 628;
  static constexpr double Height = 333;

  MineralMsgPane();
  ~MineralMsgPane() override;

  const Ref<GameList>& list() const { return list_; }
  const Ref<GameImageButton>& closeButton() const { return close_; }
  /// The word over an empty log, hidden until the server has sent one.
  const Ref<GameLabel>& emptyWord() const { return empty_; }

 protected:
  void addToStageHandler() override;

 private:
  void closePane();

  Ref<GameList> list_;
  Ref<GameImageButton> close_;
  Ref<GameLabel> empty_;
};

}  // namespace pelor::ui::mines
