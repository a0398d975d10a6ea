/*
 * Answers the client's debug requests by changing the visiting player's records, often with a push
 * of the new value. Most handlers go through a wrapper that sends the empty reply once the action
 * is done; the two whose reply carries a result code are registered directly and reply for
 * themselves. The level boost and the change of the passed level store the new state first and
 * follow the quests last.
 */
#include <algorithm>
#include <array>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/LifeDB.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int noSuchLevel = -1;

/// For the requests whose reply is empty.
template <class R, class Action>
void serve(Visit& visit, Action action) {
  visit.on<R>([action](Visit& v, const R& request) {
    action(v, request);
    // Reached also when the action returns early, so a request with an unknown id changes nothing
    // but still gets its reply.
    request.reply();
  });
}

void addLifeStones(Visit& visit, const request::Debug_AddLife& gain) {
  constexpr int mostAtOnce = 100;
  if (!SheetLifeData::findByPK(gain.lifeId)) return;
  auto& stones = visit.player().LifeList;
  // A request for 250 stones adds 100; one for zero or fewer adds none, though the list is still
  // pushed below.
  for (int i = 0; i < std::min(gain.lifeNum, mostAtOnce); ++i)
    stones.emplace_back(make<LifeDB>())->Id = gain.lifeId;
  visit.push().UpdateOneBagLife(stones, 0);
}

void setHeroQuality(Visit& visit, const request::Debug_ModifyRoleQuality& change) {
  const auto hero = heroOf(visit, change.RoleId);
  if (hero) {
    hero->QualityLevel = change.Quality;
    // Every slot becomes null while the list keeps its length, so slot positions stay valid.
    std::ranges::fill(hero->EquipedList, nullptr);
  }
  change.reply(hero ? 0 : -1);
}

/// The GM window's four boosts, 0 to 3: the player and every hero reach these levels, as far as the
/// sheets go, with the power of each player level reached, and the second brings every hero of the
/// sheet too.
constexpr std::array boostLevels{30, 60, 35, 45};
constexpr int boostWithEveryHero = 1;

// Only ever raises, writing through to the record. A hero at level 42 asked to reach 30 keeps both
// its level and its experience; one at 12 goes to 30 with its experience back at 0.
void setLevel(WireInt& level, WireInt& experience, int to) {
  if (to <= level) return;
  level = to;
  experience = 0;
}

void boost(Visit& visit, const request::NBSet& asked) {
  // The type indexes boostLevels below, so anything outside 0 to 3 has to stop here.
  if (asked.type < 0 || asked.type >= static_cast<int>(boostLevels.size())) return;
  if (asked.type == boostWithEveryHero) {
    for (const auto hero : SheetPartnerInfoData::getDatas()) {
      // Heroes already owned are skipped. The new ones join before the loop over the roles below,
      // so that it levels them too.
      if (!heroOf(visit, hero->RoleId)) visit.addHero(hero->RoleId);
    }
  }
  Player& player = visit.player();
  const int levels = static_cast<int>(SheetRoleLevelData::getDatas().size());
  // Read before setLevel overwrites it, since tellLevel needs the level that the climb started
  // from.
  const int before = player.Level;
  // The sheet's row count serves as the highest level: type 1 asks for 60, but a sheet of 50 rows
  // would stop it at 50.
  setLevel(player.Level, player.Exp, std::min(boostLevels[asked.type], levels));
  // The levels skipped bring what they bring when earned.
  visit.tellLevel(before);
  const auto row = SheetRoleLevelData::findByPK(player.Level);
  // Heroes reach the level that the player's new row allows, or the player's own level when there
  // is no row, and never more than the hero sheet has rows.
  const int heroLevel = std::min(row ? row->PartnerLevel : player.Level.value(),
                                 static_cast<int>(SheetPartnerLevelUpData::getDatas().size()));
  for (const auto& hero : visit.character->roles) {
    setLevel(hero->Level, hero->Exp, heroLevel);
    visit.push().UpdatedPartnerExp(hero->RoleId, hero->Level, hero->Exp);
  }
  followQuests(visit);
}

