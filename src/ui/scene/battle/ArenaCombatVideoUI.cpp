/*
 * Builds a fixed overlay in one pass on creation: the title, then a head and a name for each side.
 * Nothing here listens for later changes, so the director's card must be filled beforehand.
 */
#include "ui/scene/battle/ArenaCombatVideoUI.h"

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/records/ArenaPlayerDB.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr Rgb kNameColor = 0xFF0000;

// A side without a player record stays blank, and the other is still drawn.
void side(Sprite& overlay, const Ref<ArenaPlayerDB>& player, double headX, double nameX) {
  if (!player) return;
  const auto head = overlay.add<PlayerIcon>({.x = headX, .y = 14});
  head->setPlayerInfo(player->RoleId, player->Level);
  overlay.add<GameLabel>(
      {.x = nameX, .y = 48}, player->playerName(),
      LabelStyle{.color = kNameColor, .size = 16, .filter = FilterType::Outline});
}

}  // namespace

void ArenaCombatVideoUI::onCreate() {
  Sprite::onCreate();
  add<GameLabel>({.x = 343, .y = 33}, Lang::Combat_Play(),
                 LabelStyle{.color = kWhite, .size = 24, .filter = FilterType::Outline});
  const auto director = Global::sceneMgr();
  const auto card = director ? director->combatPlayerBase() : nullptr;
  // Without a director or a card the title stands alone.
  if (!card) return;
  side(*this, card->mAtkDB, 98, 194);
  side(*this, card->mDefDB, 531, 628);
}

}  // namespace pelor
