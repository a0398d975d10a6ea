/*
 * Draws one fight of a pair as a list row and replays it when its button is pressed. The fight is
 * the row's own item, while the two players come from the argument of the owning list, so a row
 * stays unfilled until that argument is set. The widgets are built once and refilled at each
 * commit.
 */
#include "ui/kingwar/KingCombatPlayerCombatCell.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingWarReplay.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::kingwar {
namespace {

constexpr Rgb nameColor = 0xE5BD7C;

}  // namespace

void KingCombatPlayerCombatCell::initialize() {
  setSize(Width, Height);
  add<Quad>({.alpha = 0.35, .touchable = false}, Width, Height, kBlack);
  number_ = add<GameLabel>({.x = 12, .y = 10}, "",
                           LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  addChild({.x = 12, .y = 44, .touchable = false}, Res::getImage("images/win"));
  head_ = add<PlayerIcon>({.x = 100, .y = 20});
  name_ = add<GameLabel>({.x = 200, .y = 40}, "", LabelStyle{.color = nameColor, .size = 16});
  const auto watch =
      add<GameButton>({.x = Width - 130, .y = 34, .width = 110}, Lang::Arena_LookLog());
  watch->on(Event::Triggered, this, [this] {
    // Fight, pair and index are read at the press rather than captured here, so a reused cell
    // replays the fight that it shows now.
    const auto fight = item();
    if (const auto shownPair = pair(); fight && shownPair) watchFight(*shownPair, *fight, index());
  });
}

Ref<KingCombatPlayerData> KingCombatPlayerCombatCell::pair() const {
  // Null when the cell has no owner or the list carries no pair; both callers test for it.
  const auto list = owner();
  return list ? list->arg().valueOr(Ref<KingCombatPlayerData>()) : nullptr;
}

void KingCombatPlayerCombatCell::commitData() {
  const auto fight = item();
  const auto shownPair = pair();
  if (!fight || !shownPair) return;
  // The index counts from zero, so the row at index 0 is announced as number 1.
  number_->setText(
      Common::Substitute(Lang::KingCombatScreenings(), Common::getChineseNum(index() + 1)));
  // Only the value 2 picks the second player and everything else falls to the first, so records
  // with 0 have to be filtered out before they reach the list.
  const auto& winner = fight->iVal1 == 2 ? shownPair->player2() : shownPair->player1();
  if (!winner) return;
  head_->setPlayerInfo(winner->RoleId, winner->Level);
  name_->setText(winner->playerName());
}

void KingCombatPlayerCombatCell::onDispose() {
  number_ = nullptr;
  head_ = nullptr;
  name_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::kingwar
