#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPartnerLevelUpData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Achievements.h"

namespace pelor::sandbox {
namespace {

// What a use of an item does, by the item's `UseEffect`.
constexpr int givesHeroExperience = 1;
constexpr int raisesVipLevel = 4;

// The refusals of `UseItem`; the client shows none of them.
constexpr int notUsable = -1;
constexpr int tooFewHeld = -2;
constexpr int noSuchHero = -3;
constexpr int heroAtLevelCap = -4;
constexpr int vipAlreadyHigher = -5;

/// `SellItem` answers with the silver paid, so a refusal pays none.
constexpr int nothingSold = 0;

int needOf(int heroLevel) {
  const auto row = SheetPartnerLevelUpData::findByPK(heroLevel);
  return row ? row->NeedExp : 0;
}

/// Whether the hero stands at the cap, or at the sheet's last level, with a full bar.
bool isFull(const Role& hero, int cap) {
  const bool lastLevel = hero.Level >= cap || !SheetPartnerLevelUpData::findByPK(hero.Level + 1);
  return hero.Level > cap || (lastLevel && hero.Exp >= needOf(hero.Level));
}

void useOnHero(Visit& visit, const request::UseItem& use, const SheetItemData& item) {
  const auto hero = heroOf(visit, use.targetId);
  if (!hero) return use.reply(noSuchHero, {});
  const int cap = visit.heroLevelCap();
  if (isFull(*hero, cap)) return use.reply(heroAtLevelCap, {});
  const std::int64_t experience = std::int64_t{item.UseArg1} * use.num;
  visit.addItem(item.ID, -use.num);
  const int levelBefore = hero->Level;
  feedHero(*hero, experience, cap);
  visit.push().UpdatedPartnerExp(hero->RoleId, hero->Level, hero->Exp);
  countHeroRaised(visit, *hero, levelBefore, hero->QualityLevel);
  use.reply(0,
            {ResourceDB::create(Enums::eResourceType_Exp,
                                static_cast<int>(std::min<std::int64_t>(experience, INT32_MAX)))});
}

/// One item is enough, however many were asked for: a second would raise nothing.
void raiseVip(Visit& visit, const request::UseItem& use, const SheetItemData& item) {
  Player& player = visit.player();
  if (player.VipLevel >= item.UseArg1) return use.reply(vipAlreadyHigher, {});
  visit.addItem(item.ID, -1);
  visit.push().VipLevelUpdated(player.VipLevel = item.UseArg1);
  use.reply(0, {});
}

/// Every other use opens the bundle `UseArg1` once for each item: a box, a purse, a hero's token.
void open(Visit& visit, const request::UseItem& use, const SheetItemData& item) {
  if (SheetRewardData::findByID(item.UseArg1).empty()) return use.reply(notUsable, {});
  visit.addItem(item.ID, -use.num);
  RecordList<ResourceDB> given;
  for (int i = 0; i < use.num; ++i)
    std::ranges::move(visit.giveReward(item.UseArg1), std::back_inserter(given));
  use.reply(0, given);
}

void useItem(Visit& visit, const request::UseItem& use) {
  const auto item = SheetItemData::findByPK(use.itemId);
  if (!item || item->UseEffect <= 0 || use.num <= 0) return use.reply(notUsable, {});
  if (visit.countOf(use.itemId) < use.num) return use.reply(tooFewHeld, {});
  // The trial of a noble's rank is for those who have none.
  if (use.itemId == Enums::LimitVipId && visit.player().VipLevel > 0)
    return use.reply(vipAlreadyHigher, {});
  switch (item->UseEffect) {
    case givesHeroExperience:
      return useOnHero(visit, use, *item);
    case raisesVipLevel:
      return raiseVip(visit, use, *item);
    default:
      return open(visit, use, *item);
  }
}

void sellItem(Visit& visit, const request::SellItem& sale) {
  const auto item = SheetItemData::findByPK(sale.itemID);
  if (!item || item->SellMoney <= 0 || sale.num <= 0 || visit.countOf(sale.itemID) < sale.num)
    return sale.reply(nothingSold);
  const auto paid =
      static_cast<int>(std::min<std::int64_t>(std::int64_t{item->SellMoney} * sale.num, INT32_MAX));
  visit.addItem(item->ID, -sale.num);
  visit.addMoney(paid);
  sale.reply(paid);
}

}  // namespace

void serveItems(Visit& visit) {
  visit.on<request::UseItem>(useItem);
  visit.on<request::SellItem>(sellItem);
}

}  // namespace pelor::sandbox
