/*
 * Stacks three team rows in a dialog and passes on the choice made in one of them. The rows do the
 * editing or the picking according to the mode handed to them; this pop-up only relays the picked
 * index to its own listeners and then closes.
 */
#include "ui/expedition/TimeRiftCreateTeam.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "ui/expedition/TeamCell.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::expedition {
namespace {

constexpr double laceY = 40;
constexpr double laceHeight = 45;
constexpr double rowsY = 92;
constexpr double rowGap = 110;
constexpr Rgb messageColor = 0xFFDE00;
/// The pop-up stands nearly as high as a wide screen, its top right corner by the rift's own close
/// button: its close button keeps inside the frame's corner, clear of that one.
constexpr DialogFrameStyle frameStyle{.closeRight = 68, .closeY = 6};

}  // namespace

TimeRiftCreateTeam::TimeRiftCreateTeam(int type, bool isFight)
    : DialogFrame(Width, Height,
                  isFight ? Lang::TimeRiftStartCombat() : Lang::TimeRiftCreatTeamBtn(), frameStyle),
      type_(type),
      isFight_(isFight) {}

TimeRiftCreateTeam::~TimeRiftCreateTeam() = default;

void TimeRiftCreateTeam::onCreate() {
  DialogFrame::onCreate();
  const auto lace = add<LaceBg>({.x = 0, .y = laceY, .alpha = 0.6}, static_cast<int>(Width),
                                static_cast<int>(laceHeight));
  // The hint is written for this type only; the lace behind it is drawn for every type.
  if (type_ == CREATETEAM_TIMERIFT) {
    lace->setTextSize(16);
    lace->setText(Common::setColorToString(Lang::TimeRiftCreatTeamMsg(), messageColor, 16));
  }
  // Rows are centred at x = (648 - 580) / 2 = 34 and start at y = 92, 202 and 312. The last ends
  // at 412, inside the height of 442, so a fourth would not fit.
  for (int i = 0; i < 3; ++i) {
    const auto row = add<TeamCell>({.x = (Width - TeamCell::Width) / 2, .y = rowsY + rowGap * i},
                                   type_, i, isFight_);
    row->on(GameEvent::TEAMSTARTCOMBAT, this, [this](Event& event) {
      // The index is taken out of the row's event and sent on before the pop-up is removed, while
      // its listeners are still attached.
      const Value index = event.data();
      dispatch(GameEvent::TEAMSTARTCOMBAT, index);
      Global::windowMgr()->removePopUp(Ref(this), true);
    });
    rows_[static_cast<std::size_t>(i)] = row;
  }
}

void TimeRiftCreateTeam::onDispose() {
  rows_ = {};
  DialogFrame::onDispose();
}

}  // namespace pelor::ui::expedition
