#pragma once

namespace pelor::sandbox {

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

}  // namespace pelor::sandbox
