/*
 * Shows one flower record as a list row and claims its reward. Each time the list commits a
 * record, the row's flag, text, portrait and button are set from it; a tap on the button sends the
 * claim. Success is written into the record itself, not into the cell, so whichever cell shows
 * that record later finds it claimed without asking the server again.
 */
#include "ui/kingwar/MySupportCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/records/FlowerRecord.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/rewards/GetRewardPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int undecided = 0;
// A `combatResult` that is neither 0 nor 1 counts as lost.
constexpr int won = 1;
constexpr Rgb waitingColor = 0xFF3C00;
constexpr Rgb decidedColor = 0xFFDE00;

}  // namespace

void MySupportCell::initialize() {
  setSize(Width, Height);
  add<Quad>({.alpha = 0.35, .touchable = false}, Width, Height, kBlack);
  head_ = add<PlayerIcon>({.x = 96, .y = 12});
  text_ = add<GameLabel>({.x = 190, .y = 18, .width = 260}, "",
                         LabelStyle{.size = 15, .html = true, .wrap = true});
  claim_ = add<GameButton>({.x = Width - 140, .y = 32, .width = 120}, Lang::Activity_GetReward());
  claim_->on(Event::Triggered, this, &MySupportCell::onClaim);
}

void MySupportCell::commitData() {
  // The cell adds a new flag image at each commit, so the one from the previous record has to go
  // first or the two would lie on top of each other.
  if (flagImage_) flagImage_->dispose();
  flagImage_ = nullptr;
  const auto support = item();
  if (!support) return;
  const int result = support->combatResult;
  flag_ = result == undecided ? "images/unknow" : result == won ? "images/win" : "images/fail";
  flagImage_ = addChild({.x = 10, .y = 30, .touchable = false}, Res::getImage(flag_));
  // The name is another player's text.
  const std::string name = quoteMarkup(support->playerName());
  // The name is quoted before the colour markup goes round it; quoting afterwards would turn the
  // colour tags themselves into visible text. A decided bout sets the name in white against the
  // yellow line, an undecided one leaves it in the label's own colour.
  const std::string backed =
      Common::Substitute(Lang::KingCombatGetSendToFlower(),
                         result == undecided ? name : Common::setColorToString(name, kWhite, 15));
  const std::string state = result == undecided ? Lang::KingCombatMySupportState1()
                            : result == won     ? Lang::KingCombatMySupportState2()
                                                : Lang::KingCombatMySupportState3();
  text_->setText(backed + "<br>" + state);
  text_->setColor(result == undecided ? waitingColor : decidedColor);
  head_->setPlayerInfo(support->RoleId, support->Level);
  // The button stays enabled while the bout is undecided, so that a tap can explain why there is
  // no reward yet.
  claim_->setEnabled(support->isAward != 1);
}

void MySupportCell::onClaim() {
  // An own reference, because `item()` may name another record by the time the reply comes, and
  // the reply must mark the one that was claimed.
  const Ref<FlowerRecord> support = item();
  if (!support) return;
  if (support->combatResult == undecided)
    return Global::windowMgr()->showMsg(Lang::KingCombatNotGetReward());
  if (support->isAward != 0) return;
  Global::rpc()
      ->KingWarRequestSupportReward(support->combatStage, support->Id)
      .callback(this, [this, support](int result, const RecordList<ResourceDB>& rewards) {
        // A failed claim leaves record and button as they were, so the player can try again.
        if (result != 0) return;
        support->isAward = 1;
        GetRewardPane::show("", rewards);
        // The cell may show another support by now.
        if (!isDisposed() && item() == support) claim_->setEnabled(false);
      });
}

void MySupportCell::onDispose() {
  flagImage_ = nullptr;
  head_ = nullptr;
  text_ = nullptr;
  claim_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::kingwar
