/*
 * Turns the manager's list of raided mines into rows, one for each running steal or slavery of the
 * player, and acts on the taps that the rows dispatch on the list. Each update from the manager
 * rebuilds the whole list, while a row that runs out removes itself and only asks for the empty
 * notice to be checked. Giving up sends a request, rising enters a combat scene, and a picture tap
 * turns the page and closes the pane.
 */
#include "ui/mines/MineralStealPane.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/model/pvp/MineralManager.h"
#include "game/model/pvp/MineralStealData.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/mines/MineFacts.h"
#include "ui/mines/MineralStealCell.h"
#include "ui/mines/PageJump.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::mines {
namespace {

// One mine can yield several rows, so each row gets its own record with the mine's fields. The
// entry goes into StealPlayer for a slave as well as for a thief, so the cell and the handlers
// read one field for both, and identity tells them which it is.
Ref<MineralStealData> rowOf(const MineralResDB& mine, const Ref<StealPlayerMineralInfoDB>& entry,
                            int identity) {
  const auto row = make<MineralStealData>();
  row->ID = mine.ID;
  row->State = mine.State;
  row->StealTimes = mine.StealTimes;
  row->StealRes = mine.StealRes;
  row->GainRes = mine.GainRes;
  row->OccupationPlayer = mine.OccupationPlayer;
  row->mode = mine.mode;
  row->StealPlayer = entry;
  row->identity = identity;
  return row;
}

/// Only the player's own entries that have not yet run out.
bool isListed(const Ref<StealPlayerMineralInfoDB>& entry, int now) {
  // An entry that ends this very second still counts: with now at 1000, an EndTime of 1000 is
  // listed and 999 is not.
  return entry && entry->PlayerInfo && entry->EndTime >= now && isPlayer(entry->PlayerInfo->Id);
}

}  // namespace

MineralStealPane::MineralStealPane(Ref<MineralResDB> mine)
    : DialogFrame(Width, Height, Lang::MineralStealTitle()), scrollTo_(std::move(mine)) {}

MineralStealPane::~MineralStealPane() = default;

void MineralStealPane::onCreate() {
  DialogFrame::onCreate();
  addChild({.x = 40, .y = 44, .width = Width - 80, .height = 30},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  add<GameLabel>(
      {.x = 40, .y = 49, .width = Width - 80}, Lang::Mineral_SlaveTitle(),
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16, .align = TextAlign::Center});
  list_ = add<GameList>({.x = (Width - MineralStealCell::Width) / 2,
                         .y = 82,
                         .width = MineralStealCell::Width,
                         .height = Height - 100});
  list_->setLayout(VerticalLayout{.gap = 3});
  list_->setSelectable(false);
  list_->setItemRendererType<MineralStealCell>();
  list_->on(Event::Triggered, this, &MineralStealPane::onRowButton);
  list_->on(MineralStealCell::CLICK_MINERALPAGE, this, &MineralStealPane::onRowPicture);
  list_->on(MineralStealCell::ROW_GONE, this, &MineralStealPane::showWhetherEmpty);
  // A player who runs no raid and has no band held is told so, rather than left before a blank
  // frame.
  empty_ =
      add<GameLabel>({.y = 82 + (Height - 100) / 2 - 24, .width = Width}, Lang::Mineral_NoRaids(),
                     LabelStyle{.color = kWhite, .size = 18, .align = TextAlign::Center});
  // The first build comes after the list and the empty label exist, since it fills the one and
  // shows or hides the other.
  Global::mineralMgr()->on(GameEvent::UPDATE_MYMINERALINFO, this, &MineralStealPane::build);
  build();
}

void MineralStealPane::build() {
  // One reading of the clock serves all entries, so the rows of one build are judged against the
  // same second.
  const int now = nowSeconds();
  RecordList<MineralStealData> rows;
  int firstOfMine = -1;
  for (const auto& mine : MineralManager::Mines(Global::mineralMgr()->selfThiefInfo())) {
    if (!isKnown(mine)) continue;
    const auto offer = [&](const Ref<StealPlayerMineralInfoDB>& entry, int identity) {
      if (!isListed(entry, now)) return;
      // The size before the push is the index that the row will get: with two rows listed already,
      // the mine's first row is noted as 2. Its further rows leave the number alone.
      if (firstOfMine < 0 && scrollTo_ && scrollTo_->ID == mine->ID) {
        firstOfMine = static_cast<int>(rows.size());
      }
      rows.push_back(rowOf(*mine, entry, identity));
    };
    offer(mine->StealPlayer, MineralManager::MineralIdentityThief);
    for (const auto& slave : mine->SlavePlayer) offer(slave, MineralManager::MineralIdentitySlave);
  }
  list_->setDataProvider(rows);
  // The target is dropped once it has been reached, so later rebuilds do not pull the list back to
  // it. If the mine has no row yet, the target waits for the next build.
  if (firstOfMine >= 0) {
    list_->scrollToDisplayIndex(firstOfMine);
    scrollTo_ = nullptr;
  }
  showWhetherEmpty();
}

void MineralStealPane::showWhetherEmpty() {
  empty_->setVisible(list_->dataProvider().isEmpty());
}

void MineralStealPane::onRowButton(Event& event) {
  const auto row = event.data().tryAs<Ref<MineralStealData>>();
  if (!row || !*row) return;
  if ((*row)->identity == MineralManager::MineralIdentityThief) return giveUp(**row);
  rise(*row);
}

void MineralStealPane::giveUp(const MineralStealData& row) {
  // The row leaves with the server's next push of the player's mines.
  Global::rpc()->CancelStealMineral(row.ID).callback(this, [](int) {});
}

void MineralStealPane::rise(const Ref<MineralStealData>& row) {
  // An entry with Symbol set is refused with a message, before any combat is prepared.
  if (row->StealPlayer->Symbol) {
    Global::windowMgr()->showMsg(Lang::Mineral_isuprisingError());
    return;
  }
  const auto request =
      make<EnterCombatBase>(Enums::SceneType_RevoltMineral, row->MineralArea(), Value(row), true);
  // The band's own heroes are entered as the fighters, so no formation pop-up is opened here.
  // Missing heroes are skipped.
  for (const auto& hero : row->StealPlayer->RoleInfo) {
    if (hero) request->combatRoleList.push_back(hero->RoleId);
  }
  Global::sceneMgr()->enterSceneLayer(request);
}

void MineralStealPane::onRowPicture(Event& event) {
  const auto row = event.data().tryAs<Ref<MineralStealData>>();
  if (!row || !*row || !(*row)->mode) return;
  // The page turns before the pane closes, while the row is still at hand.
  turnToPageOf((*row)->ID, (*row)->MineralArea());
  closePane();
}

void MineralStealPane::closePane() {
  const Ref<MineralStealPane> self = this;
  Global::windowMgr()->removePopUp(self, true);
}

}  // namespace pelor::ui::mines
