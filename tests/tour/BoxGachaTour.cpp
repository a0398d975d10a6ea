/*
 * Puts a player with three opened boxes into a running box gacha and saves pictures of the board,
 * the refreshed board and the rules. The constructor gives the player the opened boxes before
 * entering, then pushes the prizes and opens the window. Each test starts from that board and
 * reaches its state through the window's own buttons.
 */
#include "game/data/WindowIds.h"
#include "game/data/common/Random.h"
#include "game/model/common/RecordLists.h"
#include "game/records/BoxGachaItemsDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/tour/Tour.h"
#include "ui/boxgacha/GambleBoxGaCha.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::boxgacha::GambleBoxGaCha;

/// The box gacha of a player who has opened three boxes: a life stone, the best item and silver.
class BoxGachaTour : public Tour {
 protected:
  BoxGachaTour() {
    WindowTable::provide<GambleBoxGaCha>(WindowIds::WINDOW_BOXGACHA);
    const auto ann = newPlayer();
    ann->Gold = 3'400;
    ann->BoxGachaItemsIndex = {makeIntInt(0, 2), makeIntInt(1, 6), makeIntInt(14, 13)};
    enter(ann);
    RecordList<BoxGachaItemsDB> prizes;
    const auto prize = [&](int type, int count, int id) {
      prizes.emplace_back(make<BoxGachaItemsDB>())
          ->Item.push_back(ResourceDB::create(type, count, id));
    };
    // The calls below make 1 + 12 + 2 = 15 prizes, at places 0 to 14, in the order they are
    // pushed.
    prize(12, 1, 301);
    for (const int item : {1017, 2011, 1011, 1012, 2, 5, 6, 1, 23, 14, 1018, 1013})
      prize(7, 1, item);
    prize(2, 100, 0);
    prize(1, 20000, 0);
    // The period runs from 60 before now to 86400 after it, so the present falls inside.
    server.push().UpdateBoxGachaInfo(now() - 60, now() + 86400, prizes, 30, {10, 20, 50, 80});
    windows()->open(WindowIds::WINDOW_BOXGACHA);
    advance(1);
  }

  Ref<GambleBoxGaCha> window() { return findAll<GambleBoxGaCha>(frame).at(0); }
};

TEST_P(BoxGachaTour, Board) {
  picture("box-gacha");
}

TEST_P(BoxGachaTour, EveryPrizeAfterARefresh) {
  // Seeded before the refresh, so that what is drawn at random afterwards repeats from run to run.
  Common::seedRandom(3);
  tap(window()->refreshButton());
  tap("OK");
  server.take<request::RefreshBoxGacha>().reply(0);
  advance(1);
  picture("box-gacha-refreshed");
}

TEST_P(BoxGachaTour, Rules) {
  tap(window()->rulesButton());
  advance(1);
  picture("box-gacha-rules");
}

INSTANTIATE_TEST_SUITE_P(Screens, BoxGachaTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
