/*
 * Keeps two sets of mines, the player's own and the page on show, and fills both from server
 * answers and pushes. Whatever adds or removes one of the player's own mines ends in
 * `setOwnMines`, which also works out the busy heroes anew and announces the change. Answers are
 * stored only if their result is 0. Searching and occupying send the current area, which is -1
 * until `updateCurrentType` has set it, normally through the first fetched page.
 */
#include "game/model/pvp/MineralManager.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/records/MineralResDB.h"
#include "game/records/Player.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

constexpr int alreadyOccupied = 2;

/// Whether an occupier, thief or slave is the signed-in player.
template <class Entry>
bool isPlayer(const Ref<Entry>& entry) {
  // An absent entry is nobody, so a mine's empty slots can be passed as they are.
  return entry && entry->PlayerInfo->Id == Global::dataMgr()->player()->entityId;
}

/// The player's entry as thief of the mine, or else the last one as its slave.
Ref<StealPlayerMineralInfoDB> ownRaid(const MineralResDB& mine) {
  if (isPlayer(mine.StealPlayer)) return mine.StealPlayer;
  // The search runs from the back, so that the last of several entries is the one found.
  const auto slave = std::find_if(mine.SlavePlayer.rbegin(), mine.SlavePlayer.rend(),
                                  isPlayer<StealPlayerMineralInfoDB>);
  return slave == mine.SlavePlayer.rend() ? nullptr : *slave;
}

// A hero who is in several teams is listed once, where first met. The mines must be present, and
// so must the occupier of each occupied one, as they are read directly.
std::vector<int> rolesEngagedIn(const MineralManager::Mines& occupied,
                                const MineralManager::Mines& raided) {
  std::vector<int> ids;
  const auto addTeam = [&ids](const RecordList<RoleSimpleDB>& team) {
    for (const auto& role : team) {
      if (role && !containsId(ids, role->RoleId)) ids.push_back(role->RoleId);
    }
  };
  for (const auto& mine : occupied) addTeam(mine->OccupationPlayer->RoleInfo);
  for (const auto& mine : raided) {
    if (const auto raid = ownRaid(*mine)) addTeam(raid->RoleInfo);
  }
  return ids;
}

Ref<MineralResDB> findMine(const MineralManager::Mines& mines, int id) {
  return findRecord(mines, &MineralResDB::ID, id);
}

void clearExtensionsOf(const MineralManager::Mines& mines) {
  // The page is stored as received and may hold absent mines, which are left out here.
  for (const auto& mine : withoutAbsent(mines)) mine->OccupationPlayer->DelayTime = 0;
}

}  // namespace

void MineralManager::init() {
  const auto rpc = Global::rpc();
  rpc->handle_UpdateMineralInfo(this, &MineralManager::updateMine);
  rpc->handle_ClearMineralExtendedTimes(this, &MineralManager::clearExtensions);
  rpc->handle_UpdateSelfMineralInfo(this, &MineralManager::setOwnMines);
}

void MineralManager::getSelfMineralInfo() {
  Global::rpc()->GetSelfMineralInfo().callback(
      this, [this](int result, const Mines& occupied, const Mines& raided) {
        if (result == 0) setOwnMines(occupied, raided);
      });
}

void MineralManager::setOwnMines(const Mines& occupied, const Mines& raided) {
  // Callers pass `occupied_` or `raided_` themselves as arguments, so both new lists are complete
  // before either member is overwritten.
  Mines newOccupied = withoutAbsent(occupied);
  Mines newRaided = withoutAbsent(raided);
  engagedRoles_ = rolesEngagedIn(newOccupied, newRaided);
  occupied_ = std::move(newOccupied);
  raided_ = std::move(newRaided);
  hasOwnMines_ = true;
  announce(GameEvent::UPDATE_MYMINERALINFO);
}

// The occupier is tested first, then the thief, then the slaves; the first match decides. The mine
// must be present.
int MineralManager::getIdentityByMindralInfo(const Ref<MineralResDB>& mine) const {
  if (isPlayer(mine->OccupationPlayer)) {
    // A thief entry with an empty player id counts as no thief.
    const bool hasThief = mine->StealPlayer && !mine->StealPlayer->PlayerInfo->Id.isEmpty();
    return hasThief ? MineralIdentityHaveThief : MineralIdentityOccupy;
  }
  if (isPlayer(mine->StealPlayer)) return MineralIdentityThief;
  // The thief has been ruled out above, so `ownRaid` can only find a slave entry here.
  return ownRaid(*mine) ? MineralIdentitySlave : MineralIdentityNoRelationship;
}

void MineralManager::OccupyMineral(int id, const std::vector<int>& roleList) {
  setBusy(true);
  Global::rpc()
      ->OccupyMineral(currentType_, id, roleList)
      .callback(this, &MineralManager::onOccupied);
}

void MineralManager::onOccupied(int result, const Mines& occupied) {
  if (isDisposed()) return;
  // The overlay goes before the result is looked at, so that a refusal does not leave it up.
  setBusy(false);
  if (result == alreadyOccupied) Global::notices()->showMsg(Lang::Mineral_OccupyError());
  // The answer brings only the occupied mines. The raided ones are passed on unchanged, as the
  // busy heroes are gathered from both lists.
  if (result == 0) setOwnMines(occupied, raided_);
}

void MineralManager::stealMineral(int id, const std::vector<int>& roleList) {
  setBusy(true);
  Global::rpc()->CreateMinarelTeam(id, roleList).callback(this, &MineralManager::onStealStarted);
}

