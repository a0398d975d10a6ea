/*
 * Keeps a list of the living themes and lets the first one whose root contains a control run its
 * matching initializer.
 */
#include "engine/controls/Theme.h"

#include <vector>

#include "engine/base/Error.h"
#include "engine/controls/Control.h"

namespace pelor {
namespace {

/// Newest first. Never destroyed, since a theme may be held by another static.
std::vector<Theme*>& activeThemes() {
  static auto* themes = new std::vector<Theme*>;
  return *themes;
}

}  // namespace

Theme::Theme(const Ref<Sprite>& root) : root_(root) {
  activeThemes().insert(activeThemes().begin(), this);
}

Theme::~Theme() {
  std::erase(activeThemes(), this);
}

void Theme::onDispose() {
  std::erase(activeThemes(), this);
  initializers_.clear();
  Object::onDispose();
}

bool Theme::style(Control& control) {
  for (const Theme* theme : activeThemes()) {
    const Ref<Sprite> root = theme->root_.lock();
    if (!root || !root->contains(&control)) continue;
    guarded("styling a control", [&] { theme->applyTo(control); });
    // The search ends here even if the theme has no initializer for the control or the initializer
    // fails; older themes get no turn.
    return true;
  }
  return false;
}

void Theme::applyTo(Control& control) const {
  // `typeid` gives the control's dynamic class. An unknown style name falls back to the
  // initializer registered without one.
  auto found = initializers_.find({typeid(control), control.styleName()});
  if (found == initializers_.end()) found = initializers_.find({typeid(control), {}});
  if (found != initializers_.end()) found->second(control);
}

}  // namespace pelor
