#include <algorithm>

#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLifeData.h"
#include "game/model/common/RecordLists.h"
#include "game/records/BoxGachaItemsDB.h"
#include "game/records/IntInt.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Fights.h"

namespace pelor::sandbox {
namespace {

// The box gacha: fifteen prizes under fifteen boxes, for a day from the first entry after the last
// day ended. A flip wins the first prize of the list that the board still holds, so the first is
// always the life stone and the second the best item.

constexpr int refused = -1;
constexpr int boxes = 15;
constexpr int refreshCost = 30;
constexpr int flipCosts[] = {10, 20, 50};
constexpr int lasts = 24 * 60 * 60;

Ref<BoxGachaItemsDB> prizeOf(const Ref<ResourceDB>& reward) {
  const auto prize = make<BoxGachaItemsDB>();
  prize->Item.push_back(reward);
  return prize;
}

/// A life stone, the best item, and then goods from the best down, with gold and silver last.
RecordList<BoxGachaItemsDB> prizes() {
  RecordList<BoxGachaItemsDB> list;
  for (const auto& life : SheetLifeData::getDatas()) {
    // A stone to wear, not food for one.
    if (life->Type == 2) continue;
    list.push_back(prizeOf(ResourceDB::create(Enums::eResourceType_Life, 1, life->ID)));
    break;
  }
  std::vector<Row<SheetItemData>> goods;
  for (const auto& row : SheetItemData::getDatas()) {
    if (row->Type != 4) goods.push_back(row);
  }
  std::ranges::stable_sort(goods,
                           [](const auto& a, const auto& b) { return a->Quality > b->Quality; });
  for (std::size_t i = 0; i < goods.size() && list.size() < boxes - 2; ++i)
    list.push_back(prizeOf(ResourceDB::create(Enums::eResourceType_Item, 1 + i % 3, goods[i]->ID)));
  list.push_back(prizeOf(ResourceDB::create(Enums::eResourceType_Gold, 100)));
  while (list.size() < boxes)
    list.push_back(prizeOf(ResourceDB::create(Enums::eResourceType_Money, 20000)));
  return list;
}

bool runs(const Visit& visit) {
  const int now = visit.world.now();
  return visit.character->boxGachaStart <= now && now < visit.character->boxGachaEnd;
}

void flip(Visit& visit, const request::GambleBoxGacha& asked) {
  auto& flips = visit.player().BoxGachaItemsIndex;
  const int flipped = static_cast<int>(flips.size());
  const int cost = flipped < static_cast<int>(std::size(flipCosts)) ? flipCosts[flipped] : 0;
  if (!runs(visit) || asked.pos < 0 || asked.pos >= boxes ||
      findRecord(flips, &IntInt::iVal2, asked.pos) || visit.player().Gold < cost)
    return asked.reply(refused, 0);
  const auto list = prizes();
  int prize = 0;
  while (prize < boxes && findRecord(flips, &IntInt::iVal1, prize)) ++prize;
  if (prize == boxes) return asked.reply(refused, 0);
  if (cost > 0) visit.addGold(-cost);
  flips.push_back(makeIntInt(prize, asked.pos));
  for (const auto& reward : list[static_cast<std::size_t>(prize)]->Item) {
    if (reward) giveResource(visit, {}, *reward);
  }
  asked.reply(0, prize);
}

void refresh(Visit& visit, const request::RefreshBoxGacha& asked) {
  if (!runs(visit) || visit.player().Gold < refreshCost) return asked.reply(refused);
  visit.addGold(-refreshCost);
  visit.player().BoxGachaItemsIndex.clear();
  asked.reply(0);
}

}  // namespace

void enterBoxGacha(Visit& visit) {
  Character& character = *visit.character;
  const int now = visit.world.now();
  if (character.boxGachaEnd <= now) {
    character.boxGachaStart = now - 60;
    character.boxGachaEnd = now + lasts;
  }
  visit.push().UpdateBoxGachaInfo(character.boxGachaStart, character.boxGachaEnd, prizes(),
                                  refreshCost,
                                  std::vector<WireInt>(std::begin(flipCosts), std::end(flipCosts)));
}

void serveBoxGacha(Visit& visit) {
  visit.on<request::GambleBoxGacha>(flip);
  visit.on<request::RefreshBoxGacha>(refresh);
}

}  // namespace pelor::sandbox
