/*
 * Shows the heroes that hold a mine as a strip over a background. The heroes are read from the
 * mine when the pane goes on stage, so a mine without an occupier gives an empty strip.
 */
#include "ui/mines/MineralRolePane.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "ui/toolkit/heroes/LineUpStrip.h"

namespace pelor::ui::mines {

MineralRolePane::MineralRolePane(Ref<MineralResDB> mine)
    : ScaleDisplayObjectAnimatable(Width, Height), mine_(std::move(mine)) {}

MineralRolePane::~MineralRolePane() = default;

void MineralRolePane::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  RecordList<Role> heroes;
  if (mine_ && mine_->OccupationPlayer) {
    for (const auto& hero : mine_->OccupationPlayer->RoleInfo) {
      // A null entry is passed on as null instead of being dropped, which keeps the later heroes
      // at their positions.
      heroes.push_back(
          hero ? Role::RoleDB(hero->RoleId, 1, hero->Level, hero->StarLevel, hero->Quality)
               : nullptr);
    }
  }
  strip_ = add<LineUpStrip>({.x = 30, .y = 12}, heroes);
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

}  // namespace pelor::ui::mines
