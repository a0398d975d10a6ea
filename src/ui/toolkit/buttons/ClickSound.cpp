#include "ui/toolkit/buttons/ClickSound.h"

#include "assets/res/Res.h"

namespace pelor {

void ClickSound::playClickSound() const {
  Res::playSound("sound/ui/" + sound_);
}

}  // namespace pelor
