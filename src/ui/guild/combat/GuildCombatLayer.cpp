/*
 * Shows the week's dungeons as a row of cells, with the schedule and the guild's inspiration above
 * them. `initialize` builds the controls, asks for the dungeons and subscribes to their changes;
 * `onInfo` then joins the reply with the sheet into `rows_`, which the cells display. Later pushes
 * find their row by dungeon id, change its record in place and redraw that one cell. The inspire
 * button's label is driven by the juggler, which the window joins whenever count, cooldown or
 * dungeon state may have changed and leaves once the label is settled.
 */
#include "ui/guild/combat/GuildCombatLayer.h"

#include <cstdint>

#include "engine/controls/layout/Layout.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Clock.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetGuildDungeonData.h"
#include "game/model/DataManager.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/combat/DungeonSchedule.h"
#include "ui/guild/combat/GuildDungeonCell.h"
#include "ui/guild/combat/GuildDungeonCellBase.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr double listTop = 92;
constexpr double listGap = 15;

// An int, to be compared with the cooldown's end, which the server sends as an int in seconds.
int nowSeconds() {
  return static_cast<int>(Common::nowSeconds());
}

}  // namespace

GuildCombatLayer::~GuildCombatLayer() = default;

void GuildCombatLayer::initialize() {
  add<GameLabel>({.x = 16, .y = 6}, Lang::Guild_Level(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 18});
  const auto now = static_cast<std::int64_t>(Common::now());
  const std::string day = DungeonSchedule::nextCombatDay(now);
  // Only the day is worked out; the hours are fixed text.
  add<TitleLabel>({.x = 16, .y = 36}, Lang::Next_Combat_Time() + ": ", day + "21:00");
  add<TitleLabel>({.x = 16, .y = 62}, Lang::Registration_Time() + ": ", day + "4:00-21:00");
  boost_ = add<TitleLabel>({.x = 330, .y = 36}, Lang::UpdataProp() + ": ", "0%");
  inspireButton_ = add<GameButton>({.x = Width - 176, .y = 30, .width = 160}, Lang::GuildInspire());
  inspireButton_->on(Event::Triggered, this, &GuildCombatLayer::inspire);

  // Three cells and two gaps take 3 * 230 + 2 * 15 = 720, so the list is centred at (760 - 720) /
  // 2 = 20.
  list_ = add<GameList>({.x = (Width - 3 * GuildDungeonCell::Width - 2 * listGap) / 2,
                         .y = listTop,
                         .width = 3 * GuildDungeonCell::Width + 2 * listGap,
                         .height = GuildDungeonCell::Height});
  list_->setLayout(HorizontalLayout{.gap = listGap});
  list_->setSelectable(false);
  list_->setItemRendererType<GuildDungeonCell>();
  // A cell announces this on the list after it has opened the formation for a registration.
  list_->on(Event::Close, this, &GuildCombatLayer::close);

  Global::rpc()->RequestGuildLevelInfor().callback(this, &GuildCombatLayer::onInfo);
  const auto data = Global::dataMgr();
  data->on(GameEvent::UPDATE_GUILD_LEVEL_INFOS, this, &GuildCombatLayer::onDungeonInfos);
  data->on(GameEvent::UPDATE_GUILD_LEVEL_TEAMS, this, &GuildCombatLayer::onDungeonTeams);
  // Needed because `advanceTime` leaves the juggler while the state is 0: when the state changes,
  // the cooldown may have to be shown again.
  data->on(GameEvent::UPDATEGUILDDUNGEONSTATE, this, &GuildCombatLayer::startInspireUpdate);
  startInspireUpdate();
}

void GuildCombatLayer::onInfo(int result, const RecordList<GuildDungeonDD>& info, int inspireTime,
                              int inspireCDTime) {
  if (result != 0) return;
  rows_.clear();
  // The sheet decides which cells there are and in what order. A dungeon without a record still
  // gets a row, with a null `DungeonDB`; a record whose id the sheet lacks is dropped.
  for (const auto sheet : SheetGuildDungeonData::getDatas()) {
    Ref<GuildDungeonDD> record;
    for (const auto& candidate : info) {
      if (candidate && candidate->Id == sheet->ID) {
        record = candidate;
        break;
      }
    }
    rows_.push_back(make<GuildDungeonCellBase>(record, sheet));
  }
  list_->setRows<GuildDungeonCell>(rows_);
  applyInspiration(inspireTime, inspireCDTime);
}

void GuildCombatLayer::applyInspiration(int count, int cooldownEnd) {
  inspireTime_ = count;
  inspireCDTime_ = cooldownEnd;
  // The count itself is shown as the percentage: three inspirations read "3%".
  boost_->setValue(std::to_string(inspireTime_) + "%");
  startInspireUpdate();
}

