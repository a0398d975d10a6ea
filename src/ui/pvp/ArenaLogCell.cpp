/*
 * Shows one row of a fight log and replays its fight. `initialize` lays out the fixed parts, and
 * `commitData` fills them from the row's record. One cell serves both logs: a cast to
 * `LadderMessageDB` tells a ladder fight from an arena one, and so picks the number, the team line
 * and the scene of the replay. The button leads to `watch`, which hands a request to the scene
 * manager and, once the replay starts, sends an event to the list that owns the cell.
 */
#include "ui/pvp/ArenaLogCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/NumberText.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/records/LadderMessageDB.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/icons/PlayerIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ImageNumbers.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::pvp {
namespace {

constexpr int numberGlyphs = 2;
constexpr int won = 1;

}  // namespace

// The index counts from zero and the words from one, so index 0 is named by the word for 1.
std::string ArenaLogCell::teamLabel(int teamIndex) {
  return Common::Substitute(Lang::TeamIndex(), Common::getChineseNum(wrappingAdd(teamIndex, 1)));
}

void ArenaLogCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  number_ = add<ImageNumbers>({.x = 6, .y = 46, .width = 80, .touchable = false}, numberGlyphs,
                              largeDigitsGap);
  number_->center();
  portrait_ = add<PlayerIcon>({.x = 92, .y = 6}, 0.8);
  portrait_->setTouchable(false);
  name_ = add<GameLabel>({.x = 172, .y = 10}, "", LabelStyle{.color = kWhite, .size = 16});
  team_ = add<GameLabel>({.x = 172, .y = 32}, "",
                         LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 14});
  power_ =
      add<TitleLabel>({.x = 172, .y = 56}, Lang::Arena_Capacity(), "", TitleLabelStyle{.size = 14});
  ago_ = add<GameLabel>({.x = 320, .y = 56}, "", LabelStyle{.size = 14});
  watch_ = add<GameButton>({.x = 408, .y = 24, .width = 108}, Lang::Arena_LookLog());
  watch_->on(Event::Triggered, this, &ArenaLogCell::watch);
}

void ArenaLogCell::commitData() {
  const ArenaMessageDB& entry = *item();
  // Null for an arena fight, and the lines below branch on that.
  const auto ladder = refCast<LadderMessageDB>(item());
  // The picture depends on the result, so a cell given another record gets a new one. Without the
  // dispose the old picture would stay beneath it.
  if (outcome_) outcome_->dispose();
  // Only a result of 1 counts as won. Any other value shows the failure picture and, below, the
  // red number.
  outcome_ = addChild({.x = 10, .y = 6, .touchable = false},
                      Res::getImage(entry.CombatResult == won ? "images/win" : "images/fail"));
  number_->setNum(ladder ? ladder->LadderScore : entry.Rank);
  number_->setColor(entry.CombatResult == won ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED);
  portrait_->setPlayerInfo(entry.RoleId, entry.Level);
  name_->setText(entry.playerName());
  // An arena fight has no team, and the empty text also clears whatever the label held before.
  team_->setText(ladder ? teamLabel(ladder->TeamIndex) : "");
  power_->setValue(entry.Score);
  ago_->setText(Common::Substitute(Lang::Arena_TimeAgo(), Common::getTimeHavePass(entry.Time)));
}

void ArenaLogCell::watch() {
  if (!item()) return;
  const bool isLadder = static_cast<bool>(refCast<LadderMessageDB>(item()));
  const auto request =
      make<EnterCombatBase>(isLadder ? Enums::SceneType_LadderVideo : Enums::SceneType_ArenaVideo,
                            0, Value(item()->VideoId));
  // The answer comes later, when the log may already be closed. Held weakly, the list is not kept
  // alive by the request, and a failed lock simply sends no event.
  const Weak<List> list = owner();
  // A result other than 0 says that the log is overdue and leaves the window open, since only a
  // started replay sends `ReplayStarted`.
  request->setStartCombatCallback({this, [list](int result) {
                                     if (result != 0) {
                                       Global::windowMgr()->showMsg(Lang::Arena_LogOverDue());
                                     } else if (const auto shown = list.lock()) {
                                       shown->dispatch(ReplayStarted);
                                     }
                                   }});
  Global::sceneMgr()->get_combat(request);
}

}  // namespace pelor::ui::pvp