/// Makes the normal level the last one passed, as if all before it had been, with the progress of
/// the quests that count them.
void passLevelsUpTo(Visit& visit, const request::Debug_ModifyPassedLevel& change) {
  const auto level = SheetDungeonLevelData::findByPK(change.levelId);
  if (!level || level->Type != Enums::DungeonLevelType_Normal) return change.reply(noSuchLevel);
  // The assignment's result is what is pushed, so the stored and the told level agree. The id may
  // also be lower than the current one.
  visit.push().UpdateNormalMaxLevelId(visit.player().MaxNormalDungeonId = level->ID);
  change.reply(0);
  followQuests(visit);
}

void serveCurrencies(Visit& visit) {
  using namespace request;
  serve<Debug_ModifyMoney>(visit, [](Visit& v, const auto& r) { v.addMoney(r.value); });
  serve<request::Debug_ModifyGold>(visit, [](Visit& v, const auto& r) { v.addGold(r.value); });
  serve<Debug_Recharge>(visit, [](Visit& v, const auto& r) {
    v.addGold(r.value);
    // A recharge moves two counts: the gold to spend and the running total.
    v.push().TotalRechargeUpdated(addTo(v.player().TotalRecharge, r.value));
  });
  serve<Debug_ModifyPower>(visit, [](Visit& v, const auto& r) { v.addPower(r.value); });
  serve<Debug_AddArenaMoney>(visit, [](Visit& v, const auto& r) {
    v.push().ArenaMoneyUpdated(addTo(v.player().ArenaMoney, r.value), 0);
  });
  serve<Debug_AddExpeditionMoney>(visit, [](Visit& v, const auto& r) {
    v.push().ExpeditionMoneyUpdated(addTo(v.player().ExpeditionMoney, r.value), 0);
  });
  serve<Debug_ModifyAchievementsPoint>(visit, [](Visit& v, const auto& r) {
    v.push().AchievementsPointUpdated(addTo(v.player().AchievementsPoint, r.value), 0);
  });
  serve<Debug_AddSpellPoint>(
      visit, [](Visit& v, const auto& r) { addTo(v.player().SpellPoint, r.value); });
}

}  // namespace

void serveDebug(Visit& visit) {
  using namespace request;
  serveCurrencies(visit);
  serve<Debug_AddExp>(visit, [](Visit& v, const auto& r) { v.addExperience(r.value); });
  serve<Debug_AddRoleExp>(visit,
                          [](Visit& v, const auto& r) { v.addHeroExperience(r.RoleId, r.value); });
  serve<Debug_AddLife>(visit, addLifeStones);
  serve<Debug_AddItem>(visit, [](Visit& v, const auto& r) {
    if (SheetItemData::findByPK(r.itemId)) v.addItem(r.itemId, r.itemNum);
  });
  serve<request::Debug_AddAllEquipment>(visit, [](Visit& v, const auto&) {
    for (const auto item : SheetItemData::getDatas()) {
      if (item->Type == Enums::SheetItemType_Equipment) v.addItem(item->ID, 1);
    }
  });
  serve<Debug_ModifyVipLevel>(visit, [](Visit& v, const auto& r) {
    // A request for 20 stores and tells 15, and one for -3 gives 0.
    v.push().VipLevelUpdated(v.player().VipLevel = std::clamp(r.level, 0, 15));
  });
  // A new level starts with no luck, here as in the client, so the next feed counts from 0.
  serve<Debug_ModifyMountLevel>(visit, [](Visit& v, const auto& r) {
    if (!SheetMountData::findByPK(r.level)) return;
    v.player().MountLevel = r.level;
    v.player().MountLuck = 0;
    v.push().UpdateMountLevel(r.level, 0);
    pushHeroesEquipment(v);
  });
  // Not through serve, which would send a second, empty reply after the handler's own.
  visit.on<Debug_ModifyRoleQuality>(setHeroQuality);
  visit.on<request::Debug_ModifyPassedLevel>(passLevelsUpTo);

  serve<request::NBSet>(visit, boost);
  // This world has no guilds to change.
  serve<Debug_ModifyGuildLevel>(visit, [](Visit&, const auto&) {});
}

}  // namespace pelor::sandbox
