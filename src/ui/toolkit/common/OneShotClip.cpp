/*
 * Hooks the end of a clip and sets it running; the caller still places it on the screen.
 */
#include "ui/toolkit/common/OneShotClip.h"

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"

namespace pelor {

Ref<MovieClip> playOnce(const std::string& pack, const std::string& clipName,
                        Callback<void()> done) {
  const Ref<MovieClip> clip = Res::getMovieClip(pack, clipName);
  clip->setTouchable(false);
  clip->setCompleteCB({clip, [self = clip.get(), done] {
                         // A plain pointer, since a clip holding a counted reference to itself
                         // would never be freed.
                         self->dispose();
                         done();
                       }});
  juggler().add(clip);
  return clip;
}

}  // namespace pelor
