#include "game/data/WindowIds.h"
#include "game/records/GambleScoreDB.h"
#include "game/records/LimitGambleRewardDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tests/tour/Tour.h"
#include "ui/gamble/ButtonCell.h"
#include "ui/gamble/LimitedContent.h"
#include "ui/gamble/LimitedLayer.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/windows/WindowTable.h"

namespace pelor::test {
namespace {

using ui::gamble::LimitedLayer;

/// The sample world's bands: the first three win Hesk besides gold and silver.
Ref<LimitGambleRewardDB> band(int first, int last, int lowest, int gold, int silver) {
  const auto made = make<LimitGambleRewardDB>();
  made->start_rank = first;
  made->end_rank = last;
  made->min_score = lowest;
  made->rank_award = {ResourceDB::create(2, gold), ResourceDB::create(1, silver)};
  if (first == 1) made->rank_award.push_back(ResourceDB::create(3, 1, 107));
  return made;
}

/// The limited gamble of a player in third place, whose single draw waits.
class LimitedGambleTour : public Tour {
 protected:
  LimitedGambleTour() {
    WindowTable::provide<LimitedLayer>(WindowIds::WINDOW_LIMITEDLAYER);
    const auto ann = newPlayer();
    ann->Money = 120'000;
    ann->Gold = 3'400;
    // The next free draw comes within the event, as the server gives it.
    ann->GambleFreeLimitCDTime = now() + 20 * 60 + 15;
    enter(ann);
    RecordList<ResourceDB> prizes;
    for (const int hero : {104, 106, 108, 107}) prizes.push_back(ResourceDB::create(3, 1, hero));
    for (const int item : {1011, 2011, 5}) prizes.push_back(ResourceDB::create(7, 1, item));
    server.push().UpdateLimitGambleInfo(
        now() + 3000, now() + 90000, prizes,
        {band(1, 3, 600, 500, 100'000), band(4, 10, 50, 200, 50'000), band(11, 0, 10, 50, 20'000)},
        "", "");
    // Six ten-draws, as many points as the townsperson in third place, whom the player stands
    // ahead of.
    server.push().UpdateLimitGambleScore(3, 600);
    windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
    advance(1);
  }

  Ref<LimitedLayer> window() { return findAll<LimitedLayer>(frame).at(0); }
};

TEST_P(LimitedGambleTour, Page) {
  picture("limited-gamble");
}

TEST_P(LimitedGambleTour, Ranking) {
  tap(window()->page()->rankButton());
  const auto line = [&](int rank, const char* name, int score, bool own = false) {
    auto entry = make<GambleScoreDB>();
    entry->Id = own ? EntityId(player()->entityId) : EntityId(0x0040'0000'0000'0000 + 9000 + rank);
    entry->Name = name;
    entry->Score = score;
    entry->Rank = rank;
    return entry;
  };
  server.take<request::RequireLimitGambleScoreRanks>().reply(
      {line(1, "Ysolde", 1200), line(2, "Corwen", 800), line(3, "Ann", 600, true),
       line(4, "Hobb", 600), line(5, "Merrit", 400), line(6, "Tamsin", 400), line(7, "Odo", 250),
       line(8, "Wren", 160), line(9, "Pell", 100), line(10, "Isolde", 80),
       line(11, "Brannoc", 50)});
  advance(1);
  // The ranking covers nearly the whole window: one close is in sight, the ranking's.
  EXPECT_FALSE(window()->closeButtonVisible());
  EXPECT_TRUE(window()->hasWayOut());
  picture("limited-gamble-ranking");
}

TEST_P(LimitedGambleTour, Rules) {
  tap(window()->page()->rulesButton());
  advance(1);
  picture("limited-gamble-rules");
}

INSTANTIATE_TEST_SUITE_P(Screens, LimitedGambleTour, testing::Values(450, 600));

}  // namespace
}  // namespace pelor::test
