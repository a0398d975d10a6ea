#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "game/records/KingsWarCombatPlayerDB.h"

// What the files of the king's war share: its calendar and the war of each server (`KingWar.cpp`),
// its entrants and their bouts (`KingWarBracket.cpp`), and the flowers that players send to the
// champions (`KingWarFlowers.cpp`).
namespace pelor::sandbox {
class Visit;
}  // namespace pelor::sandbox

namespace pelor::sandbox::kingwar {

/// The stages of the knockout, by the champions that each begins with.
inline constexpr std::array stages = {32, 16, 8, 4, 2};

/// When a stage of this month's knockout takes its first flowers, fights its bouts and has them
/// decided, in seconds since 1970.
int flowersBegin(int now, std::size_t stage);
int boutsBegin(int now, std::size_t stage);
int decided(int now, std::size_t stage);
/// The moment whose war the bracket shows: now from the first flowers of this month's knockout on,
/// before them the end of the month before, whose war is the last one fought.
int warTime(int now);
/// The war's month, as a number that grows by one a month.
int monthOf(int now);
/// The index of a stage of `stages`; their count for none of them.
std::size_t stageIndex(int stage);

/// The teams of each player by entity id, as a war keeps them.
using Teams = std::map<std::uint64_t, std::vector<std::vector<int>>>;
/// The auditions take each player of this server who registered a team into the 32, in the place
/// of a champion from another server, as long as such places last.
void comeThroughAuditions(const Teams& teams, std::set<std::uint64_t>& qualified);
/// Those who fight in each stage, in bracket order, as far as the clock has decided; the bouts of
/// a stage whose bouts have begun are fought.
std::vector<RecordList<KingsWarCombatPlayerDB>> rounds(
    Visit& visit, const RecordList<KingsWarCombatPlayerDB>& all, int now);
/// The flowers that the townsfolk have sent a champion in a stage.
int townsfolkFlowers(const KingsWarCombatPlayerDB& champion, std::size_t stage);

/// The bracket, its bouts and their recordings.
void serveBracket(Visit& visit);
/// The flowers, the supports and their rewards.
void serveFlowers(Visit& visit);

}  // namespace pelor::sandbox::kingwar
