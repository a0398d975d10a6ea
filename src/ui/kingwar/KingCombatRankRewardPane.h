#pragma once

#include "engine/base/WireInt.h"
#include "game/data/Row.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameButton;
class GameList;
class TitleLabel;
struct SheetKingWarRewardData;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The player's rank in the king war, the claim of its reward, and the table of rewards of the
/// stage that the server names. The bracket and the final open it; the final hands over its
/// reward button, whose red dot a claim switches off.
///
/// It asks for the rank at each opening. A claim may be sent again before its answer: the server
/// refuses the second.
class KingCombatRankRewardPane : public DialogFrame {
 public:
  static constexpr double Width = 660;
  static constexpr double Height = 410;

  explicit KingCombatRankRewardPane(Ref<GameButton> btn = nullptr);
  ~KingCombatRankRewardPane() override;

  const Ref<TitleLabel>& ownRank() const { return ownRank_; }
  const Ref<GameButton>& claim() const { return claim_; }
  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onOwnRank(int step, int rank, int isget);
  void onClaim();
  void onClaimed(int result, const RecordList<ResourceDB>& rewards, const Weak<GameButton>& opener);

  Weak<GameButton> btn_;
  Ref<TitleLabel> ownRank_;
  Ref<GameButton> claim_;
  Ref<GameList> list_;
};

}  // namespace pelor::ui::kingwar
