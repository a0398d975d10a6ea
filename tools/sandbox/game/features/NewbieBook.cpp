#include "engine/base/Error.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetNewbieBooksData.h"
#include "game/records/Player.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;

/// Only the entry after the last one claimed, once the campaign has reached its level. The bundle
/// comes with its pushes before the reply.
void claimEntry(Visit& visit, const request::GetNewbieBooksReward& claim) {
  Player& player = visit.player();
  const auto entry = SheetNewbieBooksData::findByPK(claim.id);
  if (!entry || claim.id != player.NewbieBookId + 1 || entry->LevelId > player.MaxNormalDungeonId)
    return claim.reply(refused);
  visit.giveReward(entry->RewardId);
  player.NewbieBookId = claim.id;
  claim.reply(0);
}

/// `book.set CLAIMED LEVEL`: the last entry of the newbie book that the player who entered last has
/// claimed, and the highest campaign level passed, which is pushed. The client hears of the book
/// only at its next entry.
void setBook(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes the last entry claimed and a level");
  const int claimed = integerArgument(arguments, 0);
  if (claimed != 0 && !SheetNewbieBooksData::findByPK(claimed))
    throw Error("the newbie book has no entry {}", claimed);
  const int level = integerArgument(arguments, 1);
  if (!SheetDungeonLevelData::findByPK(level)) throw Error("there is no level {}", level);
  Visit& visit = enteredLast(server);
  visit.player().NewbieBookId = claimed;
  visit.push().UpdateNormalMaxLevelId(visit.player().MaxNormalDungeonId = level);
}

}  // namespace

void serveNewbieBook(Visit& visit) {
  visit.on<request::GetNewbieBooksReward>(claimEntry);
}

void controlNewbieBook(GameServer& server) {
  server.controls.add("book.set", "CLAIMED LEVEL",
                      "sets the newbie book and the campaign of the player who entered last",
                      [&server](const Controls::Arguments& a) { setBook(server, a); });
}

}  // namespace pelor::sandbox
