#include <map>
#include <set>

#include "game/data/sheets/SheetItemData.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int talentStone = 14;
constexpr int mostKinds = 6;

/// Turns up to six kinds of items of types 1 to 3 into talent stones, each worth its
/// `TalentStoneValue`; the bag is pushed for each item and for the stones before the reply.
void convertTalentStone(Visit& visit, const request::ConvertTalentStone& convert) {
  const auto& pairs = convert.items;
  if (pairs.empty() || pairs.size() % 2 != 0) return convert.reply(refused, 0);
  std::map<int, std::int64_t> counts;
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    const int itemId = pairs[i];
    const int count = pairs[i + 1];
    const auto row = SheetItemData::findByPK(itemId);
    if (!row || row->Type < 1 || row->Type > 3 || count <= 0) return convert.reply(refused, 0);
    counts[itemId] += count;
  }
  if (counts.size() > mostKinds) return convert.reply(refused, 0);
  std::int64_t stones = 0;
  for (const auto& [itemId, count] : counts) {
    if (visit.countOf(itemId) < count) return convert.reply(refused, 0);
    stones += count * SheetItemData::findByPK(itemId)->TalentStoneValue;
  }
  if (stones > INT32_MAX) return convert.reply(refused, 0);
  for (const auto& [itemId, count] : counts) visit.addItem(itemId, static_cast<int>(-count));
  visit.addItem(talentStone, static_cast<int>(stones));
  convert.reply(0, static_cast<int>(stones));
}

}  // namespace

void serveTalents(Visit& visit) {
  visit.on<request::ConvertTalentStone>(convertTalentStone);
}

}  // namespace pelor::sandbox
