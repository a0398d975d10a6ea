/*
 * Shows the two players of a team ladder fight side by side, through one helper that places a
 * head, a name and a score for each. Everything is read in onCreate(), so later changes to the
 * card do not reach the screen.
 */
#include "ui/scene/battle/LadderteamUI.h"

#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/ArenaPlayerDB.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor {
namespace {

constexpr Rgb kNameColor = 0xFF3C00;
constexpr int kTextSize = 16;

void side(Sprite& overlay, const Ref<ArenaPlayerDB>& player, int score, double headX,
          double textX) {
  // With one player absent, that side stays empty and the other is still drawn.
  if (!player) return;
  const auto head = overlay.add<PlayerIcon>({.x = headX, .y = 14});
  head->setPlayerInfo(player->RoleId, player->Level);
  overlay.add<GameLabel>(
      {.x = textX, .y = 38}, player->playerName(),
      LabelStyle{.color = kNameColor, .size = kTextSize, .filter = FilterType::Outline});
  overlay.add<TitleLabel>({.x = textX, .y = 58}, Lang::Arena_LadderScore(), std::to_string(score),
                          TitleLabelStyle{.size = kTextSize, .filterType = FilterType::Outline});
}

}  // namespace

void LadderteamUI::onCreate() {
  Sprite::onCreate();
  const auto director = Global::sceneMgr();
  const auto card = director ? director->combatPlayerBase() : nullptr;
  if (!card) return;
  const bool replay = director->sceneType() == Enums::SceneType_LadderVideo;
  const bool live = director->sceneType() == Enums::SceneType_Ladderteam;
  // At most one shift applies, as the scene has one type: a replay puts the attacker's head at 98
  // and text at 194, a live fight the defender's at 571 and 668.
  const double left = replay ? 80 : 0;
  const double right = live ? 40 : 0;
  side(*this, card->mAtkDB, card->mAtkArg(), 18 + left, 114 + left);
  side(*this, card->mDefDB, card->mDefArg(), 531 + right, 628 + right);
}

}  // namespace pelor
