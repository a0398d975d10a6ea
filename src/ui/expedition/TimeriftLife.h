#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
class LifeGambleBoard;
class ResLoadingGroup;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::expedition {

/// The life stones of the rift's tenth box, revealed on the gamble board: a runner for each stone
/// circles the sixteen boxes and lands, and decoys fill the rest. It can be closed 2 s after the
/// boxes have filled, when the board stops; and at once if the board's art cannot be had. A tap on
/// a filled box shows its stone in the tooltip slot, in place of the reveal.
class TimeriftLife : public SpritePane, public IToopTipIsMove {
 public:
  static constexpr double Width = 510;
  static constexpr double Height = 300;
  static constexpr double CloseDelay = 2;

  explicit TimeriftLife(RecordList<ResourceDB> resList);
  ~TimeriftLife() override;

  bool isCanRemove() const override { return canRemove_; }
  const Ref<LifeGambleBoard>& board() const { return board_; }

 protected:
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void build(const Ref<ResLoadingGroup>& loaded);
  void onFilled();

  RecordList<ResourceDB> rewards_;
  Ref<LifeGambleBoard> board_;
  bool isStarted_ = false;
  bool canRemove_ = false;
};

}  // namespace pelor::ui::expedition
