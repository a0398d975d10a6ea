/*
 * Shows the player's rank, lets the reward be claimed and lists the rewards by rank. Opening
 * builds the widgets with the claim switched off and asks for the rank; onOwnRank then decides the
 * wording, the claim button and the rows of the table. A press on the claim sends a second
 * request, whose answer also updates the manager's flag and the button that opened the pane.
 * Either answer may arrive after closing, when the widget references are already cleared.
 */
#include "ui/kingwar/KingCombatRankRewardPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetKingWarRewardData.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingCombatRankRewardCell.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int closeGuideAction = 135;
constexpr int knockout = 3;
constexpr int none = 0;
constexpr double bandHeight = 40;

}  // namespace

KingCombatRankRewardPane::KingCombatRankRewardPane(Ref<GameButton> btn)
    : DialogFrame(Width, Height, Lang::Bonus_Desc(), DialogFrameStyle{.titleSize = 20}),
      btn_(btn) {}

KingCombatRankRewardPane::~KingCombatRankRewardPane() = default;

void KingCombatRankRewardPane::onCreate() {
  DialogFrame::onCreate();
  offerToGuide(closeButton(), {closeGuideAction});
  const auto intro =
      add<GameLabel>({.x = 40, .y = 44, .width = Width - 80}, Lang::KingCombatRewardDesc(),
                     LabelStyle{.size = 14, .wrap = true});
  // The wrapped text has to be laid out now, as its height is read below to place the band.
  intro->validate();
  const double listHeight = 230;
  const double listY = Height - listHeight - 14;
  const double headingsY = listY - 22;
  // The table keeps to the bottom: the band stands midway between the words and its headings.
  const double introEnd = 44 + intro->height();
  // The headings stand at 410 - 230 - 14 - 22 = 144. Words 40 high end at 84, which leaves (144 -
  // 84 - 40) / 2 = 10 above the band and puts it at 94. Longer words shrink that gap, but never
  // below 8.
  const double bandY = introEnd + std::max(8.0, (headingsY - introEnd - bandHeight) / 2);
  addChild({.x = 40, .y = bandY, .width = Width - 80, .height = bandHeight, .touchable = false},
           Res::getImage("images/lace_long"));
  ownRank_ =
      add<TitleLabel>({.x = 56, .y = bandY + 10}, "", std::nullopt, TitleLabelStyle{.size = 16});
  claim_ = add<GameButton>({.x = Width - 40 - 140, .y = bandY + 2, .width = 130},
                           Lang::Activity_GetReward());
  // Stays off until the rank arrives, since only onOwnRank can tell whether there is something to
  // claim.
  claim_->setEnabled(false);
  claim_->on(Event::Triggered, this, &KingCombatRankRewardPane::onClaim);
  // The headings stand just above the table that they head.
  add<GameLabel>({.x = 60, .y = headingsY}, Lang::Rank(), LabelStyle{.size = 14});
  add<GameLabel>({.x = 300, .y = headingsY}, Lang::Bonus1(), LabelStyle{.size = 14});
  list_ = add<GameList>(
      {.x = 40, .y = listY, .width = KingCombatRankRewardCell::Width, .height = listHeight});
  list_->setLayout(VerticalLayout{.gap = 2});
  list_->setSelectable(false);
  list_->setItemRendererType<KingCombatRankRewardCell>();

  Global::rpc()->KingWarRequestOwnRank().callback(
      this, [this](int /*result*/, int step, int rank, int isget) {
        // onOwnRank writes to the widgets without testing them, so it must not run once onDispose
        // has cleared them.
        if (!isDisposed()) onOwnRank(step, rank, isget);
      });
}

void KingCombatRankRewardPane::onOwnRank(int step, int rank, int isget) {
  const auto war = Global::kingcombatMgr();
  // The final counts as fought when the war is in its knockout state, stands at the final stage
  // and no longer takes flowers.
  const bool finalFought = war->combatState() == knockout &&
                           war->arg() == KingCombatManager::FinalStage && !war->iscanSendFlower();
  // With the combat state at none, rank 5 shows "5" and opens the claim. The same rank during an
  // earlier knockout stage gets the text about waiting for the end, with no number.
  if ((war->combatState() == none && rank > 0) || finalFought) {
    ownRank_->setTitle(Lang::KingCombatRankMyRankTitle());
    ownRank_->setValue(std::to_string(rank));
    claim_->setEnabled(true);
  } else {
    ownRank_->setTitle(rank == 0 ? Lang::KingCombatRewardNotApply()
                                 : Lang::KingCombatRankWaitWarEnd());
    ownRank_->setValue("");
    claim_->setEnabled(false);
  }
  // Has to follow the branch above, which may just have switched the claim on for a reward already
  // taken.
  if (isget == 1) {
    claim_->setEnabled(false);
    claim_->setLabel(Lang::Received());
  }
  std::vector<Row<SheetKingWarRewardData>> rows;
  // The rows depend on the step alone, so the table is filled for a player without a rank too.
  for (const auto row : SheetKingWarRewardData::findByLevel(step)) rows.push_back(row);
  list_->setDataProvider(rows);
}

void KingCombatRankRewardPane::onClaim() {
  // The opening button is taken now: the pane may be closed, and forget it, before the answer.
  Global::rpc()->KingWarRequestRankReward().callback(
      this, [this, button = btn_](int result, const RecordList<ResourceDB>& rewards) {
        onClaimed(result, rewards, button);
      });
}

// Handles the answer in two parts. The reward pop-up, the manager's flag and the opener's prompt
// outlast the pane, so they come before the disposed test; the claim button belongs to the pane
// and comes after it. A nonzero result changes nothing, so the claim can be pressed again.
void KingCombatRankRewardPane::onClaimed(int result, const RecordList<ResourceDB>& rewards,
                                         const Weak<GameButton>& opener) {
  if (result != 0) return;
  GetRewardPane::show("", rewards);
  Global::kingcombatMgr()->cangetRankReward = 0;
  // The reference is weak, so the opener may be gone by now; a pane opened without a button also
  // ends here with null.
  if (const auto button = opener.lock()) button->setPromptIcon(false);
  if (isDisposed()) return;
  claim_->setEnabled(false);
  claim_->setLabel(Lang::Received());
}

void KingCombatRankRewardPane::onDispose() {
  btn_.reset();
  ownRank_ = nullptr;
  claim_ = nullptr;
  list_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::kingwar
