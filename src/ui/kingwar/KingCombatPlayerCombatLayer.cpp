/*
 * Shows the two players of a pair, the score between them and the list of their fights. Opening
 * builds the frame with an empty score and list, then asks for the fights by the two players' ids.
 * The answer is filtered once and feeds both the score and the list, so the two agree. The pair
 * travels to the rows as the list's argument.
 */
#include "ui/kingwar/KingCombatPlayerCombatLayer.h"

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
#include "ui/kingwar/KingCombatPlayerCombatCell.h"
#include "ui/kingwar/KingWarReplay.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::ui::kingwar {
namespace {

constexpr int scoreGlyphs = 8;
constexpr Rgb nameColor = 0xE5BD7C;

}  // namespace

KingCombatPlayerCombatLayer::KingCombatPlayerCombatLayer(Ref<KingCombatPlayerData> pair)
    : DialogFrame(Width, Height, Lang::KingCombatCombatLogTitle()), pair_(std::move(pair)) {}

KingCombatPlayerCombatLayer::~KingCombatPlayerCombatLayer() = default;

// Counts the fights won by each side in one pass per side: the values 1, 2, 1 give "2:1", and no
// fights give "0:0". The records are dereferenced unchecked, so callers must remove null ones
// first.
std::string KingCombatPlayerCombatLayer::scoreOf(const RecordList<IntInt>& fights) {
  const auto wins = [&](int side) {
    return std::ranges::count_if(fights, [&](const auto& fight) { return fight->iVal1 == side; });
  };
  return std::to_string(wins(1)) + ":" + std::to_string(wins(2));
}

void KingCombatPlayerCombatLayer::onCreate() {
  DialogFrame::onCreate();
  // Without both players there are no ids to ask with; the frame then stays empty, and list_ and
  // score_ stay null.
  if (!pair_ || !pair_->player1() || !pair_->player2()) return;
  add<Quad>({.x = 30, .y = 44, .alpha = 0.35, .touchable = false}, Width - 60, 90.0, kBlack);
  const auto& upper = pair_->player1();
  const auto& lower = pair_->player2();
  add<PlayerIcon>({.x = 40, .y = 52})->setPlayerInfo(upper->RoleId, upper->Level);
  add<GameLabel>({.x = 120, .y = 78, .width = 150}, upper->playerName(),
                 LabelStyle{.color = nameColor, .size = 16, .align = TextAlign::Right});
  add<PlayerIcon>({.x = Width - 116, .y = 52})->setPlayerInfo(lower->RoleId, lower->Level);
  add<GameLabel>({.x = Width - 270, .y = 78, .width = 150}, lower->playerName(),
                 LabelStyle{.color = nameColor, .size = 16});
  // The glyphs cover just what scoreOf can produce, the digits and a colon, which is drawn from
  // the key "to".
  score_ = add<ImageNumbers>({.x = Width / 2 - 40, .y = 64, .touchable = false},
                             GlyphSet{.type = scoreGlyphs,
                                      .gap = reelDigitsGap,
                                      .characters = "0123456789:",
                                      .keys = {{':', "to"}}});
  list_ = add<GameList>(
      {.x = 40, .y = 144, .width = KingCombatPlayerCombatCell::Width, .height = Height - 160});
  list_->setLayout(VerticalLayout{.gap = 6});
  list_->setSelectable(false);
  // Set before any data arrives, because a row without the pair leaves its commit early and stays
  // blank.
  list_->setArg(Value(pair_));
  list_->setItemRendererType<KingCombatPlayerCombatCell>();
  Global::rpc()
      ->KingWarRequestCombatRecords(upper->Id, lower->Id)
      .callback(this, [this](int result, const RecordList<IntInt>& fights) {
        // The answer may come after closing, when onDispose has already cleared score_ and list_.
        if (result != 0 || isDisposed()) return;
        RecordList<IntInt> shown;
        for (const auto& fight : fights) {
          // Dropping null records meets the need of scoreOf, and dropping 0 keeps a row from
          // naming the first player as winner by default.
          if (fight && fight->iVal1 != 0) shown.push_back(fight);
        }
        score_->setText(scoreOf(shown));
        list_->setDataProvider(shown);
      });
}

void KingCombatPlayerCombatLayer::onDispose() {
  list_ = nullptr;
  score_ = nullptr;
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::kingwar
