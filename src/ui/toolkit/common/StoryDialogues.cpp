#include "ui/toolkit/common/StoryDialogues.h"

#include "engine/base/Trace.h"
#include "engine/display/Sprite.h"
#include "ui/toolkit/popups/PopUpManager.h"

namespace pelor {

void playStoryDialogue(int dramaId, Callback<void()> done) {
  if (!storyDialogueFactory) {
    trace("No story dialogue can be shown for dialogue {}", dramaId);
    return done();
  }
  // The holder owns the dialogue on the pop-up layer, and its end takes both off.
  const auto holder = make<Sprite>();
  const auto layer =
      storyDialogueFactory(dramaId, {holder, [holder = holder.get(), done] {
                                       PopUpManager::removePopUp(Ref<DisplayObject>(holder), true);
                                       done();
                                     }});
  if (!layer) return done();
  holder->addChild(layer);
  PopUpManager::addPopUp(holder, {.isModal = false, .isCentered = false});
}

}  // namespace pelor
