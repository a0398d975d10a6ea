/*
 * Keeps two program-wide lists of weak references, the controls marked as closing a screen and the
 * screens excused from showing one, and answers from them whether a screen can be left. Dead
 * entries are cleared only when something is added, so the lookups have to cope with them.
 */
#include "ui/toolkit/windows/WayOut.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/controls/button/Button.h"
#include "engine/display/DisplayObject.h"

namespace pelor::WayOut {
namespace {

struct Excuse {
  Weak<DisplayObject> screen;
  KeptBy reason;
};

// The display list owns what these name; an entry goes with its object.
std::vector<Weak<DisplayObject>> marked;
std::vector<Excuse> excused;

// A disposed object may still be held by some reference, so a successful lock alone does not prove
// it alive.
bool isGone(const Weak<DisplayObject>& weak) {
  const auto object = weak.lock();
  return !object || object->isDisposed();
}

bool isShownWithin(const DisplayObject& control, const DisplayObject& screen, bool evenHidden) {
  for (const DisplayObject* holder = &control; holder; holder = holder->parent().get()) {
    // Tested before the comparison, so the screen itself must be visible and touchable too.
    if (!evenHidden && (!holder->visible() || !holder->touchable())) return false;
    if (holder == &screen) return true;
  }
  // The climb passed the root without meeting the screen: the control lies elsewhere.
  return false;
}

}  // namespace

void mark(DisplayObject& control) {
  std::erase_if(marked, isGone);
  if (!isMarked(control)) marked.emplace_back(Ref<DisplayObject>(&control));
}

bool isMarked(const DisplayObject& control) {
  return std::ranges::any_of(marked, [&](const auto& weak) { return weak.lock() == &control; });
}

void keep(DisplayObject& screen, KeptBy reason) {
  std::erase_if(excused, [](const Excuse& excuse) { return isGone(excuse.screen); });
  excused.push_back({Ref<DisplayObject>(&screen), reason});
}

std::optional<KeptBy> keptBy(const DisplayObject& screen) {
  // The first entry wins, so keeping a screen again with another reason does not change the
  // answer.
  for (const Excuse& excuse : excused) {
    if (excuse.screen.lock() == &screen) return excuse.reason;
  }
  return std::nullopt;
}

Ref<DisplayObject> find(const DisplayObject& screen, bool evenHidden) {
  for (const auto& weak : marked) {
    const auto control = weak.lock();
    if (!control || control->isDisposed() || !isShownWithin(*control, screen, evenHidden)) continue;
    // A marked control that is no button has no enabled state to fail, and counts as it is.
    if (const auto* button = dynamic_cast<const Button*>(control.get());
        button && !button->isEnabled()) {
      continue;
    }
    return control;
  }
  return nullptr;
}

bool check(const DisplayObject& screen, std::string_view what) {
  if (screen.isDisposed() || keptBy(screen) || find(screen)) return true;
  traceFault("{} has no way out: it shows no control that closes it, and is not kept by name",
             what);
  return false;
}

}  // namespace pelor::WayOut
