#pragma once

#include "engine/base/Callback.h"

namespace pelor {

class DisplayObject;

/// Makes the layer that plays a story dialogue and calls `complete` when its last row is done. The
/// caller puts it on the stage and takes it off again. `app/` fills it in.
using StoryDialogueFactory = Ref<DisplayObject> (*)(int dramaId, Callback<void()> complete);
inline StoryDialogueFactory storyDialogueFactory = nullptr;

/// Plays a story dialogue over the screen, on the pop-up layer, and takes it off once it has ended
/// before calling `done`. Without a way to show it, `done` follows at once.
void playStoryDialogue(int dramaId, Callback<void()> done);

}  // namespace pelor
