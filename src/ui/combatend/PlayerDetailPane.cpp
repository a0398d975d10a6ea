/*
 * Lays out one side's plate, player, hero strip and result mark. The result may be set before or
 * after the pane is built: it is kept, and drawn as soon as there is a mark to replace.
 */
#include "ui/combatend/PlayerDetailPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "ui/toolkit/heroes/LineUpStrip.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::combatend {
PlayerDetailPane::PlayerDetailPane(Ref<ArenaPlayerDB> player, RecordList<CombatRoleDB> roles)
    : player_(std::move(player)), roles_(std::move(roles)) {}

PlayerDetailPane::~PlayerDetailPane() = default;

void PlayerDetailPane::onCreate() {
  Sprite::onCreate();
  const auto plate = Res::getScale9Image("ui/ui", "fillet_rectangle");
  plate->place({.width = Width, .height = Height});
  addChild(plate);
  if (player_) {
    add<PlayerIcon>({.x = 10, .y = 6}, 0.6)->setPlayerInfo(player_->RoleId, player_->Level);
    add<GameLabel>({.x = 80, .y = 20}, player_->playerName(),
                   LabelStyle{.color = kWhite, .size = 16});
  }
  icons_ = add<LineUpStrip>({.x = 8, .y = 78}, LineUpStrip::heroesOf(roles_))->icons();
  // Blank at first, but needed: `setCombatResult` draws only when `mark_` is set, and the call
  // below then shows the kept result.
  mark_ = add<Image>({.x = Width - 78, .y = 4});
  setCombatResult(result_);
}

void PlayerDetailPane::setCombatResult(int result) {
  result_ = result;
  if (!mark_) return;
  const auto shown = Res::getImage(result == 1 ? "images/win" : "images/fail");
  // The new mark is another child at the same place, so without this both would show.
  mark_->removeFromParent();
  mark_ = addChild({.x = Width - 78, .y = 4}, shown);
}

}  // namespace pelor::ui::combatend
