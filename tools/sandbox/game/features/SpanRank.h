#pragma once

#include <map>

namespace pelor::sandbox {

struct Character;
struct World;

/// The cross-server ranking, which all servers share: its times in seconds since 1970 and which
/// of its boards it opens (0 the players', 1 the guilds', 2 both). A start of 0 or less means that
/// none runs. Its boards stay open for a day after its end.
struct SpanRanking {
  int startTime = 0;
  int endTime = 0;
  int openType = 2;
};

/// The ranking that the operator set, or else the one of the server's month (UTC): from the 1st
/// to the 25th, both boards.
SpanRanking spanRankingAt(const World& world);

/// The ways of scoring in the cross-server ranking, by the kind that its score table and its
/// rules number from 0.
enum class SpanScore {
  ArenaWin,
  LadderWin,
  LevelPassed,
  TowerLevel,
  MineHeld,
  DungeonFought,
  GambleDraw
};

/// What a character has done that the ranking counts: the times of each way of scoring, by kind,
/// in the ranking that began at `rankingStart`.
struct SpanTally {
  int rankingStart = 0;
  std::map<int, int> times;
};

/// Counts one more of that way of scoring for the character, in the ranking that runs now; a
/// tally of an earlier ranking begins again. Nothing while none runs.
void countSpanScore(const World& world, Character& character, SpanScore way);
/// Has the veteran part way through the ranking that runs.
void startVeteranRanking(const World& world, Character& veteran);
/// The character's points in the ranking that runs now, as the ranking's rules reckon them.
int spanPoints(const World& world, const Character& character);

}  // namespace pelor::sandbox
