/*
 * Builds the popup that shows a player's defence: the portrait, name, rank and power on top, and
 * the heroes in a strip below. The record and the line-up are held from construction and read only
 * when the pane is added to the stage.
 */
#include "ui/pvp/DefendDetailPane.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/records/ArenaPlayerDB.h"
#include "game/records/FormationRoleData.h"
#include "ui/toolkit/heroes/LineUpStrip.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"

namespace pelor::ui::pvp {

DefendDetailPane::DefendDetailPane(Ref<ArenaPlayerDB> record, RecordList<FormationRoleData> lineUp)
    : ScaleDisplayObjectAnimatable(Width, Height),
      record_(std::move(record)),
      lineUp_(std::move(lineUp)) {}

DefendDetailPane::~DefendDetailPane() = default;

void DefendDetailPane::addToStageHandler() {
  addChild({.width = Width, .height = Height}, Res::getScale9Image("ui/ui", "challenge_level_bg"));
  // Without a record the top stays bare, but the strip below is still built from the line-up.
  if (record_) {
    const auto head = add<PlayerIcon>({.x = 24, .y = 18});
    head->setPlayerInfo(record_->RoleId, record_->Level);
    head->setTouchable(false);
    add<GameLabel>({.x = 120, .y = 20}, record_->playerName(),
                   LabelStyle{.color = kWhite, .size = 18});
    add<TitleLabel>({.x = 120, .y = 48}, Lang::Arena_Rank(), std::to_string(record_->Rank.value()));
    add<TitleLabel>({.x = 120, .y = 72}, Lang::Arena_Capacity(),
                    std::to_string(record_->CombatPower.value()));
  }
  strip_ = add<LineUpStrip>({.x = 40, .y = 108}, LineUpStrip::heroesOf(lineUp_));
  // The base handler runs last, so the content is already in place when it starts.
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

}  // namespace pelor::ui::pvp
