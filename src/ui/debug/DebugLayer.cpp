/*
 * Lays out the GM window: buttons for presets and tools along the top, a sound switch, and a
 * debugCell for each entry of debugCommands. The buttons get their actions as small lambdas, which
 * run on the press and not while the window is built. The requests sent from here have no
 * callbacks, so the window shows nothing of their outcome.
 */
#include "ui/debug/DebugLayer.h"

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/display/text/StatsDisplay.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/debug/DebugCommands.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/popups/UpdateEquipSuccess.h"
#include "ui/toolkit/style/SoundManager.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::debug {
namespace {

constexpr int presetGold = 1'000'000;
/// The width of the standard frame's inside, round the window.
constexpr double frameInside = 790;
constexpr int soundFlag = Player::firstState_SoundIsEnabled;

// Returns the action instead of running it. The preset is captured by value, and on a press its
// request goes out before the one for gold.
auto presetAccount(int preset) {
  return [preset] {
    Global::rpc()->NBSet(preset);
    Global::rpc()->Debug_ModifyGold(presetGold);
  };
}

}  // namespace

// The template can be defined here rather than in the header because it is private and its one
// caller, initialize, is in this source.
template <class Action>
void DebugLayer::addButton(double x, double y, const std::string& label, Action action) {
  add<GameButton>({.x = x, .y = y}, label)->on(Event::Triggered, this, action);
}

void DebugLayer::initialize() {
  addButton(10, 8, Lang::GM_Strong(), presetAccount(0));
  addButton(90, 8, Lang::GM_Stronger(), presetAccount(1));
  addButton(190, 8, Lang::GM_AllEquipment(), [] { Global::rpc()->Debug_AddAllEquipment(); });
  addButton(330, 8, "test", [] { Global::windowMgr()->toopTip(make<UpdateEquipSuccess>()); });
  addButton(396, 8, "showStats", [] { StatsDisplay::showOn(Stage::current()); });
  addButton(520, 8, Lang::GM_Shops(), [] { Global::windowMgr()->open(WindowIds::WINDOW_SHOPS); });
  addSoundSwitch();
  addButton(502, 50, Lang::GM_Strong35(), presetAccount(2));
  addButton(604, 50, Lang::GM_Strong45(), presetAccount(3));
  // No place is given, since each cell positions itself from its command.
  for (const auto& command : debugCommands()) add<debugCell>(command);
}

void DebugLayer::addSoundSwitch() {
  const auto button = add<GameButton>({.x = 700, .y = 8});
  // The handler captures a plain pointer to the button. A Ref held by the button's own handler
  // would form a cycle and keep the button alive.
  button->on(Event::Triggered, this, [this, button = button.get()] {
    // This is the new state, the stored one reversed. The model and the sound manager both get it,
    // and the label then offers the opposite.
    const bool flag = !Global::dataMgr()->player()->getFirstState(soundFlag);
    Global::dataMgr()->UpdateClientFirstState(soundFlag, flag);
    SoundManager::setSoundEnabled(flag);
    button->setLabel(flag ? Lang::Voice_Close() : Lang::Voice_Open());
    // Labelled, it ends at the frame's inside, which is wider than the window by as much on
    // either side.
    button->validate();
    // For the width of 730 this is 730 + 60 / 2 = 760. A button 100 wide moves to 660, while one
    // of 60 or less stays at 700.
    const double inside = width() + (frameInside - width()) / 2;
    button->setX(std::min(700.0, inside - button->width()));
  });
}

}  // namespace pelor::ui::debug
