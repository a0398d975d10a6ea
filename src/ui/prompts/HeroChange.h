#pragma once

#include "engine/base/Ref.h"

namespace pelor {
class Role;
class Sprite;
}  // namespace pelor

namespace pelor::ui::prompts {

/// The hero as it was, an arrow, and the hero as it is, across the top of a growth pop-up.
void addHeroChange(Sprite& tip, const Ref<Role>& before, const Ref<Role>& after);

}  // namespace pelor::ui::prompts
