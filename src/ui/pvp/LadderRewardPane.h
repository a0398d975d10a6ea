#pragma once

#include "game/data/Row.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
struct SheetLadderRewardData;
}  // namespace pelor

namespace pelor::ui::pvp {
/// The tiers of the ladder, the highest first, with their rewards and how they are paid.
class LadderRewardPane : public DialogFrame {
 public:
  LadderRewardPane();
  ~LadderRewardPane() override;

  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::pvp
