#pragma once

#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace pelor::test {

/// What the display shows of the window, `width` x `height` pixels from its top left corner, read
/// from the display server after it has taken all that was sent to it. Only an X server can be
/// read so; elsewhere this throws.
Bitmap shownPixels(SDL_Window* window, int width, int height);

/// Lays another window over the whole of this one and takes it away again, as a desktop does when
/// a window passes over the game's: the display server forgets what it showed there.
void coverAndUncover(SDL_Window* window);

}  // namespace pelor::test
