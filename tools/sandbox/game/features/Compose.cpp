#include <map>

#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

// The refusals of `ComposeItem`, each with its text.
constexpr int noRecipe = -1;
constexpr int materialShort = -2;
constexpr int silverShort = -3;

/// Takes the materials, in the recipe's order, and the silver, and gives the item; the bag and the
/// purse are pushed before the reply.
void composeItem(Visit& visit, const request::ComposeItem& compose) {
  const auto item = SheetItemData::findByPK(compose.itemId);
  const auto recipe = SheetItemComposeData::findByItemId(compose.itemId);
  if (!item || recipe.empty()) return compose.reply(noRecipe);
  // A material that the recipe lists twice is needed twice over.
  std::map<int, long long> needed;
  for (const auto row : recipe) needed[row->NeedItemId] += row->NeedItemNum;
  for (const auto& [material, count] : needed) {
    if (visit.countOf(material) < count) return compose.reply(materialShort);
  }
  if (visit.player().Money < item->ComposeMoney) return compose.reply(silverShort);
  for (const auto row : recipe) visit.addItem(row->NeedItemId, -row->NeedItemNum);
  visit.addItem(item->ID, 1);
  visit.addMoney(-item->ComposeMoney);
  compose.reply(0);
}

}  // namespace

void serveCompose(Visit& visit) {
  visit.on<request::ComposeItem>(composeItem);
}

}  // namespace pelor::sandbox