void MineralManager::onStealStarted(int result, const Mines& raided) {
  if (isDisposed()) return;
  setBusy(false);
  if (result != 0) return;
  Global::notices()->showMsg(Lang::Mineral_StealStart());
  // Further steals are paid with an item, and are not counted.
  WireInt& steals = Global::dataMgr()->player()->MineralStealTimes;
  if (steals < FreeStealsPerDay) ++steals;
  setOwnMines(occupied_, raided);
}

void MineralManager::extendedOccupy(int id) {
  Global::rpc()->ExtendedOccupy(id).callback(this, [this, id](int result, int endTime) {
    // The mine is looked up when the answer comes, since the list may have been replaced in the
    // meantime. If it is gone, the answer is dropped.
    const auto mine = findMine(occupied_, id);
    if (result != 0 || !mine) return;
    PlayerMineralInfoDB& occupier = *mine->OccupationPlayer;
    occupier.EndTime = endTime;
    occupier.DelayTime = wrappingAdd(occupier.DelayTime, 1);
    announce(GameEvent::UPATE_MINERALINFO, mine);
  });
}

void MineralManager::cancelOccupyMineral(int id) {
  Global::rpc()->CancelOccupyMineral(id).callback(this, [this, id](int result) {
    if (result != 0) return;
    // If the mine has already left the list, the lookup gives an absent one. The list holds none
    // of those, so nothing is erased.
    std::erase(occupied_, findMine(occupied_, id));
    setOwnMines(occupied_, raided_);
  });
}

void MineralManager::clearExtensions() {
  // The two flags tell a list that never came from one that came empty: nothing is announced for a
  // list that was never loaded.
  if (hasOwnMines_) {
    clearExtensionsOf(occupied_);
    announce(GameEvent::UPDATE_MYMINERALINFO);
  }
  if (hasPage_) {
    clearExtensionsOf(page_);
    announce(GameEvent::UPATE_MINERALINFO);
  }
}

void MineralManager::getMineralInfoByIndex(int page, int type, Callback<void()> refused) {
  // The area is settled when the request is sent, so the answer is filed under the area asked for,
  // even if the current one has changed since.
  const int area = type == -1 ? currentType_ : type;
  setBusy(true);
  Global::rpc()
      ->GetMineralInfoByIndex(area, page)
      .callback(this, [this, page, area, refused](int result, const Mines& mines) {
        if (isDisposed()) return;
        setBusy(false);
        if (result != 0) return refused();
        page_ = mines;
        hasPage_ = true;
        // The mines are announced first. Page and area follow, each with its own event and only if
        // it differs from the current one.
        announce(GameEvent::UPATE_MINERALINFO);
        updateCurrentPage(page);
        updateCurrentType(area);
      });
}

void MineralManager::foundMineral() {
  Global::rpc()->SearchMineral(currentType_).callback(this, &MineralManager::onFound);
}

void MineralManager::onFound(int result, int id, int page, const Mines& mines) {
  if (isDisposed() || result != 0) return;
  // Id 0 means that the search found nothing; the page on show then stays. Otherwise only the page
  // number is taken over, as the search never leaves the current area.
  if (id == 0) {
    Global::notices()->showMsg(Lang::Mineral_FoundMineralError());
    return;
  }
  page_ = mines;
  hasPage_ = true;
  updateCurrentPage(page);
  announce(GameEvent::UPATE_MINERALINFO);
}

void MineralManager::updateMine(const Ref<MineralResDB>& mine) {
  // Pushes about mines that are not on the current page are dropped. The player's own lists are
  // not touched here.
  const auto shown = getMindealById(mine->ID);
  if (!shown) return;
  std::ranges::replace(page_, shown, mine);
  announce(GameEvent::UPATE_MINERALINFO, mine);
}

Ref<MineralResDB> MineralManager::getMindealById(int id) const {
  return findMine(page_, id);
}

int MineralManager::getIndexById(int id) const {
  const auto mine = SheetMineralInfoData::findByPK(id);
  if (!mine) return 0;
  // The position is that among the area's sheet rows, and the pages follow from it: position 12 is
  // on page 2, with 5 mines to a page.
  const auto area = SheetMineralInfoData::findByMineralArea(mine->MineralArea);
  return static_cast<int>(std::ranges::distance(area.begin(), std::ranges::find(area, mine)));
}

// The number starts at -1, so even page 0 counts as a change the first time and is announced.
bool MineralManager::updateCurrentPage(int page) {
  if (page == currentPage_) return false;
  currentPage_ = page;
  announce(GameEvent::UPDATE_CURRENTPAGE, page);
  return true;
}

bool MineralManager::updateCurrentType(int type) {
  if (type == currentType_) return false;
  currentType_ = type;
  const int mines = static_cast<int>(SheetMineralInfoData::findByMineralArea(type).size());
  // Rounds up: 11 mines give 15 / 5 = 3 pages, 10 give 14 / 5 = 2, and an area without mines has
  // 0. It is set before the events, whose listeners can then read it.
  totalPage_ = (mines + PAGECOUNT - 1) / PAGECOUNT;
  announce(GameEvent::UPATE_MINERALINFOPAGE);
  announce(GameEvent::UPDATE_CURRENTTYPE, type);
  return true;
}

void MineralManager::setBusy(bool busy) {
  if (busy == isBusy_) return;
  isBusy_ = busy;
  Global::notices()->setMinesOverlay(busy);
}

}  // namespace pelor
