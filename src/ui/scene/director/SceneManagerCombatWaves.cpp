// The waves of a fight, and the drops that the enemies show as they fall. The drops are for the
// eye only: what the player receives comes with the end of the fight.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "engine/base/Numbers.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/CombatRole.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/LocalServerAPI.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

constexpr int kMoney = 1;
constexpr int kItem = 7;
/// A drop of more than one item flies out as that many, up to this.
constexpr std::size_t kMostOfOneDrop = 100;
/// An item that is never shown falling.
constexpr int kHiddenItem = 14;
constexpr int kSoulStone = 4;
constexpr int kPartnerHero = 2;
constexpr int kBoss = 4;
/// The shares of the money that the three waves show, in per cent; the bosses show the rest.
constexpr std::array<int, 3> kWaveShares{20, 30, 40};

Ref<ResourceDB> money(int amount) {
  return ResourceDB::create(kMoney, amount);
}

/// Without item 14, and one entry for each single item. Other resources are only added up, so they
/// stay whole.
RecordList<ResourceDB> splitItemList(const RecordList<ResourceDB>& list) {
  RecordList<ResourceDB> split;
  for (const auto& entry : list) {
    if (!entry) continue;
    if (entry->Type == kItem && entry->Arg == kHiddenItem) continue;
    if (entry->Type == kItem && entry->Num > 1) {
      for (std::size_t i = 0; i < entry->Num.count(kMostOfOneDrop); ++i)
        split.push_back(ResourceDB::create(entry->Type, 1, entry->Arg));
    } else {
      split.push_back(entry);
    }
  }
  return split;
}

bool isSoulStone(const ResourceDB& entry) {
  const auto item = SheetItemData::findByPK(entry.Arg);
  return item && item->Type == kSoulStone;
}

/// The reach of a role's basic attack, or none without its rows.
std::optional<int> castDistance(const CombatRole& role) {
  const auto row = SheetRoleData::findByPK(role.roleId);
  const auto spell = row ? SheetSpellData::findByPK(row->Spell5) : Row<SheetSpellData>();
  if (!spell) return std::nullopt;
  return spell->CastDistance;
}

bool closeInReach(const CombatRole& a, const CombatRole& b) {
  const auto reachA = castDistance(a);
  const auto reachB = castDistance(b);
  return reachA && reachB && std::abs(*reachA - *reachB) < 60;
}

/// Moves apart, on the screen only, the fourth and fifth units of a line-up sorted front first,
/// when they would stand on the second and third.
void amendmentPos(const RecordList<CombatRole>& sorted) {
  if (sorted.size() >= 5 && closeInReach(*sorted[4], *sorted[2])) sorted[4]->posY -= 30;
  if (sorted.size() >= 4 && closeInReach(*sorted[3], *sorted[1])) sorted[3]->posY += 30;
}

bool spreadsEnemies(int sceneType) {
  using namespace Enums;
  return sceneType == SceneType_Arena || sceneType == SceneType_BurningExpedition ||
         sceneType == SceneType_Cilmb;
}

}  // namespace

void SceneManager::unitDrops(const RecordList<ResourceDB>& levelDrops,
                             const RecordList<ResourceDB>& worldDrops) {
  unitDrops_.reset();
  unitBossDrops_.clear();
  if (sceneType_ == Enums::SceneType_Arena) return;
  unitDrops_.emplace();
  auto joined = splitItemList(worldDrops);
  for (const auto& entry : splitItemList(levelDrops)) joined.push_back(entry);

  RecordList<ResourceDB> items;
  int total = 0;
  for (const auto& entry : joined) {
    if (entry->Type == kItem) {
      items.push_back(entry);
    } else {
      total = wrappingAdd(total, entry->Num);
    }
  }
  if (const auto level = SheetDungeonLevelData::findByPK(levelId_)) {
    total = wrappingAdd(total, level->Money);
  }
  int left = total;
  for (std::size_t wave = 0; wave < kWaveShares.size(); ++wave) {
    const int share = static_cast<int>(static_cast<long long>(total) * kWaveShares[wave] / 100);
    (*unitDrops_)[wave].push_back(money(share));
    left -= share;
  }
  unitBossDrops_.push_back(money(left));

  // Soul stones always go to the bosses.
  std::erase_if(items, [this](const Ref<ResourceDB>& item) {
    if (!isSoulStone(*item)) return false;
    unitBossDrops_.push_back(item);
    return true;
  });
  if (unitBossDrops_.size() > 1) {
    std::ranges::stable_sort(
        unitBossDrops_, [](const auto& a, const auto& b) { return a->quality() > b->quality(); });
  }
  const int draw = Common::random(1, 11);
  const std::size_t bossItems = draw == 1 ? 1 : draw <= 6 ? 2 : draw <= 9 ? 3 : 4;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i < bossItems) {
      unitBossDrops_.push_back(items[i]);
    } else {
      (*unitDrops_)[(i - bossItems) % 3].push_back(items[i]);
    }
  }
}

