/*
 * Walks a small table in order and stops after adding one button, whose tap opens the chosen
 * window with the map as its way back.
 */
#include "ui/level/MapShortcuts.h"

#include <array>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/model/common/PlayerRules.h"
#include "game/model/prompts/MenuPrompt.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::level {
namespace {

struct Shortcut {
  int windowId;
  /// The picture is "hall/" followed by this, as in the hall's menu.
  int icon;
};

// The order is the priority: when both windows have something waiting, only the first gets the
// button.
constexpr std::array shortcuts{Shortcut{WindowIds::WINDOW_LIFE, 10},
                               Shortcut{WindowIds::WINDOW_TASK, 7}};

}  // namespace

void addMapShortcut(Sprite& map) {
  for (const Shortcut& shortcut : shortcuts) {
    if (!Common::IsActionOpen(shortcut.windowId) ||
        !MenuPrompt::havePromptByWindowId(shortcut.windowId)) {
      continue;
    }
    // Whether a prompt waits is asked once, during this call; the button does not follow later
    // changes.
    const auto button = map.add<GameImageButton>({.x = 8, .y = 8});
    button->setUrl("hall/" + std::to_string(shortcut.icon));
    button->addChild({.x = 40, .y = -2, .touchable = false}, Res::getImage("hall/talent"));
    const int windowId = shortcut.windowId;
    // The button is its own listener, and the closure holds only the id, so it needs nothing from
    // this call once it has returned.
    button->on(Event::Triggered, button, [windowId] {
      Global::windowMgr()->open(windowId, {}, {{WindowIds::WINDOW_LEVELLAYER}});
    });
    offerToGuide(button, {35, 47});
    return;
  }
}

}  // namespace pelor::ui::level
