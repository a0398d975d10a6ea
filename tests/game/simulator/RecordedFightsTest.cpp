/*
 * Plays recorded fights again and compares their traces with the stored ones, character by
 * character at the normal frame rate and by their events at other rates. Each test loads the game
 * data that belongs to its fights into the global tables before it runs one, and the fixture
 * unloads them at the end. A last test damages a sound fight file and expects its parser to refuse
 * it.
 */
#include <algorithm>
#include <filesystem>
#include <regex>

#include <gtest/gtest.h>

#include "game/data/TableConfig.h"
#include "tests/support/base/Folders.h"
#include "tools/fight/FightPlayer.h"

namespace pelor::fight {
namespace {

namespace fs = std::filesystem;

class RecordedFights : public testing::Test {
 protected:
  ~RecordedFights() override { TableConfig::unload(); }

  const fs::path folder = test::sourcePath("tests/game/simulator/fights");
};

/// What does not depend on when events are delivered: no time stamps, and no live stack counts.
std::string eventsOf(const std::string& trace) {
  // Removes the stamp at the start of a line and the third number of a buff record: "1010 AddBuff
  // 1 {8,1,1,1}" becomes "AddBuff 1 {8,1,,1}".
  static const std::regex delivery(R"((^|\n)\d+ |(Buff \d+ \{\d+,\d+,)-?\d+)");
  // Leaves out what lies between the stop and the last " End ", and begins after the stamp of that
  // line. A trace without " End " makes substr throw.
  return std::regex_replace(trace.substr(0, trace.find("CombatStop")), delivery, "$1$2") +
         trace.substr(trace.rfind(" End "));
}

TEST_F(RecordedFights, PlayOutAsRecordedAndLeaveNothingBehind) {
  int played = 0;
  // Takes a copy, because replace_extension below changes the path in place. The fight must be
  // loaded before that.
  for (fs::path path : fs::recursive_directory_iterator(folder)) {
    if (path.extension() != ".json") continue;
    SCOPED_TRACE(path);
    loadGameData(path.parent_path() / "data");

    // Counted after the tables are loaded, so that just the objects of the fight itself must be
    // gone again.
    const std::size_t objects = Object::liveCount();
    const std::string trace = traceOf(FightFile::load(path));
    EXPECT_EQ(trace, readWholeFile(path.replace_extension(".trace")));
    EXPECT_EQ(Object::liveCount(), objects);
    ++played;
  }
  // Without this the test would pass on a folder that holds no fights.
  EXPECT_GT(played, 0);
}

TEST_F(RecordedFights, TheFrameRateChangesNoEvent) {
  loadGameData(folder / "effects/data");
  for (const char* name : {"effects/guild-dungeon.json", "effects/ladder.json"}) {
    const auto eventsAt = [&](double frameSeconds) {
      // A request acts between two frames, so only those at time 0 fall alike at all rates.
      FightFile fight = FightFile::load(folder / name);
      fight.startDelay = 0;
      fight.inputs.clear();
      return eventsOf(traceOf(fight, frameSeconds));
    };
    const std::string events = eventsAt(0.001);
    // Guards against traces that agree because hardly anything happened in them.
    EXPECT_GT(std::ranges::count(events, '\n'), 500) << name;
    EXPECT_EQ(eventsAt(0.016), events) << name;
    EXPECT_EQ(eventsAt(0.330), events) << name;
  }
}

TEST_F(RecordedFights, AFaultyFileIsRefused) {
  const std::string text = readWholeFile(folder / "effects/ladder.json");
  // Renames a key, makes the delay negative (5 would become -15) and asks for an unknown request.
  // A pattern that is not found leaves the text sound, and then the test fails because nothing is
  // thrown.
  const std::pair<const char*, const char*> damages[] = {
      {"\"randomSeed\"", "\"seed\""},
      {"\"startDelay\": ", "\"startDelay\": -1"},
      {"\"request\": \"", "\"request\": \"No"},
  };
  for (const auto& [sound, damaged] : damages) {
    EXPECT_ANY_THROW(FightFile::parse(std::regex_replace(text, std::regex(sound), damaged)))
        << sound;
  }
}

}  // namespace
}  // namespace pelor::fight
