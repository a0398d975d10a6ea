#include "ui/guide/ScaleText.h"

#include "engine/display/Juggler.h"

namespace pelor::ui::guide {

void ScaleText::draw() {
  GameLabel::draw();
  if (pulse_) return;
  // Growing by a fifth while moving back by a tenth of the size keeps the middle in place.
  pulse_ = juggler()
               .tween(Ref<Object>(this), 0.2)
               .scaleTo(1.2)
               .moveTo(x() - 0.2 * width() / 2, y() - 0.2 * height() / 2)
               .repeat()
               .reverse();
}

void ScaleText::onDispose() {
  disposeAndReset(pulse_);
  GameLabel::onDispose();
}

}  // namespace pelor::ui::guide
