/*
 * Keeps the figure's companions in other layers in step with it. `takeoverObj` stores a keyed
 * object in `attachedObj_`, or lets a keyless one end itself, and gives it its first place;
 * `placeAttached` later moves it along with the figure. The name label passes through the same
 * list under its own key, while the shadow has its own field. Removal goes through
 * `releaseObject`, which takes an object off its jugglers before disposing it.
 */
#include <algorithm>

#include "assets/res/fle/MovieClip.h"
#include "assets/res/label/StaticLabel.h"
#include "ui/scene/sprites/SceneUnit.h"

// What the figure keeps in other layers: effects, the name label and the shadow.

namespace pelor {
namespace {

constexpr const char* kReleaseEffect = "shifang";
constexpr const char* kReleaseKey = "spell:shifang";
constexpr const char* kTitleKey = "unitTitle";

}  // namespace

// `object` must not be null. The cast skips objects that are not animated and so are on no
// juggler.
void SceneUnit::releaseObject(const Ref<DisplayObject>& object) {
  if (auto* animated = dynamic_cast<Animatable*>(object.get())) animated->leaveJugglers();
  object->dispose();
}

void SceneUnit::takeoverObj(const Ref<DisplayObject>& object, const std::string& key) {
  if (!object) return;
  const auto clip = refCast<MovieClip>(object);
  const bool endsItself = key.empty() || (clip && clip->symName() == kReleaseEffect);
  if (endsItself && clip) {
    // Bound to the clip itself, so that it goes also when the figure has gone first.
    const Weak<SceneUnit> self(this);
    // Weak, because the callback is stored in the clip itself: a strong reference would keep the
    // clip alive through its own callback.
    const Weak<MovieClip> weakClip(clip);
    clip->setCompleteCB({clip.get(), [self, weakClip] {
                           const auto ended = weakClip.lock();
                           if (!ended) return;
                           const auto unit = self.lock();
                           // The entry goes only if it still holds this very clip; a newer one
                           // under the same key stays.
                           if (unit && ended->symName() == kReleaseEffect &&
                               unit->attachedObj(kReleaseKey) == ended) {
                             std::erase_if(unit->attachedObj_, [](const auto& entry) {
                               return entry.first == kReleaseKey;
                             });
                           }
                           releaseObject(ended);
                         }});
  } else if (key.empty()) {
    object->on(Event::Complete, object.get(), [object = Weak<DisplayObject>(object)] {
      if (const auto ended = object.lock()) releaseObject(ended);
    });
  }
  if (!key.empty()) {
    // Keeps keys unique. The new object joins at the end of the list, even when it replaces an
    // earlier entry.
    disposeAttachedObj(key);
    attachedObj_.emplace_back(key, object);
  }

  if (!isAttached(object)) {
    if (clip) {
      const Point point = effectsPoint(clip->symName());
      clip->setPosition(point);
      // Remembers the height relative to the figure, for `placeAttached`: an effect at 160 on a
      // figure at y 200 stores -40, and lands at 190 once the figure is at 230.
      clip->setArg(point.y - y());
    } else {
      object->setPosition(position());
    }
  }
  // An object attached during a fade starts as transparent as the figure.
  object->setAlpha(alpha());
  updateScale();
}

bool SceneUnit::isAttached(const Ref<DisplayObject>& object) const {
  return object->parent() == this;
}

Ref<DisplayObject> SceneUnit::attachedObj(const std::string& key) const {
  const auto found =
      std::ranges::find(attachedObj_, key, [](const auto& entry) { return entry.first; });
  return found == attachedObj_.end() ? nullptr : found->second;
}

void SceneUnit::disposeAttachedObj(const std::string& key) {
  const auto found =
      std::ranges::find(attachedObj_, key, [](const auto& entry) { return entry.first; });
  if (found == attachedObj_.end()) return;
  // This copy keeps the object alive past the erase. The entry goes first, so that nothing run by
  // the release finds a disposed object in the list.
  const Ref<DisplayObject> object = found->second;
  attachedObj_.erase(found);
  releaseObject(object);
}

void SceneUnit::disposeSymNameObj(std::string_view name) {
  // Takes the earliest attached match and leaves further clips of that name.
  const auto found = std::ranges::find_if(attachedObj_, [name](const auto& entry) {
    const auto clip = refCast<MovieClip>(entry.second);
    return clip && clip->symName() == name;
  });
  if (found == attachedObj_.end()) return;
  const Ref<DisplayObject> object = found->second;
  attachedObj_.erase(found);
  releaseObject(object);
}

void SceneUnit::placeAttached(const Ref<DisplayObject>& object) {
  // A child of the figure already moves with it.
  if (isAttached(object)) return;
  object->setX(x());
  const auto clip = refCast<MovieClip>(object);
  if (!clip) {
    object->setY(y());
    return;
  }
  // The whirlwind stays on the ground while the body is lifted.
  const double lift =
      roleMC_ && roleMC_->y() != 0 && clip->symName() != "xuanfeng" ? roleMC_->y() : 0;
  // Example: a figure at y 300, a stored offset of -40 and a body lifted to -60 give 200.
  clip->setY(y() + clip->arg().valueOr(0.0) + lift);
}

// Shadow and name label.

void SceneUnit::takeoverShadow(const Ref<DisplayObject>& shadow) {
  shadow_ = shadow;
  if (!shadow) return;
  shadow->setPosition(position());
  updateScale();
}

void SceneUnit::updateShadow() {
  if (shadow_) shadow_->setVisible(visible());
}

void SceneUnit::setRoleTopTitleObj(const Ref<DisplayObject>& label) {
  unitTitle_ = label;
  takeoverObj(label, kTitleKey);
}

void SceneUnit::updateTitle() {
  if (!unitTitle_) return;
  const auto label = refCast<StaticLabel>(unitTitle_);
  if (!label) {
    unitTitle_->setVisible(visible());
    return;
  }
  // A label shows itself once its text is drawn, unless it is marked hidden.
  if (!visible()) {
    label->setVisible(false);
  } else if (label->Ishidden()) {
    label->setVisible(true);
  }
  label->setIshidden(!visible());
}

}  // namespace pelor
