/*
 * Draws one dungeon and runs the action its state allows. `commitData` clears the cell and then
 * picks from guild level, record and state what to show; through `showAction` it also sets
 * `action_`, which `onAction` follows when the button is tapped. An idle dungeon without results
 * gets a countdown in the button's place, kept going by the ticker. Records are shared with the
 * window and change in place, so the handlers read the row again at each tap, while replies that
 * come later hold on to the row they were sent for.
 */
#include "ui/guild/combat/GuildDungeonCell.h"

#include <cstdint>

#include "assets/res/Res.h"
#include "engine/controls/list/List.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/combat/DungeonSchedule.h"
#include "ui/guild/combat/GuildDungeonTip.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/rewards/GuildSettlementPane.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb red = 0xFF0000;
constexpr Rgb green = 0x00FF00;
constexpr double pictureSize = 170;
// Centres the picture: (230 - 170) / 2 = 30.
constexpr double pictureX = (GuildDungeonCell::Width - pictureSize) / 2;
constexpr double pictureY = 4;
/// The name lies on the picture's ground, below its emblem.
constexpr double nameY = pictureY + 134;
constexpr double statusY = 178;
constexpr double buttonY = 206;
constexpr double buttonWidth = 150;

}  // namespace

GuildDungeonCell::GuildDungeonCell() = default;

GuildDungeonCell::~GuildDungeonCell() = default;

void GuildDungeonCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "angle_box"));
  picture_ = add<SpriteButton>(
      {.x = pictureX, .y = pictureY, .width = pictureSize, .height = pictureSize});
  picture_->on(Event::Triggered, this, &GuildDungeonCell::showTip);
  name_ = add<GameLabel>({.x = pictureX, .y = nameY, .width = pictureSize, .touchable = false}, "",
                         LabelStyle{.color = AssetsPack::LABEL_WHITE,
                                    .size = 16,
                                    .filter = FilterType::Outline,
                                    .align = TextAlign::Center});
  status_ = add<GameLabel>({.x = 4, .y = statusY, .width = Width - 8, .touchable = false}, "",
                           LabelStyle{.size = 16, .align = TextAlign::Center});
  button_ = add<GameButton>({.x = (Width - buttonWidth) / 2, .y = buttonY, .width = buttonWidth});
  button_->on(Event::Triggered, this, &GuildDungeonCell::onAction);
  // Title and countdown overlap the button's area, so `commitData` hides them and the button
  // before it shows either.
  countdownTitle_ = add<GameLabel>(
      {.x = 4, .y = buttonY - 2, .width = Width - 8, .touchable = false}, Lang::SighUpTime(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14, .align = TextAlign::Center});
  countdown_ = add<GameLabel>({.x = 4, .y = buttonY + 20, .width = Width - 8, .touchable = false},
                              "", LabelStyle{.size = 16, .align = TextAlign::Center});
  // Redraws the cell from the row it has, without new data from the list.
  Global::dataMgr()->on(GameEvent::DAILYACTIVITY_UPDATE, this, &GuildDungeonCell::commitData);
}

// Everything is reset first, because the same cell may be given another row, or none, and each
// early return below leaves the rest blank.
void GuildDungeonCell::commitData() {
  // Otherwise a countdown begun for the earlier content would go on writing into the label.
  ticker_.stop();
  countdownTitle_->setVisible(false);
  countdown_->setVisible(false);
  showAction(Action::None, "");
  status_->setText("");
  name_->setText("");
  const auto base = item();
  if (!base || !base->DungeonSheet) return;
  const auto& sheet = *base->DungeonSheet;
  name_->setText(sheet.Name);

  // The picture is replaced only when the dungeon changes, since pushes redraw the cell often. If
  // none could be loaded, `image_` is null and the next redraw tries again.
  if (imageId_ != sheet.ID || !image_) {
    if (image_) image_->dispose();
    imageId_ = sheet.ID;
    image_ = Res::getImage("guild/combat/" + std::to_string(sheet.ID));
    if (image_) picture_->addChild({.width = pictureSize, .height = pictureSize}, image_);
  }

  // The level is tested before the record, so a locked dungeon looks the same whatever its state.
  // With a needed level of 5, a guild of level 4 sees the red line and a disabled button.
  if (Global::dataMgr()->player()->GuildLevel < sheet.NeedGuildLevel) {
    status_->setText(Common::Substitute(Lang::Open_Guild_Level(), sheet.NeedGuildLevel));
    status_->setColor(red);
    showAction(Action::None, Lang::Curr_Not_Open());
    return;
  }
  // A dungeon that the server sent no record for has no state to show.
  const auto& record = base->DungeonDB;
  if (!record) return;
  // State 0 is idle: results if there was damage, else the countdown. State 1 is registration:
  // recall if the player has heroes in the team, else register. State 2 is the fight, which can be
  // watched. Any other value shows no button.
  switch (record->State.value()) {
    case 0:
      if (record->DamageList.empty()) return showCountdown();
      return showAction(Action::Results, Lang::Combat_Count());
    case 1:
      status_->setText(Lang::sighUpTeam() + std::to_string(record->TeamSize.value()));
      status_->setColor(green);
      if (record->RolesId.empty()) return showAction(Action::Register, Lang::Register_Combat());
      return showAction(Action::Recall, Lang::Recall_Team());
    case 2:
      return showAction(Action::Watch, Lang::Watch_Combat());
    default:
      return;
  }
}

