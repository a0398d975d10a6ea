#include <algorithm>
#include <map>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetActivityItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetPlayerEquipmentData.h"
#include "game/records/ItemDB.h"
#include "game/records/PlayerEquipmentDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int pieceType = 7;
constexpr int temperingType = 8;
constexpr int mostTemperedAtOnce = 5;

// The refusals of the festival's crafting and of tempering; the client names none of them.
constexpr int noSuchRecipe = -1;
constexpr int materialShort = -2;
constexpr int noSuchPiece = -1;
constexpr int pieceAtTop = -2;
constexpr int notTempering = -3;

void craft(Visit& visit, const request::ActivityComposeItem& asked) {
  const auto recipe = SheetActivityItemComposeData::findByItemId(asked.itemId);
  if (recipe.empty()) return asked.reply(noSuchRecipe);
  // A material listed twice is taken twice: the bag must hold the sum, though the client judges
  // each row on its own.
  std::map<int, std::int64_t> needed;
  for (const auto row : recipe) needed[row->NeedItemId] += row->NeedItemNum;
  for (const auto& [id, count] : needed) {
    if (count <= 0 || visit.countOf(id) < count) return asked.reply(materialShort);
  }
  for (const auto& [id, count] : needed) visit.addItem(id, -static_cast<int>(count));
  visit.addItem(asked.itemId, 1);
  asked.reply(0);
}

Ref<PlayerEquipmentDB> pieceOf(Visit& visit, int id) {
  for (const auto& piece : visit.player().PlayerEquipment) {
    if (piece && piece->Id == id) return piece;
  }
  return nullptr;
}

int needAt(int id, int level) {
  const auto row = SheetPlayerEquipmentData::findById_Level(id, level);
  return row ? row->NeedExp : 0;
}

void temper(Visit& visit, const request::UpgradePlayerEquipment& asked) {
  const auto piece = pieceOf(visit, asked.id);
  if (!piece) return asked.reply(noSuchPiece, 0, 0);
  if (piece->Level >= PlayerEquipmentDB::MaxLevel) return asked.reply(pieceAtTop, 0, 0);
  if (asked.list.empty() || std::ssize(asked.list) > mostTemperedAtOnce)
    return asked.reply(notTempering, 0, 0);
  std::map<int, int> units;
  for (const int id : asked.list) ++units[id];
  std::int64_t gained = 0;
  for (const auto& [id, count] : units) {
    const auto item = SheetItemData::findByPK(id);
    if (!item || item->Type != temperingType || visit.countOf(id) < count)
      return asked.reply(notTempering, 0, 0);
    gained += std::int64_t{item->UseArg1} * count;
  }
  for (const auto& [id, count] : units) visit.addItem(id, -count);

  std::int64_t exp = piece->Exp.value() + gained;
  int level = piece->Level;
  while (level < PlayerEquipmentDB::MaxLevel && needAt(asked.id, level) > 0 &&
         exp >= needAt(asked.id, level)) {
    exp -= needAt(asked.id, level);
    ++level;
  }
  // What the top level would gather is lost.
  if (level >= PlayerEquipmentDB::MaxLevel) exp = 0;
  piece->Level = level;
  piece->Exp = static_cast<int>(std::min<std::int64_t>(exp, INT32_MAX));
  asked.reply(0, piece->Level, piece->Exp);
}

/// Gives the piece at level 1, unless the player has it; tells the client.
void grantPiece(Visit& visit, int id) {
  if (pieceOf(visit, id)) return;
  const auto piece = visit.player().PlayerEquipment.emplace_back(make<PlayerEquipmentDB>());
  piece->Id = id;
  piece->Level = 1;
  visit.push().UpdatePlayerEquipment(piece);
  pushHeroesEquipment(visit);
}

/// `bag.piece ITEM`: grants a piece of the player's own equipment.
void grant(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes a piece");
  const int id = integerArgument(arguments, 0);
  const auto item = SheetItemData::findByPK(id);
  if (!item || item->Type != pieceType) throw Error("there is no piece {}", id);
  grantPiece(enteredLast(server), id);
}

}  // namespace

void serveBag(Visit& visit) {
  visit.on<request::ActivityComposeItem>(craft);
  visit.on<request::UpgradePlayerEquipment>(temper);
}

void controlBag(GameServer& server) {
  server.controls.add("bag.piece", "ITEM",
                      "grants the player who entered last a piece of equipment",
                      [&server](const Controls::Arguments& a) { grant(server, a); });
}

void makeVeteranEquipment(Character& character) {
  Player& player = *character.player;
  // The pieces stand in the bag's place: they are no items to hold.
  std::erase_if(player.ItemList, [](const auto& item) {
    const auto row = SheetItemData::findByPK(item->Id);
    return row && row->Type == pieceType;
  });
  // Half the slots, from the first piece of each up to level 5.
  int level = 1;
  for (const auto row : SheetItemData::getDatas()) {
    if (row->Type != pieceType || row->UseArg1 % 2 != 0) continue;
    const auto piece = player.PlayerEquipment.emplace_back(make<PlayerEquipmentDB>());
    piece->Id = row->ID;
    piece->Level = std::min(level++, PlayerEquipmentDB::MaxLevel);
  }
}

}  // namespace pelor::sandbox