void GuildCombatLayer::startInspireUpdate() {
  juggler().add(this);
}

// Settles the button's label: at the maximum or with no cooldown to show, it sets a fixed text and
// leaves the juggler. Only a running cooldown keeps it there. Whatever changes these values must
// call `startInspireUpdate`, or the label stays as it was.
void GuildCombatLayer::advanceTime(double /*seconds*/) {
  if (inspireTime_ >= MaxInspireTime) {
    inspireButton_->setLabel(Lang::GuildInspireComplete());
    leaveJugglers();
    return;
  }
  const int now = nowSeconds();
  // The end second still counts as cooldown, as in `inspire`. With an end of 1000, 997 shows 3
  // seconds and 1000 shows 0; at 1001 the plain label returns and a tap is accepted.
  if (Global::dataMgr()->guildDungeonState() != 0 && inspireCDTime_ >= now) {
    inspireButton_->setLabel(Common::formatTime(inspireCDTime_ - now));
    return;
  }
  inspireButton_->setLabel(Lang::GuildInspire());
  leaveJugglers();
}

// The tests run in this order, so a player hears first that nothing is open, then that the maximum
// is reached, and only then of the cooldown.
void GuildCombatLayer::inspire() {
  const auto windows = Global::windowMgr();
  if (Global::dataMgr()->guildDungeonState() == 0) return windows->showMsg(Lang::UnStartApply());
  if (inspireTime_ >= MaxInspireTime) return windows->showMsg(Lang::GuildInspireToMax());
  if (inspireCDTime_ >= nowSeconds()) return windows->showMsg(Lang::InspirCDTime());
  // The cooldown cannot see an inspiration that has not been answered yet, and each one is paid.
  if (inspiring_.isBusy()) return;
  inspiring_.hold(Global::rpc()->GuildDungeonInspire())
      .callback(this, [this](int result, int count, int cooldownEnd) {
        // A refusal leaves count and cooldown unchanged.
        if (result == 0) applyInspiration(count, cooldownEnd);
      });
}

// Rows without a record are passed over, so callers may use `DungeonDB` of a row they get without
// testing it.
Ref<GuildDungeonCellBase> GuildCombatLayer::rowOf(int dungeonId) const {
  for (const auto& row : rows_) {
    if (row->DungeonDB && row->DungeonDB->Id == dungeonId) return row;
  }
  return nullptr;
}

void GuildCombatLayer::redraw(const Ref<GuildDungeonCellBase>& row) {
  if (const int index = list_->dataProvider().indexOf(row); index >= 0) list_->updateItemAt(index);
}

void GuildCombatLayer::onDungeonInfos(Event& event) {
  // A payload of another kind counts as an empty list, and null entries and unknown ids are
  // skipped.
  for (const auto& pushed : event.data().valueOr(RecordList<GuildDungeonDD>{})) {
    const auto row = pushed ? rowOf(pushed->Id) : nullptr;
    if (!row) continue;
    const auto& record = row->DungeonDB;
    // The fields are copied and the record itself is kept, because cells and waiting replies share
    // it. `RolesId` is not taken from the push, so the player's own team stays in place.
    record->DamageList = pushed->DamageList;
    record->DropList = pushed->DropList;
    record->State = pushed->State;
    record->TeamSize = pushed->TeamSize;
    // Back in the idle state the team is dissolved; otherwise the next registration would offer a
    // recall, and these heroes would stay barred from other dungeons.
    if (record->State == 0) record->RolesId.clear();
    redraw(row);
  }
}

void GuildCombatLayer::onDungeonTeams(Event& event) {
  for (const auto& pair : event.data().valueOr(RecordList<IntInt>{})) {
    const auto row = pair ? rowOf(pair->iVal1) : nullptr;
    if (!row) continue;
    row->DungeonDB->TeamSize = pair->iVal2;
    redraw(row);
  }
}

void GuildCombatLayer::close() {
  // The player may have lost the guild while the window was open, and the guild window would then
  // have nothing to show.
  if (Global::dataMgr()->player()->GuildId.isEmpty()) {
    Global::windowMgr()->closeWindow();
    return;
  }
  Global::windowMgr()->open(WindowIds::WINDOW_GUILD_LAYER);
}

void GuildCombatLayer::onDispose() {
  // The juggler must let go before the controls are disposed of, since `advanceTime` writes to the
  // button.
  leaveJugglers();
  inspiring_.release();
  if (const auto rpc = Global::rpc()) rpc->CancelUpdateGuildLevelInfos();
  GameWindows::onDispose();
}

}  // namespace pelor::ui::guild