// An empty label hides the button; a label with `Action::None` shows it disabled, as for a locked
// dungeon.
void GuildDungeonCell::showAction(Action action, const std::string& label) {
  action_ = action;
  button_->setVisible(!label.empty());
  button_->setLabel(label);
  button_->setEnabled(action != Action::None);
}

void GuildDungeonCell::showCountdown() {
  endTime_ = DungeonSchedule::getEndTime(static_cast<std::int64_t>(Common::now()));
  countdownTitle_->setVisible(true);
  countdown_->setVisible(true);
  // Called once directly, so that the time stands there at once and not only after the first
  // second. The ticker starts only if time is left.
  tick();
  if (static_cast<int>(Common::nowSeconds()) < endTime_)
    ticker_.start(1, {this, &GuildDungeonCell::tick});
}

void GuildDungeonCell::tick() {
  // Worked out from the clock at each tick and not counted down, so a late or missed tick does not
  // make it drift. With an end of 100, a tick at 95 shows 5 even if the one at 94 was missed.
  const int left = endTime_ - static_cast<int>(Common::nowSeconds());
  countdown_->setText(Common::formatTime(left));
  if (left <= 0) ticker_.stop();
}

// Follows the action stored by the last `commitData`, so label and effect always belong together.
void GuildDungeonCell::onAction() {
  switch (action_) {
    case Action::Results:
      return showResults();
    case Action::Recall:
      return recall();
    case Action::Register:
      return registerTeam();
    case Action::Watch:
      return watch();
    case Action::None:
      return;
  }
}

void GuildDungeonCell::showResults() {
  const auto base = item();
  if (!base || !base->DungeonDB) return;
  // Tested again at the tap, because a push may have changed the record since the button was
  // drawn.
  if (base->DungeonDB->DamageList.empty()) {
    Global::windowMgr()->showMsg(Lang::GuildNotCombat());
    return;
  }
  Global::windowMgr()->popUp(make<GuildSettlementPane>(base->DungeonSheet->ID));
}

// Asks first, then recalls. The lambdas hold `base`, so question and reply stay with the dungeon
// that was tapped even if the cell shows another by then.
void GuildDungeonCell::recall() {
  const auto base = item();
  if (!base || !base->DungeonDB) return;
  Global::windowMgr()->confirmMsg(Lang::CallBackTeam(),
                                  {this, [this, base](bool ok) {
                                     if (!ok) return;
                                     Global::rpc()
                                         ->RecallGuildCombatRoles(base->DungeonSheet->ID)
                                         .callback(this, [this, base](int result) {
                                           if (result != 0) return;
                                           base->DungeonDB->RolesId.clear();
                                           // The record is emptied in any case; the redraw is left
                                           // out if the cell is gone or has another row, which
                                           // would gain nothing from it.
                                           if (!isDisposed() && item() == base) commitData();
                                         });
                                   }});
}

// Opens the formation for this dungeon, with the heroes already placed elsewhere barred, and then
// has the window close.
void GuildDungeonCell::registerTeam() {
  const auto base = item();
  const auto list = owner();
  if (!base || !list) return;
  // A hero serves in one dungeon at a time.
  std::vector<int> excluded;
  const auto& rows = list->dataProvider();
  for (int index = 0; index < rows.length(); ++index) {
    const auto other = rows.template at<GuildDungeonCellBase>(index);
    if (!other || !other->DungeonDB) continue;
    // Gathered over all rows of the list, not only this one: teams {3, 7} and {9} give {3, 7, 9}.
    // Rows without a record have no team to add.
    for (const auto& roleId : other->DungeonDB->RolesId) excluded.push_back(roleId);
  }
  // Has to come before the move below, which leaves `excluded` without its content.
  Global::roleMgr()->setLimitRole(excluded, base->DungeonSheet->NeedRoleLevel);
  // A registration passes the dungeon's id inside a vector, while `watch` passes it as a plain
  // int.
  const auto entry = make<EnterCombatBase>(Enums::SceneType_Guild, 0,
                                           Value(std::vector<int>{base->DungeonSheet->ID}));
  entry->removeList = std::move(excluded);
  Global::windowMgr()->popUpFormation(entry);
  // Comes last, since the window's `close` runs from here and may take this cell with it.
  list->dispatch(Event::Close);
}

void GuildDungeonCell::watch() {
  const auto base = item();
  if (!base) return;
  Global::sceneMgr()->get_combat(
      make<EnterCombatBase>(Enums::SceneType_Guild, 0, Value(base->DungeonSheet->ID)));
}

void GuildDungeonCell::showTip() {
  // A row without a record opens the tooltip too; only a cell without a row does nothing.
  if (const auto base = item()) Global::windowMgr()->popUp(make<GuildDungeonTip>(base));
}

}  // namespace pelor::ui::guild
