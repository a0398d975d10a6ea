#include <cstdint>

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

/// A band of places and its rewards, as the sandbox gives them: gold, silver and, for the top
/// three, Hesk.
Ref<LimitGambleRewardDB> band(int first, int last, int lowest, int gold, int silver, bool hero) {
  const auto made = make<LimitGambleRewardDB>();
  made->start_rank = first;
  made->end_rank = last;
  made->min_score = lowest;
  made->rank_award = {ResourceDB::create(2, gold), ResourceDB::create(1, silver)};
  if (hero) made->rank_award.push_back(ResourceDB::create(3, 1, 107));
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
    for (const int item : {622, 631, 632, 267}) prizes.push_back(ResourceDB::create(7, 1, item));
    const int end = now() + 3000;
    server.push().UpdateLimitGambleInfo(
        end, end + 24 * 60 * 60, prizes,
        {band(1, 3, 600, 500, 100000, true), band(4, 10, 50, 200, 50000, false),
         band(11, 0, 10, 50, 20000, false)},
        "Eclipse summons", "For a day, gold summons that win points towards a ranking.");
    // Six ten-draws from a run begun at 0: as many points as the townsperson in third place, whom
    // the player stands ahead of.
    server.push().UpdateLimitGambleScore(3, 600);
    windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
    advance(1);
  }

  Ref<LimitedLayer> window() { return findAll<LimitedLayer>(frame).at(0); }
};

TEST_P(LimitedGambleTour, Page) {
  picture("limited-gamble");
}

// Before a first summons the player holds no place, as the prize wheel says of it.
TEST_P(LimitedGambleTour, PageUnranked) {
  server.push().UpdateLimitGambleScore(0, 0);
  window()->close();
  advance(0.5);
  windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
  advance(1);
  picture("limited-gamble-unranked");
}

// A run that is over still opens from the events list until its show time: no draw on offer, the
// countdown's line says so, and the card's seal invites no summons.
TEST_P(LimitedGambleTour, PageOfARunThatIsOver) {
  const int end = now() - 60;
  server.push().UpdateLimitGambleInfo(end, end + 24 * 60 * 60, {},
                                      {band(1, 0, 10, 50, 20000, false)}, "Eclipse summons",
                                      "For a day, gold summons that win points towards a ranking.");
  window()->close();
  advance(0.5);
  windows()->open(WindowIds::WINDOW_LIMITEDLAYER);
  advance(1);
  picture("limited-gamble-over");
}

TEST_P(LimitedGambleTour, Ranking) {
  tap(window()->page()->rankButton());
  const auto line = [&](int rank, const char* name, int level, int score, bool own = false) {
    auto entry = make<GambleScoreDB>();
    // The townsfolk live on the player's server.
    constexpr int numberBits = 54;
    entry->Id = own ? EntityId(player()->entityId)
                    : EntityId((player()->entityId.value() >> numberBits << numberBits) |
                               static_cast<std::uint64_t>(9000 + rank));
    entry->Name = name;
    entry->Level = level;
    entry->Score = score;
    entry->Rank = rank;
    return entry;
  };
  // The townsfolk's scores of the sandbox, each on a place of its own, the player among them.
  server.take<request::RequireLimitGambleScoreRanks>().reply(
      {line(1, "Rowan", 34, 1200), line(2, "Isolde", 52, 800),
       line(3, player()->Name.c_str(), player()->Level, 600, true), line(4, "Thorne", 18, 600),
       line(5, "Mirelle", 27, 400), line(6, "Kestrel", 9, 400), line(7, "Bryn", 44, 250),
       line(8, "Oswin", 61, 160), line(9, "Lark", 15, 100), line(10, "Seren", 38, 80),
       line(11, "Tegan", 6, 50)});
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
