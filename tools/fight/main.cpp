/*
 * Loads the game data, plays one fight and prints its trace once the fight is over. The exit code
 * is 0 for success, 1 for a failure and 2 for wrong usage.
 */
#include <cstdio>
#include <exception>

#include <fmt/core.h>

#include "tools/fight/FightPlayer.h"

int main(int argc, char** argv) {
  using namespace pelor::fight;

  if (argc != 3) {
    std::fputs(
        "Usage: pelor-fight DATA FIGHT.json\n"
        "Plays a fight with the game-data file DATA and prints its trace.\n"
        "docs/fight-traces.md describes both formats.\n",
        stderr);
    return 2;
  }
  try {
    loadGameData(argv[1]);
    fmt::print("{}", traceOf(FightFile::load(argv[2])));
    // Output may still be buffered here, so the flush lets a failed write show in the exit code.
    return std::fflush(stdout) == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::fputs(fmt::format("pelor-fight: {}\n", error.what()).c_str(), stderr);
    return 1;
  }
}