void SceneManager::CombatStart() {
  // A copy: a fading unit may be deleted while we go.
  const auto units = unitList_;
  for (const auto& [id, unit] : units) {
    const bool isPartner = unit->sheetData && unit->sheetData->RoleType == kPartnerHero;
    if (unit->combatCamp == 2 || !isPartner) unit->dispatch(GameEvent::UNIT_FADEOUT);
  }
  if (const auto bridge = Global::localRpc()) {
    rolesPending_ = true;
    bridge->RequireCombatRoles().callback(this, &SceneManager::RequireCombatRolesCB);
  }
}

void SceneManager::passLevel() {
  ++CombatPassId_;
  CombatStart();
}

void SceneManager::RequireCombatRolesCB(int result, const RecordList<CombatRole>& info) {
  rolesPending_ = false;
  if (result != 0) return;
  if (CombatPassId_ <= 1) {
    RecordList<CombatRole> left;
    RecordList<CombatRole> right;
    for (const auto& role : info) {
      if (role->combatCamp == 1) left.push_back(role);
      if (role->combatCamp == 2 && spreadsEnemies(sceneType_)) right.push_back(role);
    }
    std::ranges::stable_sort(left, [](const auto& a, const auto& b) { return a->posX > b->posX; });
    std::ranges::stable_sort(right, [](const auto& a, const auto& b) { return a->posX < b->posX; });
    amendmentPos(left);
    amendmentPos(right);
  }
  std::vector<Ref<UnitData>> enemies;
  for (const auto& role : info) {
    handle_EntityEnter(role);
    const auto unit = unitOf(role->entityId);
    if (unit && unit->combatCamp == 2) enemies.push_back(unit);
  }
  on(GameEvent::SCENE_COMPLETE, this, &SceneManager::sceneCompleteHander);
  if (CombatPassId_ > 1) dispatch(GameEvent::COMBAT_PASS, CombatPassId_);
  if (sceneType_ != Enums::SceneType_Arena && !enemies.empty()) dealWaveDrops(enemies);
  if (std::exchange(startPending_, false)) sceneCompleteHander();
}

void SceneManager::dealWaveDrops(const std::vector<Ref<UnitData>>& enemies) {
  const int n = static_cast<int>(enemies.size());
  int m = 0;
  if (unitDrops_ && CombatPassId_ >= 1 && CombatPassId_ <= 3) {
    for (const auto& entry : (*unitDrops_)[static_cast<std::size_t>(CombatPassId_ - 1)]) {
      if (entry->Type == kMoney) {
        m = wrappingAdd(m, entry->Num);
      } else {
        enemies[static_cast<std::size_t>(Common::random(0, n))]->resourcesList.push_back(entry);
      }
    }
  }
  const int share = m / n;
  for (int i = 0; i < n; ++i) {
    const auto& enemy = enemies[static_cast<std::size_t>(i)];
    if (m > 0) enemy->dropMoney = i == n - 1 ? m - share * (n - 1) : share;
    const bool isBoss = enemy->sheetData && enemy->sheetData->RoleType == kBoss;
    if (!isBoss || unitBossDrops_.empty()) continue;
    for (const auto& entry : unitBossDrops_) {
      if (entry->Type == kMoney) {
        enemy->dropMoney = wrappingAdd(enemy->dropMoney, entry->Num);
      } else {
        enemy->resourcesList.push_back(entry);
      }
    }
  }
}

}  // namespace pelor
