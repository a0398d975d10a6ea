/*
 * Changes what a player holds and pushes the new amounts to the client. `give` sorts a resource by
 * kind and hands it to the matching adder, or adds and pushes it on the spot; `giveReward` reaches
 * it row by row through `giveRow`. Player experience goes through `learn` and then `tellLevel`,
 * which may add power in turn. Hero experience goes through `feedHero`, which works on the record
 * alone and leaves the push to its caller. Nearly all of it reads `character`, so a logon must
 * have come first.
 */
#include "tools/sandbox/game/Visit.h"

#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Stamina.h"

namespace pelor::sandbox {
namespace {

/// Turns the player's experience into levels for as long as the sheet has a next one.
void learn(Player& player, int experience) {
  addTo(player.Exp, experience);
  // Experience is kept as progress within the level. With needs of 100 and 200 for levels 1 and 2,
  // 250 points at level 1 give level 2 with 150 left. At the sheet's last level the loop doesn't
  // run, and experience just piles up.
  while (SheetRoleLevelData::findByPK(player.Level + 1)) {
    const int needed = SheetRoleLevelData::findByPK(player.Level)->NeedExp;
    if (player.Exp < needed) return;
    player.Exp -= needed;
    ++player.Level;
  }
}

}  // namespace

int addTo(WireInt& amount, int change) {
  // The sum is made in 64 bits, so it can't overflow before it is clamped: 5 changed by -8 gives
  // 0, and a gain near the largest integer stops there.
  return amount = static_cast<int>(
             std::clamp<std::int64_t>(std::int64_t{amount.value()} + change, 0, INT32_MAX));
}

void feedHero(Role& hero, std::int64_t experience, int cap) {
  const auto needOf = [](int level) {
    const auto row = SheetPartnerLevelUpData::findByPK(level);
    return row ? row->NeedExp : 0;
  };
  std::int64_t held = hero.Exp.value() + experience;
  while (hero.Level < cap && SheetPartnerLevelUpData::findByPK(hero.Level + 1) &&
         held >= needOf(hero.Level)) {
    held -= needOf(hero.Level);
    ++hero.Level;
  }
  // At the cap or the last level the bar is cut to that level's need. With a cap of 2 and needs of
  // 100 and 150, 300 points at level 1 leave 200 at level 2, cut to 150. A level without a row
  // needs 0, so its bar ends empty.
  if (hero.Level >= cap || !SheetPartnerLevelUpData::findByPK(hero.Level + 1))
    held = std::min<std::int64_t>(held, needOf(hero.Level));
  hero.Exp = static_cast<int>(std::clamp<std::int64_t>(held, 0, INT32_MAX));
}

int Visit::heardInAll() const {
  int count = 0;
  for (const auto& [id, times] : heard_) count += times;
  return count;
}

void Visit::addMoney(int amount) {
  push().MoneyUpdated(addTo(player().Money, amount), 0);
}

void Visit::addGold(int amount) {
  const int before = player().Gold;
  push().GoldUpdated(addTo(player().Gold, amount), 0);
  // Counts what really left the purse, not what was asked: a change of -50 on 30 gold counts 30.
  if (amount < 0) countDeed(*this, Deed::GoldSpent, before - player().Gold);
}

void Visit::addPower(int amount) {
  // What has come due counts before the change; a fall from the maximum starts the count.
  settlePower(player(), world.now());
  addTo(player().Power, amount);
  settlePower(player(), world.now());
  push().PowerUpdated(player().Power, player().PowerUpdateTime);
  watchPower(*this);
}

void Visit::addItem(int itemId, int count) {
  auto& bag = player().ItemList;
  const auto held = std::ranges::find(bag, itemId, [](const auto& item) { return item->Id; });
  // A reference of its own, not one into the bag: the record must outlive its removal below, as
  // the push still has to tell the client of the count of 0.
  const Ref<ItemDB> item = held != bag.end() ? *held : bag.emplace_back(make<ItemDB>());
  item->Id = itemId;
  if (addTo(item->Num, count) == 0) std::erase(bag, item);
  push().UpdateOneBagItem(item, 0);
}

void Visit::tellBought(int itemId, int count) {
  if (count <= 0) return;
  const auto gained = make<IntInt>();
  gained->iVal1 = itemId;
  gained->iVal2 = count;
  push().PushItemPrompt({gained});
}

void Visit::give(const ResourceDB& resource) {
  auto push = this->push();
  Player& player = this->player();
  switch (resource.Type.value()) {
    case Enums::eResourceType_Money:
      return addMoney(resource.Num);
    case Enums::eResourceType_Gold:
      return addGold(resource.Num);
    case Enums::eResourceType_Power:
      return addPower(resource.Num);
    case Enums::eResourceType_PlayerExp:
      return addExperience(resource.Num);
    case Enums::eResourceType_Item:
      return addItem(resource.Arg, resource.Num);
    case Enums::eResourceType_ArenaMoney:
      return push.ArenaMoneyUpdated(addTo(player.ArenaMoney, resource.Num), 0);
    case Enums::eResourceType_ExpeditionMoney:
      return push.ExpeditionMoneyUpdated(addTo(player.ExpeditionMoney, resource.Num), 0);
    case Enums::eResourceType_guildMoney:
      return push.GuildMoneyUpdated(addTo(player.GuildMoney, resource.Num), 0);
    case Enums::eResourceType_Integration:
      return push.UpdateLifeScore(addTo(player.LifeScore, resource.Num));
    case Enums::eResourceType_KingWarScore:
      return push.KingWarScoreUpdated(addTo(player.KingsWarScore, resource.Num), 0);
    case Enums::eResourceType_PARTNER: {
      if (!ownsHero(resource.Arg)) {
        addHero(resource.Arg);
        return;
      }
      // A hero already owned comes as its soul stones.
      const auto owned = ResourceDB::create(Enums::eResourceType_PARTNER, -1, resource.Arg);
      const auto stones = owned->changeDB();
      return addItem(stones->Arg, stones->Num);
    }
    default:
      return;
  }
}

Ref<ResourceDB> Visit::giveRow(const SheetRewardData& row) {
  // The client shows an owned hero, by a count below 0, as the soul stones that it became.
  const bool owned = row.rewardType == Enums::eResourceType_PARTNER && ownsHero(row.RewardId);
  auto given = ResourceDB::create(row.rewardType, owned ? -1 : row.RewardNum, row.RewardId);
  give(*given);
  return given;
}

RecordList<ResourceDB> Visit::giveReward(int rewardId) {
  RecordList<ResourceDB> given;
  // Ownership is looked up afresh for each row, so a hero listed twice in one bundle joins at the
  // first row and comes as soul stones at the second.
  for (const auto row : SheetRewardData::findByID(rewardId)) given.push_back(giveRow(*row));
  return given;
}

bool Visit::ownsHero(int roleId) const {
  return std::ranges::any_of(character->roles,
                             [&](const auto& role) { return role->RoleId == roleId; });
}

void Visit::addHero(int roleId) {
  push().AddPartner(character->roles.emplace_back(newHero(roleId)));
  keepArenaLineUps(*this);
}

int Visit::countOf(int itemId) const {
  const auto& bag = player().ItemList;
  const auto held = std::ranges::find(bag, itemId, [](const auto& item) { return item->Id; });
  return held != bag.end() ? (*held)->Num.value() : 0;
}

void Visit::addExperience(int amount) {
  // The old level has to be read before `learn` raises it, since `tellLevel` works out the levels
  // gained from the difference.
  const int before = player().Level;
  learn(player(), amount);
  tellLevel(before);
  followQuests(*this);
}

void Visit::tellLevel(int before) {
  push().UpdatedPlayerExp(player().Level, player().Exp);
  // Each level reached brings its power, which the level-up pop-up shows as gained.
  int power = 0;
  // Starts above the old level: a rise from 3 to 5 adds the power of levels 4 and 5. Without a
  // rise the loop is empty, and only the experience is told.
  for (int level = before + 1; level <= player().Level; ++level) {
    if (const auto row = SheetRoleLevelData::findByPK(level)) power += row->AddPower;
  }
  if (power > 0) {
    addPower(power);
  } else if (player().Level > before) {
    // A higher maximum without power of its own may start the count.
    followPower(*this);
  }
}

Visit* connectedVisitOf(Visit& visit, EntityId player) {
  // The visit itself is tried first, so a player's own client is found even when the world has no
  // `connected` function set. Visits without a character are passed over, as `player()` would have
  // nothing to read.
  if (visit.character && visit.player().entityId == player) return &visit;
  if (!visit.world.connected) return nullptr;
  for (Visit* other : visit.world.connected()) {
    if (other->character && other->player().entityId == player) return other;
  }
  return nullptr;
}

Ref<Role> heroOf(const Visit& visit, int roleId) {
  for (const auto& hero : visit.character->roles) {
    if (hero && hero->RoleId == roleId) return hero;
  }
  return nullptr;
}

void Visit::addHeroExperience(int roleId, int amount) {
  const auto hero = heroOf(*this, roleId);
  // Experience for a hero that the player doesn't own is dropped without a push.
  if (!hero) return;
  // Kept from before the feeding, so that `countHeroRaised` can tell how far the level rose.
  const int levelBefore = hero->Level;
  feedHero(*hero, amount, heroLevelCap());
  push().UpdatedPartnerExp(roleId, hero->Level, hero->Exp);
  countHeroRaised(*this, *hero, levelBefore, hero->QualityLevel);
}

int Visit::heroLevelCap() const {
  const auto row = SheetRoleLevelData::findByPK(player().Level);
  return row ? row->PartnerLevel : player().Level.value();
}

int Visit::vipLevel() const {
  const Player& owner = player();
  // The limited level counts only while the player's own is 0 and its end lies ahead. An own level
  // of 1 stays 1 beside a limited 3; an own level of 0 gives 3 until the end time, and 0 from that
  // moment on.
  const bool limited = owner.VipLevel <= 0 && owner.VipLimtEndTime > world.now();
  return limited ? owner.LimtVipLevel : owner.VipLevel;
}

}  // namespace pelor::sandbox
