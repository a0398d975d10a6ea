#include "ui/combatend/PlayerDetailPane.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::combatend {
namespace {

constexpr double heroScale = 0.68;
constexpr double heroStep = 62;

}  // namespace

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
  double x = 8;
  for (auto it = roles_.rbegin(); it != roles_.rend(); ++it) {
    const auto& entry = *it;
    if (!entry || entry->roleId == 0) continue;
    const auto hero =
        Role::RoleDB(entry->roleId, 1, entry->level, entry->StarLevel, entry->QualityLevel);
    hero->SpellLevels = entry->spellLevels;
    const auto icon = add<RoleIcon>({.x = x, .y = 78});
    icon->setScaleOff(heroScale);
    if (hero->Model) icon->setData(hero);
    icons_.push_back(icon);
    x += heroStep;
  }
  mark_ = add<Image>({.x = Width - 78, .y = 4});
  setCombatResult(result_);
}

void PlayerDetailPane::setCombatResult(int result) {
  result_ = result;
  if (!mark_) return;
  const auto shown = Res::getImage(result == 1 ? "images/win" : "images/fail");
  mark_->removeFromParent();
  mark_ = addChild({.x = Width - 78, .y = 4}, shown);
}

}  // namespace pelor::ui::combatend
