#include <algorithm>
#include <functional>
#include <optional>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/model/DataManager.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/pvp/MineralManager.h"
#include "game/model/pvp/MineralStealData.h"
#include "game/records/MineralResDB.h"
#include "game/records/PlayerIdDB.h"
#include "game/records/PlayerMineralInfoDB.h"
#include "game/records/Role.h"
#include "game/records/RoleSimpleDB.h"
#include "game/records/StealPlayerMineralInfoDB.h"
#include "game/rpc/CppServerAPI.h"
#include "tests/support/journey/LongRun.h"

namespace pelor::test {
namespace {

using namespace Enums;
using Mines = RecordList<MineralResDB>;

/// The deep area's mines cost gold to attack and hold, of which the veteran has plenty, rather than
/// power.
constexpr int deepArea = 3;
constexpr int areas[] = {deepArea, 2, 1};
constexpr int pagesOfAnArea = 3;
constexpr std::size_t teamSize = 5;
/// What a thief or a held team must still have, so that it outlasts the fight.
constexpr int margin = 60;
/// `CreateMinarelTeam`: no steals left today.
constexpr int noStealsLeft = 7;

struct MineLists {
  Mines held;
  Mines raided;
};

EntityId self() {
  return Global::dataMgr()->player()->entityId;
}

int now() {
  return static_cast<int>(Common::nowSeconds());
}

bool isSelf(const Ref<PlayerIdDB>& player) {
  return player && player->Id == self();
}

bool isEmpty(const Ref<StealPlayerMineralInfoDB>& entry) {
  return !entry || !entry->PlayerInfo || entry->PlayerInfo->Id.isEmpty();
}

/// The player's entry of a mine that it robs or serves, still under way.
Ref<StealPlayerMineralInfoDB> ownEntry(const MineralResDB& mine, bool asSlave) {
  if (!asSlave) return isSelf(mine.StealPlayer->PlayerInfo) ? mine.StealPlayer : nullptr;
  for (const auto& slave : mine.SlavePlayer) {
    if (slave && isSelf(slave->PlayerInfo) && !slave->Symbol && slave->EndTime > now() + margin)
      return slave;
  }
  return nullptr;
}

std::vector<int> idsOf(const RecordList<RoleSimpleDB>& team) {
  std::vector<int> ids;
  for (const auto& hero : team) {
    if (hero) ids.push_back(hero->RoleId.value());
  }
  return ids;
}

/// Five heroes of the player that no mine holds, the last of the band.
std::vector<int> freeHeroes(const MineLists& mines) {
  std::vector<int> busy;
  const auto add = [&](const RecordList<RoleSimpleDB>& team) {
    const auto ids = idsOf(team);
    busy.insert(busy.end(), ids.begin(), ids.end());
  };
  for (const auto& mine : mines.held) add(mine->OccupationPlayer->RoleInfo);
  for (const auto& mine : mines.raided) {
    if (const auto entry = ownEntry(*mine, false)) add(entry->RoleInfo);
    for (const auto& slave : mine->SlavePlayer) {
      if (slave && isSelf(slave->PlayerInfo)) add(slave->RoleInfo);
    }
  }
  std::vector<int> heroes;
  const auto& band = Global::roleMgr()->rolesList();
  for (auto hero = band.rbegin(); hero != band.rend() && heroes.size() < teamSize; ++hero) {
    if (std::ranges::count(busy, (*hero)->RoleId.value()) == 0)
      heroes.push_back((*hero)->RoleId.value());
  }
  if (heroes.size() < teamSize) throw Error("the mines hold all but {} heroes", heroes.size());
  return heroes;
}

MineLists mineLists(ClientJourney& journey) {
  std::optional<int> result;
  MineLists mines;
  const auto owner = make<Object>();
  Global::rpc()->GetSelfMineralInfo().callback(
      owner, [&](int code, const Mines& held, const Mines& raided) {
        result = code;
        mines = {held, raided};
      });
  journey.waitUntil([&] { return result.has_value(); });
  if (*result != 0) throw Error("the player's mines were refused: {}", *result);
  return mines;
}

/// The first mine of the areas' first pages that `fits`.
Ref<MineralResDB> findMine(ClientJourney& journey,
                           const std::function<bool(const MineralResDB&)>& fits) {
  const auto owner = make<Object>();
  for (const int area : areas) {
    for (int page = 0; page < pagesOfAnArea; ++page) {
      std::optional<Mines> mines;
      Global::rpc()
          ->GetMineralInfoByIndex(area, page)
          .callback(owner,
                    [&](int code, const Mines& found) { mines = code == 0 ? found : Mines{}; });
      journey.waitUntil([&] { return mines.has_value(); });
      for (const auto& mine : *mines) {
        if (mine && mine->mode && fits(*mine)) return mine;
      }
    }
  }
  return nullptr;
}

bool isTownsfolks(const MineralResDB& mine) {
  return mine.State != 0 && !isSelf(mine.OccupationPlayer->PlayerInfo);
}

int awaitCode(ClientJourney& journey, RpcCall<WireInt, Mines> call) {
  std::optional<int> result;
  const auto owner = make<Object>();
  call.callback(owner, [&](int code, const Mines&) { result = code; });
  journey.waitUntil([&] { return result.has_value(); });
  return *result;
}

/// Lets what ends within the margin end, so that nothing is fought or counted on the brink.
void waitOut(ClientJourney& journey, const std::vector<int>& ends) {
  int last = 0;
  for (const int end : ends) {
    if (end > now() && end <= now() + margin) last = std::max(last, end);
  }
  if (last > 0) journey.wait(last - now() + 2);
}

/// A mine of the player's that a thief may rob: one with half an hour and more left, and no thief.
/// Takes a free one if it has none, giving up the others first: the band has heroes for the mines
/// of only so many teams at once.
void holdRobbableMine(ClientJourney& journey, const MineLists& mines) {
  // A mine robbed three times since it was taken can be robbed no more.
  const bool holds = std::ranges::any_of(mines.held, [](const auto& mine) {
    return isEmpty(mine->StealPlayer) && mine->StealTimes < 3 &&
           mine->OccupationPlayer->EndTime - now() >= MineralManager::StealMineralTime + margin;
  });
  if (holds) return;
  for (const auto& mine : mines.held) {
    std::optional<int> given;
    const auto owner = make<Object>();
    Global::rpc()->CancelOccupyMineral(mine->ID).callback(owner, [&](int code) { given = code; });
    journey.waitUntil([&] { return given.has_value(); });
  }
  const auto free = findMine(journey, [](const MineralResDB& mine) { return mine.State == 0; });
  if (!free) throw Error("no mine is free");
  const auto heroes = freeHeroes(mineLists(journey));
  const int taken =
      awaitCode(journey, Global::rpc()->OccupyMineral(free->MineralArea(), free->ID, heroes));
  if (taken != 0) throw Error("the free mine {} was refused: {}", free->ID.value(), taken);
}

/// The player sends a team to rob a townsperson's mine, buying more steals once the day's are used.
void steal(ClientJourney& journey, const MineLists& mines) {
  const auto target = findMine(journey, [](const MineralResDB& mine) {
    return isTownsfolks(mine) && isEmpty(mine.StealPlayer) && mine.StealTimes < 3 &&
           mine.OccupationPlayer->EndTime - now() >= MineralManager::StealMineralTime + margin;
  });
  if (!target) throw Error("no townsperson's mine can be robbed");
  const auto heroes = freeHeroes(mines);
  int result = awaitCode(journey, Global::rpc()->CreateMinarelTeam(target->ID, heroes));
  if (result == noStealsLeft) {
    std::optional<int> bought;
    const auto owner = make<Object>();
    Global::rpc()->BuyMinarelStealTimes().callback(owner, [&](int code) { bought = code; });
    journey.waitUntil([&] { return bought.has_value(); });
    result = awaitCode(journey, Global::rpc()->CreateMinarelTeam(target->ID, heroes));
  }
  if (result != 0)
    throw Error("the steal from the mine {} was refused: {}", target->ID.value(), result);
}

Ref<MineralResDB> robbedMine(const MineLists& mines) {
  for (const auto& mine : mines.held) {
    const auto& thief = mine->StealPlayer;
    if (!isEmpty(thief) && !thief->Symbol && thief->EndTime > now() + margin) return mine;
  }
  return nullptr;
}

Ref<MineralResDB> servedMine(const MineLists& mines) {
  for (const auto& mine : mines.raided) {
    if (ownEntry(*mine, true)) return mine;
  }
  return nullptr;
}

}  // namespace

LongRun::MineFight LongRun::prepareMineFight(int sceneType) {
  MineLists mines = mineLists(journey_);
  if (sceneType == SceneType_Mineral) {
    const auto target = findMine(journey_, isTownsfolks);
    if (!target) throw Error("no townsperson holds a mine");
    return {target->MineralArea(), Value(target), freeHeroes(mines)};
  }
  if (sceneType == SceneType_BlockMineral) {
    // A thief at a mine of the player's: a townsperson robs one.
    if (!robbedMine(mines)) {
      // A thief about to leave is let go, so that the next robs the same mine.
      std::vector<int> ends;
      for (const auto& mine : mines.held) ends.push_back(mine->StealPlayer->EndTime.value());
      waitOut(journey_, ends);
      mines = mineLists(journey_);
      holdRobbableMine(journey_, mines);
      act_("mines.steal");
      mines = mineLists(journey_);
    }
    const auto robbed = robbedMine(mines);
    if (!robbed) throw Error("the player's mines have no thief");
    return {robbed->MineralArea(), Value(robbed), idsOf(robbed->OccupationPlayer->RoleInfo)};
  }
  // A team of the player's held at a townsperson's mine: it robs one and is caught.
  if (!servedMine(mines)) {
    // A team about to go free does first, so that only one is held at a time.
    std::vector<int> ends;
    for (const auto& mine : mines.raided) {
      for (const auto& slave : mine->SlavePlayer) {
        if (slave && isSelf(slave->PlayerInfo)) ends.push_back(slave->EndTime.value());
      }
    }
    waitOut(journey_, ends);
    mines = mineLists(journey_);
    const bool robs = std::ranges::any_of(
        mines.raided, [](const auto& mine) { return ownEntry(*mine, false) != nullptr; });
    if (!robs) steal(journey_, mines);
    act_("mines.catch");
    mines = mineLists(journey_);
  }
  const auto served = servedMine(mines);
  if (!served) throw Error("no team of the player's is held at a mine");
  const auto stolen = make<MineralStealData>();
  stolen->ID = served->ID.value();
  stolen->State = served->State.value();
  stolen->StealTimes = served->StealTimes.value();
  stolen->OccupationPlayer = served->OccupationPlayer;
  stolen->StealPlayer = ownEntry(*served, true);
  stolen->identity = MineralManager::MineralIdentitySlave;
  stolen->mode = served->mode;
  return {served->MineralArea(), Value(stolen), {}};
}

}  // namespace pelor::test
