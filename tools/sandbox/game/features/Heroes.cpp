/*
 * Handles what a player does with heroes: summoning, equipping, raising quality, stars and spells,
 * buying spell points and awakening, and adds test commands that set the same state directly. The
 * handlers look up the hero and the sheet rows, refuse before anything is spent, then take the
 * cost through the visit and change the hero's record. Quality links several of them: it decides
 * which items fit the equipment slots and which spell slots are open. Spell points are not counted
 * up by a timer but settled from the clock, so the handlers that read them call settlePoints
 * first.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerEquipmentInfoData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetPartnerStarLevelInfoData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::sandbox {
namespace {

// The refusals, each after the text that the client shows for it.
// SummonPartner
constexpr int alreadyOwned = -1;
// A code has its meaning only within its own request: -2 is too few stones here, but a taken slot
// for EquipEquipment.
constexpr int tooFewSoulStones = -2;
constexpr int tooLittleSilverToSummon = -3;
// EquipEquipment
constexpr int noSuchSlot = -1;
constexpr int slotTaken = -2;
constexpr int itemNotHeld = -3;
constexpr int heroLevelTooLow = -4;
// PartnerUpgradeQuality
constexpr int noSuchHero = -1;
constexpr int slotsNotFilled = -2;
constexpr int highestQuality = -3;
// PartnerUpgradeStar
constexpr int tooFewStones = -1;
constexpr int tooLittleSilverForStar = -2;
constexpr int tooFewStarItems = -3;
constexpr int highestStar = -4;
// PartnerUpgradeSpell
constexpr int spellNotRaisable = -1;
constexpr int noSpellPoint = -3;
constexpr int tooLittleSilverForSpell = -4;
// BuySpellPoint
constexpr int noPurchaseLeft = -1;
constexpr int tooLittleGold = -2;
/// The client shows nothing for a refused awakening.
constexpr int notAwakened = -1;

// Makes up for missing soul stones of the hero's own kind in raiseStar.
constexpr int universalSoulStone = 5;
constexpr int starItem = 97;
constexpr int topQuality = 15;
constexpr int topStar = 10;
// Steps run from 0 to 10, and the raise made at step 10 completes the star. A full star therefore
// takes eleven raises, not ten.
constexpr int stepsOfAStar = 10;
constexpr int secondsAPoint = 300;
constexpr int pointsBought = 10;

// Level, star and quality must all be reached. The price is 20 of the common stone and 60 of the
// item that the sheet names for the hero.
constexpr int awakeningLevel = 90;
constexpr int awakeningStar = 5;
constexpr int awakeningQuality = 11;
constexpr int awakeningStone = 400;
constexpr int awakeningStones = 20;
constexpr int awakeningItems = 60;

// What opens a spell slot and how far it may be raised. An offset of 20 means that a hero of level
// 60 can bring that slot to level 40 at most. The offset also makes the slot dearer, see
// spellPrice.
struct SpellSlot {
  int needQuality;
  /// How far the slot's level stays behind the hero's.
  int levelOffset;
};
/// Slots 1 to 5; the fifth opens with awakening.
constexpr std::array<SpellSlot, 5> spellSlots{{{1, 0}, {2, 0}, {4, 20}, {7, 40}, {11, 40}}};
constexpr int awakeningSlot = 5;

/// The item that each slot takes at the hero's quality, 0 where the sheet has none.
int slotItem(const Role& hero, int slot) {
  const auto row = SheetPartnerEquipmentInfoData::findByPK(hero.RoleId, hero.QualityLevel);
  if (!row) return 0;
  const std::array items{row->Item1, row->Item2, row->Item3, row->Item4, row->Item5, row->Item6};
  // Equipment slots count from 0, unlike spell slots, which count from 1. A slot outside 0 to 5
  // makes at() throw, so callers check the range first.
  return items.at(slot);
}

// A slot can be empty in three ways: the list is too short to reach it, its entry is null, or the
// item in it has the id 0. All three have to be handled before the id is trusted as an item.
bool isWorn(const Role& hero, int slot) {
  return slot < std::ssize(hero.EquipedList) && hero.EquipedList[slot] &&
         hero.EquipedList[slot]->Id != 0;
}

// Turns soul stones and silver into a new hero. A role that the sheet does not know gets the same
// answer as one already owned, and both costs are checked before either is taken.
void summon(Visit& visit, const request::SummonPartner& asked) {
  const auto partner = SheetPartnerInfoData::findByPK(asked.RoleID);
  if (!partner || heroOf(visit, asked.RoleID)) return asked.reply(alreadyOwned);
  if (visit.countOf(partner->SoulStoneID) < partner->SummonNeedsSoulStone)
    return asked.reply(tooFewSoulStones);
  if (visit.player().Money < partner->SummonNeedsMoney) return asked.reply(tooLittleSilverToSummon);
  visit.addItem(partner->SoulStoneID, -partner->SummonNeedsSoulStone);
  visit.addMoney(-partner->SummonNeedsMoney);
  visit.addHero(asked.RoleID);
  asked.reply(0);
}

// Moves one item from the bag into an empty slot of the hero.
void equip(Visit& visit, const request::EquipEquipment& asked) {
  const auto hero = heroOf(visit, asked.roleId);
  if (!hero || asked.equipPos < 0 || asked.equipPos >= Role::EquipmentSlots)
    return asked.reply(noSuchSlot);
  if (isWorn(*hero, asked.equipPos)) return asked.reply(slotTaken);
  // The request names only the slot; the item follows from the hero and its quality, so a client
  // cannot choose another one.
  const int itemId = slotItem(*hero, asked.equipPos);
  if (itemId <= 0 || visit.countOf(itemId) < 1) return asked.reply(itemNotHeld);
  const auto row = SheetItemData::findByPK(itemId);
  if (!row || row->Level > hero->Level) return asked.reply(heroLevelTooLow);
  visit.addItem(itemId, -1);
  // The stored list may be shorter than the number of slots, so it is brought to full length
  // before it is indexed.
  hero->EquipedList.resize(Role::EquipmentSlots);
  const auto worn = hero->EquipedList[asked.equipPos] = make<ItemDB>();
  worn->Id = itemId;
  worn->Num = 1;
  // The client reads the new slots from this push when the reply comes.
  visit.push().UpdateEquipedItem(hero->RoleId, hero->EquipedList);
  asked.reply(0);
}

// Trades a full set of worn items for one step of quality.
void raiseQuality(Visit& visit, const request::PartnerUpgradeQuality& asked) {
  const auto hero = heroOf(visit, asked.RoleID);
  if (!hero) return asked.reply(noSuchHero, 0);
  for (int slot = 0; slot < Role::EquipmentSlots; ++slot) {
    if (!isWorn(*hero, slot)) return asked.reply(slotsNotFilled, hero->QualityLevel);
  }
  if (hero->QualityLevel >= topQuality) return asked.reply(highestQuality, hero->QualityLevel);
  ++hero->QualityLevel;
  // Has to follow the increment, since it reads the new quality: a hero that has just reached 4
  // gets slot 3 at level 1 here.
  openSpellSlots(*hero);
  // The worn items are used up and do not return to the bag. The slots must be emptied in any
  // case, because slotItem names the items of the new quality from now on.
  hero->EquipedList.assign(Role::EquipmentSlots, nullptr);
  visit.push().UpdateEquipedItem(hero->RoleId, hero->EquipedList);
  // Passes the level and quality from before the raise; the level has not changed, so the current
  // one serves.
  countHeroRaised(visit, *hero, hero->Level, hero->QualityLevel - 1);
  asked.reply(0, hero->QualityLevel);
}

// Makes one step towards the next star. The sheet row for the present star and step holds the cost
// of that step. Every refusal for a hero that was found sends back the unchanged star and step.
void raiseStar(Visit& visit, const request::PartnerUpgradeStar& asked) {
  const auto hero = heroOf(visit, asked.RoleID);
  const auto partner = SheetPartnerInfoData::findByPK(asked.RoleID);
  if (!hero || !partner) return asked.reply(highestStar, 0, 0);
  const int star = hero->StarLevel;
  const int step = hero->StarExp;
  const auto row = SheetPartnerStarLevelInfoData::findByPK(star, step);
  if (!row || star >= topStar) return asked.reply(highestStar, star, step);
  const int own = visit.countOf(partner->SoulStoneID);
  // Both kinds of stone count together. With 30 needed, 20 of the hero's own and 10 universal ones
  // are enough.
  if (own + visit.countOf(universalSoulStone) < row->NeedSoulStone)
    return asked.reply(tooFewStones, star, step);
  if (visit.player().Money < row->NeedMoney) return asked.reply(tooLittleSilverForStar, star, step);
  if (visit.countOf(starItem) < row->NeedItemCount) return asked.reply(tooFewStarItems, star, step);
  // The hero's own stones go first.
  const int fromOwn = std::min(own, row->NeedSoulStone);
  if (fromOwn > 0) visit.addItem(partner->SoulStoneID, -fromOwn);
  // The difference is negative and so takes stones away: with 20 own stones towards 30, it is 20 -
  // 30 = -10.
  if (row->NeedSoulStone > fromOwn) visit.addItem(universalSoulStone, fromOwn - row->NeedSoulStone);
  if (row->NeedItemCount > 0) visit.addItem(starItem, -row->NeedItemCount);
  if (row->NeedMoney > 0) visit.addMoney(-row->NeedMoney);
  // Steps 0 to 9 move on by one; step 10 turns into the next star at step 0.
  if (step >= stepsOfAStar) {
    hero->StarLevel = star + 1;
    hero->StarExp = 0;
  } else {
    hero->StarExp = step + 1;
  }
  asked.reply(0, hero->StarLevel, hero->StarExp);
}

int pointMax(const Visit& visit) {
  const auto row = SheetVipLevelData::findByPK(visit.vipLevel());
  // Without a row the maximum is 0, and settlePoints then brings in nothing.
  return row ? row->SpellPointMax : 0;
}

/// Brings in the points that have come due. `SpellPointRecoveryTime` is when the next one comes;
/// at the maximum none is on its way, and the time of the next one starts when one is used.
void settlePoints(Visit& visit) {
  Player& player = visit.player();
  const int max = pointMax(visit);
  const int now = visit.world.now();
  // The due time moves on by the full interval from its old value, not from now, so a part of an
  // interval that has already passed is kept. With 3 points of 10, the next due at 1000 and the
  // clock at 1650, this gives 6 points and the next one at 1900.
  while (player.SpellPoint < max && player.SpellPointRecoveryTime <= now) {
    player.SpellPoint = player.SpellPoint + 1;
    player.SpellPointRecoveryTime = player.SpellPointRecoveryTime + secondsAPoint;
  }
  if (player.SpellPoint >= max) player.SpellPointRecoveryTime = now;
}

/// After a point has been used: the next one comes in full time from now if none was on its way.
void usePoint(Visit& visit) {
  Player& player = visit.player();
  // Has to be read before the point is taken. With 10 of 10 at time 5000 the next point comes at
  // 5300; with 7 of 10 and one due at 5100, that time stays. Settle the points beforehand, or a
  // list of overdue points would make a full player look short.
  const bool wasFull = player.SpellPoint >= pointMax(visit);
  player.SpellPoint = player.SpellPoint - 1;
  if (wasFull) player.SpellPointRecoveryTime = visit.world.now() + secondsAPoint;
}

void queryPoints(Visit& visit, const request::QuerySpellPointInfo& asked) {
  settlePoints(visit);
  asked.reply(visit.player().SpellPoint, visit.player().SpellPointRecoveryTime);
}

// Reads a level from a list that may be shorter than the slots. A stored 0 counts as level 1 in
// the first four slots, but in the awakening slot it stays 0, which isSlotOpen takes as not
// awakened. A slot beyond the end of the list gives 0.
int spellLevel(const Role& hero, int slot) {
  if (slot - 1 >= std::ssize(hero.SpellLevels)) return 0;
  const int level = hero.SpellLevels[slot - 1];
  return level == 0 && slot != awakeningSlot ? 1 : level;
}

/// The silver that the next level of a slot costs, as the client reckons it.
int spellPrice(int level, int slot) {
  // The offset counts as extra levels, so level 1 of slot 3 is priced like level 21 of slot 1.
  const double rank = static_cast<double>(level) + spellSlots.at(slot - 1).levelOffset;
  const double base = std::floor(700 * std::pow(rank, 1.06) + 0.5);
  // Prices are rounded to the nearest 1, 100 or 1000 depending on their size. Level 1 of slot 1
  // costs 700, level 10 of it comes to 8037 and costs 8000, and level 1 of slot 3 comes to 17646
  // and costs 18000.
  const double step = base < 1000 ? 1 : base < 10'000 ? 100 : 1000;
  return static_cast<int>(std::floor(base / step + 0.5) * step);
}

}  // namespace

// Gives level 1 to each ordinary slot that the hero's quality has reached. Slots with a level keep
// it, so a repeated call changes nothing. The awakening slot is left out, because only awaken may
// open it.
void openSpellSlots(Role& hero) {
  for (int slot = 1; slot < awakeningSlot; ++slot) {
    if (hero.QualityLevel < spellSlots.at(slot - 1).needQuality) continue;
    // The slot number is also the length needed to hold it; the new entries are 0 until the next
    // line sets this one.
    if (std::ssize(hero.SpellLevels) < slot) hero.SpellLevels.resize(slot);
    if (hero.SpellLevels[slot - 1] == 0) hero.SpellLevels[slot - 1] = 1;
  }
}

namespace {

bool isSlotOpen(const Role& hero, int slot) {
  if (slot < 1 || slot > awakeningSlot) return false;
  // The awakening slot goes by its stored level and not by quality, since a hero can have the
  // quality long before it is awakened.
  if (slot == awakeningSlot) return spellLevel(hero, slot) > 0;
  return hero.QualityLevel >= spellSlots.at(slot - 1).needQuality;
}

// Raises one spell by one level for a spell point and silver. The points are settled first, so
// that a point that has just come due can be spent and every reply shows the current count.
void raiseSpell(Visit& visit, const request::PartnerUpgradeSpell& asked) {
  settlePoints(visit);
  Player& player = visit.player();
  // A refusal sends the client's own level back, with the settled points and the time of the next
  // one.
  const auto refuse = [&](int code) {
    asked.reply(code, asked.currentLevel, player.SpellPoint, player.SpellPointRecoveryTime);
  };
  const auto hero = heroOf(visit, asked.RoleID);
  if (!hero || !isSlotOpen(*hero, asked.SpellPos)) return refuse(spellNotRaisable);
  const int level = spellLevel(*hero, asked.SpellPos);
  // At hero level 60 and offset 20 the cap is 40: a spell at 39 can still be raised, one at 40
  // cannot.
  const int cap = hero->Level - spellSlots.at(asked.SpellPos - 1).levelOffset;
  // The level the client believes in must match. If a request to raise level 4 arrives twice, the
  // second one finds level 5 and is refused instead of being charged again.
  if (asked.currentLevel != level || level >= cap) return refuse(spellNotRaisable);
  if (player.SpellPoint <= 0) return refuse(noSpellPoint);
  const int price = spellPrice(level, asked.SpellPos);
  if (player.Money < price) return refuse(tooLittleSilverForSpell);
  visit.addMoney(-price);
  usePoint(visit);
  if (std::ssize(hero->SpellLevels) < asked.SpellPos) hero->SpellLevels.resize(asked.SpellPos);
  hero->SpellLevels[asked.SpellPos - 1] = level + 1;
  asked.reply(0, level + 1, player.SpellPoint, player.SpellPointRecoveryTime);
}

// The price rises with the purchases already made: the first five cost 20 gold each, the next five
// 50, and any after that 100. Ten purchases come to 350 gold.
int pointPrice(int bought) {
  return bought < 5 ? 20 : bought < 10 ? 50 : 100;
}

void buyPoints(Visit& visit, const request::BuySpellPoint& asked) {
  // Runs before the number of purchases is read, so that the limit and the price go by the count
  // as startDay leaves it.
  startDay(visit);
  settlePoints(visit);
  Player& player = visit.player();
  const auto vip = SheetVipLevelData::findByPK(visit.vipLevel());
  const int bought = player.SpellPointBuyNum;
  if (!vip || bought >= vip->SpellBuyTimes)
    return asked.reply(noPurchaseLeft, bought, player.SpellPointRecoveryTime);
  const int price = pointPrice(bought);
  if (player.Gold < price) return asked.reply(tooLittleGold, bought, player.SpellPointRecoveryTime);
  visit.addGold(-price);
  player.SpellPointBuyNum = bought + 1;
  player.SpellPoint = pointsBought;
  // At the maximum no point is on its way, as in settlePoints. Below it the running time is kept.
  if (player.SpellPoint >= pointMax(visit)) player.SpellPointRecoveryTime = visit.world.now();
  asked.reply(0, player.SpellPointBuyNum, player.SpellPointRecoveryTime);
}

void awaken(Visit& visit, const request::PartnerAwaken& asked) {
  const auto hero = heroOf(visit, asked.RoleID);
  const auto partner = SheetPartnerInfoData::findByPK(asked.RoleID);
  const auto row = SheetRoleData::findByPK(asked.RoleID);
  // A role without a Spell6 in its sheet row has nothing to awaken, and a hero can be awakened
  // only once.
  if (!hero || !partner || !row || row->Spell6 == 0 || hero->isawaken())
    return asked.reply(notAwakened);
  if (hero->Level < awakeningLevel || hero->StarLevel < awakeningStar ||
      hero->QualityLevel < awakeningQuality)
    return asked.reply(notAwakened);
  // The id is tested before it is counted, so a hero for which the sheet names no item is refused.
  if (visit.countOf(awakeningStone) < awakeningStones || partner->AwakenItemId <= 0 ||
      visit.countOf(partner->AwakenItemId) < awakeningItems)
    return asked.reply(notAwakened);
  visit.addItem(awakeningStone, -awakeningStones);
  visit.addItem(partner->AwakenItemId, -awakeningItems);
  if (std::ssize(hero->SpellLevels) < awakeningSlot) hero->SpellLevels.resize(awakeningSlot);
  // This level is what marks the slot as open for isSlotOpen; from here on raiseSpell can raise it
  // like the others.
  hero->SpellLevels[awakeningSlot - 1] = 1;
  asked.reply(0);
}

// The test hooks, on the player who entered last. Each pushes what it changed.

/// `heroes.give ITEM COUNT`: a negative count takes items away.
void giveItems(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes an item and a count");
  const int itemId = integerArgument(arguments, 0);
  if (!SheetItemData::findByPK(itemId)) throw Error("there is no item {}", itemId);
  enteredLast(server).addItem(itemId, integerArgument(arguments, 1));
}

/// `heroes.wealth SILVER GOLD`: sets both.
void setWealth(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes silver and gold");
  Visit& visit = enteredLast(server);
  // addMoney and addGold take a change, not a total, so the difference is passed: 2000 asked with
  // 500 held adds 1500.
  visit.addMoney(integerArgument(arguments, 0) - visit.player().Money);
  visit.addGold(integerArgument(arguments, 1) - visit.player().Gold);
}

/// `heroes.power COUNT`: the stamina of the player who entered last, told at once, as a fight's or
/// a gift's change would be.
void setPower(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a count");
  Visit& visit = enteredLast(server);
  // The wanted value is held at 0 or above before the difference is taken, so a negative argument
  // empties the stamina.
  visit.addPower(std::max(0, integerArgument(arguments, 0)) - visit.player().Power);
}

/// `heroes.set ROLE LEVEL STAR STEP QUALITY`: a real server would never do it at once, so the
/// client hears of it at its next entry, or through the pushes of level and equipment.
void setHero(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 5) throw Error("it takes a hero, level, star, step and quality");
  Visit& visit = enteredLast(server);
  const auto hero = heroOf(visit, integerArgument(arguments, 0));
  if (!hero) throw Error("the player has no hero {}", integerArgument(arguments, 0));
  const int star = integerArgument(arguments, 2);
  const int step = integerArgument(arguments, 3);
  const int quality = integerArgument(arguments, 4);
  // Star, step and quality are checked before the first change, so a wrong argument leaves the
  // hero as it was. The sheet decides which pairs of star and step exist.
  if (!SheetPartnerStarLevelInfoData::findByPK(star, step))
    throw Error("no star step {} {}", star, step);
  if (quality < 1 || quality > topQuality) throw Error("no quality {}", quality);
  hero->Level = std::max(1, integerArgument(arguments, 1));
  hero->Exp = 0;
  hero->StarLevel = star;
  hero->StarExp = step;
  hero->QualityLevel = quality;
  // The old items belong to the old quality, so the slots are emptied, as raiseQuality does.
  hero->EquipedList.assign(Role::EquipmentSlots, nullptr);
  visit.push().UpdatedPartnerExp(hero->RoleId, hero->Level, hero->Exp);
  visit.push().UpdateEquipedItem(hero->RoleId, hero->EquipedList);
}

/// `heroes.fill ROLE`: the hero wears every item of its quality.
void fillSlots(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a hero");
  Visit& visit = enteredLast(server);
  const auto hero = heroOf(visit, integerArgument(arguments, 0));
  if (!hero) throw Error("the player has no hero {}", integerArgument(arguments, 0));
  // The items are made from nothing: the bag is not touched and the level an item asks for is not
  // checked, unlike in equip.
  hero->EquipedList.resize(Role::EquipmentSlots);
  for (int slot = 0; slot < Role::EquipmentSlots; ++slot) {
    const auto item = make<ItemDB>();
    item->Id = slotItem(*hero, slot);
    item->Num = 1;
    // A slot for which the sheet has no item stays empty, and raiseQuality will then still refuse
    // the hero.
    hero->EquipedList[slot] = item->Id != 0 ? item : nullptr;
  }
  visit.push().UpdateEquipedItem(hero->RoleId, hero->EquipedList);
}

/// `heroes.points COUNT`: the spell points, the next one due in full time.
void setPoints(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a count");
  Visit& visit = enteredLast(server);
  Player& player = visit.player();
  // Not held to the maximum of the VIP level. With more points than that, settlePoints adds none
  // until enough have been used.
  player.SpellPoint = std::max(0, integerArgument(arguments, 0));
  player.SpellPointRecoveryTime = visit.world.now() + secondsAPoint;
}

}  // namespace

// Sends the worn items of each hero the player has, one push for each, so a client can be given
// the whole state and not just a change.
void pushHeroesEquipment(Visit& visit) {
  for (const auto& hero : visit.character->roles)
    visit.push().UpdateEquipedItem(hero->RoleId, hero->EquipedList);
}

void serveHeroes(Visit& visit) {
  visit.on<request::SummonPartner>(summon);
  visit.on<request::EquipEquipment>(equip);
  visit.on<request::PartnerUpgradeQuality>(raiseQuality);
  visit.on<request::PartnerUpgradeStar>(raiseStar);
  visit.on<request::QuerySpellPointInfo>(queryPoints);
  visit.on<request::PartnerUpgradeSpell>(raiseSpell);
  visit.on<request::BuySpellPoint>(buyPoints);
  visit.on<request::PartnerAwaken>(awaken);
}

// The commands keep a reference to the server, so it must outlive them. They find the player at
// the time of the call, not when they are added here.
void controlHeroes(GameServer& server) {
  server.controls.add("heroes.give", "ITEM COUNT", "gives the player who entered last items",
                      [&server](const Controls::Arguments& a) { giveItems(server, a); });
  server.controls.add("heroes.wealth", "SILVER GOLD", "sets the silver and gold of that player",
                      [&server](const Controls::Arguments& a) { setWealth(server, a); });
  server.controls.add("heroes.power", "COUNT", "sets the stamina of that player",
                      [&server](const Controls::Arguments& a) { setPower(server, a); });
  server.controls.add("heroes.set", "ROLE LEVEL STAR STEP QUALITY",
                      "sets a hero of that player, with its slots emptied",
                      [&server](const Controls::Arguments& a) { setHero(server, a); });
  server.controls.add("heroes.fill", "ROLE", "has a hero of that player wear all six items",
                      [&server](const Controls::Arguments& a) { fillSlots(server, a); });
  server.controls.add("heroes.points", "COUNT", "sets the spell points of that player",
                      [&server](const Controls::Arguments& a) { setPoints(server, a); });
}

}  // namespace pelor::sandbox
