/*
 * Draws one fight of a bout as a win or a loss of the player, with the opponent's icon and name.
 * The row's item holds only the fight's outcome; who fought comes from the pair that the owning
 * list carries as its argument, so the list must have that argument before its rows are filled.
 * The button passes the same pair and fight on to be watched.
 */
#include "ui/kingwar/KingCombatLogCell.h"

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/controls/layout/Layout.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/model/DataManager.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/model/pvp/KingCombatPlayerData.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/kingwar/KingWarReplay.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::kingwar {
namespace {

// The value of iVal1 when the pair's player1 won the fight. Other values count as a win for
// player2, which is why KingCombatLogLayer leaves out fights with 0.
constexpr int upperWins = 1;

// A missing player is not the player. The ids are compared in their text form.
bool isSelf(const Ref<KingsWarCombatPlayerDB>& player) {
  return player && player->Id.toString() == Global::dataMgr()->player()->entityId.toString();
}

}  // namespace

void KingCombatLogCell::initialize() {
  setSize(Width, Height);
  add<Quad>({.alpha = 0.35, .touchable = false}, Width, Height, kBlack);
  number_ = add<GameLabel>({.x = 12, .y = 10}, "",
                           LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  head_ = add<PlayerIcon>({.x = 100, .y = 20});
  result_ = add<GameLabel>({.x = 200, .y = 30, .width = 220}, "",
                           LabelStyle{.size = 15, .html = true, .wrap = true});
  watch_ = add<GameButton>({.x = Width - 130, .y = 34, .width = 110}, Lang::Arena_LookLog());
  watch_->on(Event::Triggered, this, [this] {
    // Item and pair are read at the tap and not when the row is built, so a row that was given
    // another fight plays the one it now shows.
    const auto fight = item();
    if (const auto shownPair = pair(); fight && shownPair) watchFight(*shownPair, *fight, index());
  });
}

// Null when the row is in no list or the list's argument holds no pair; the callers check for
// that.
Ref<KingCombatPlayerData> KingCombatLogCell::pair() const {
  const auto list = owner();
  return list ? list->arg().valueOr(Ref<KingCombatPlayerData>()) : nullptr;
}

void KingCombatLogCell::commitData() {
  // The flag is a new image at each fill, so the old one is removed first. Otherwise a row used
  // again would pile up flags.
  if (flagImage_) flagImage_->dispose();
  flagImage_ = nullptr;
  const auto fight = item();
  const auto shownPair = pair();
  if (!fight || !shownPair || !shownPair->player1() || !shownPair->player2()) return;
  // The index counts from 0 and the shown number from 1, so the first row is fight 1.
  number_->setText(
      Common::Substitute(Lang::KingCombatScreenings(), Common::getChineseNum(index() + 1)));
  // If player1 is not the player, player2 is taken to be, and player1 becomes the opponent.
  const bool upper = isSelf(shownPair->player1());
  const auto& opponent = upper ? shownPair->player2() : shownPair->player1();
  // Turns the outcome to the player's side. With iVal1 at 2, a player who is player2 has won,
  // since 2 is not upperWins, and one who is player1 has lost.
  const bool won = upper ? fight->iVal1 == upperWins : fight->iVal1 != upperWins;
  flag_ = won ? "images/win" : "images/fail";
  flagImage_ = addChild({.x = 12, .y = 44, .touchable = false}, Res::getImage(flag_));
  // The name is another player's text.
  const std::string name =
      Common::setColorToString(quoteMarkup(opponent->playerName()), kWhite, 15);
  result_->setText(
      Common::Substitute(won ? Lang::KingCombatResult1() : Lang::KingCombatResult2(), name));
  head_->setPlayerInfo(opponent->RoleId, opponent->Level);
}

void KingCombatLogCell::onDispose() {
  number_ = nullptr;
  flagImage_ = nullptr;
  result_ = nullptr;
  head_ = nullptr;
  watch_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::kingwar
