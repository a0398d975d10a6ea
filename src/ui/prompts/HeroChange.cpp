/*
 * Adds two hero icons with an arrow between them to the caller's pop-up, at fixed places, with the
 * earlier state on the left.
 */
#include "ui/prompts/HeroChange.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/records/Role.h"
#include "ui/toolkit/icons/RoleIcon.h"

namespace pelor::ui::prompts {

void addHeroChange(Sprite& tip, const Ref<Role>& before, const Ref<Role>& after) {
  tip.add<RoleIcon>({.x = 105, .y = 30})->setData(before);
  tip.addChild({.x = 190, .y = 44}, Res::getImage("bg/arrows"));
  tip.add<RoleIcon>({.x = 255, .y = 30})->setData(after);
}

}  // namespace pelor::ui::prompts
