/*
 * Measures loading the game's tables, looking up rows in them, and loading and applying the list
 * of forbidden words. The inputs are generated, with the same content on every run, so results can
 * be compared. Tables and words are held in global state: the lookups and the masking load theirs
 * before the timed loop, and the memory measurement empties the tables first.
 */
#include <random>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/support/Allocations.h"
#include "bench/support/Targets.h"
#include "engine/base/ByteReader.h"
#include "engine/base/Utf8.h"
#include "game/data/SheetLayout.h"
#include "game/data/TableConfig.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/data/sheets/SheetGemLevelInfoData.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/writer/GameDataWriter.h"

namespace pelor {
namespace {

constexpr int rowsOfEachSheet = 1150;

/// About 5 MB, spread evenly over all sheets, with texts of mixed lengths.
Bytes largeFile() {
  GameDataWriter writer;
  for (const SheetLayout& sheet : sheetLayouts()) {
    for (int row = 0; row < rowsOfEachSheet; ++row) {
      std::vector<GameDataWriter::NamedCell> cells;
      for (const ColumnLayout& column : sheet.columns) {
        const std::size_t padding = column.type == ColumnType::Text ? row % 24 : 0;
        // All cells of a row begin with the row's number, and text columns add up to 23 letters:
        // row 25 holds "25" and "25x". This is why threeLookups can use one number for both parts
        // of a composite key.
        cells.push_back(
            {std::string(column.name), std::to_string(row) + std::string(padding, 'x')});
      }
      writer.addRow(sheet.name, cells);
    }
  }
  return writer.bytes();
}

void load(const Bytes& file) {
  ByteReader reader(file);
  TableConfig::initialize(reader);
}

double heapBytes() {
  const auto heap = mallinfo2();
  // Large blocks are mapped separately by malloc and counted in `hblkhd`, so both fields are
  // needed.
  return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void loadGameData(benchmark::State& state) {
  bench::describe(state, "loading 5 MB of game data, and the memory it takes",
                  {"cpu_ms <= 40", "memoryPerFile <= 4"});
  const Bytes file = largeFile();
  // Tables left by an earlier benchmark would raise the starting figure and hide part of the
  // growth. The file is already in memory by then, so it is not counted either.
  TableConfig::unload();
  const double before = heapBytes();
  for (auto _ : state) load(file);

  const auto size = static_cast<double>(file.size());
  state.counters["fileMB"] = size / 1e6;
  state.counters["memoryPerFile"] = (heapBytes() - before) / size;
}
BENCHMARK(loadGameData)->Unit(benchmark::kMillisecond);

void threeLookups(benchmark::State& state) {
  bench::describe(state, "three sheet lookups, composite keys too", {"allocations <= 0"});
  load(largeFile());
  int key = 0;
  const bench::CountAllocations allocations(state);
  for (auto _ : state) {
    // 7 and 1150 share no factor, so the keys pass through all 1150 rows before one repeats: 1148
    // is followed by 5.
    key = (key + 7) % rowsOfEachSheet;
    benchmark::DoNotOptimize(SheetItemData::findByPK(key));
    benchmark::DoNotOptimize(SheetGemLevelInfoData::findByPK(key, key));
    benchmark::DoNotOptimize(SheetItemComposeData::findByItemId(key));
  }
}
BENCHMARK(threeLookups);

/// Latin, Cyrillic and Chinese words; every fiftieth is a pattern.
std::string fiveThousandWords() {
  constexpr std::pair<char32_t, unsigned> alphabets[] = {{U'a', 26}, {U'а', 32}, {U'一', 3000}};
  // The default seed is fixed, so every call gives the same words.
  std::minstd_rand random;
  std::string file = "dragon\r\n";
  for (int word = 1; word < 5000; ++word) {
    const auto [first, size] = alphabets[word % 3];
    // Words have 4 to 8 characters, and the alphabet changes from word to word. Word 50 is four
    // Chinese characters followed by ".?".
    for (int i = 0; i < 4 + word % 5; ++i) utf8::append(file, first + random() % size);
    file += word % 50 == 0 ? ".?\r\n" : "\r\n";
  }
  return file;
}

void loadForbiddenWords(benchmark::State& state) {
  const std::string file = fiveThousandWords();
  for (auto _ : state) Common::parseFile(file);
  bench::describe(state, "loading 5,000 forbidden words");
}
BENCHMARK(loadForbiddenWords)->Unit(benchmark::kMillisecond);

void maskOneLine(benchmark::State& state) {
  bench::describe(state, "masking a line of 100 characters", {"cpu_ms <= 1"});
  // Replacing works with the words parsed last, so they are loaded here, outside the timing.
  Common::parseFile(fiveThousandWords());
  const std::string line =
      "Who will join my guild tonight? We fight the Dragon at nine. Всем привет, герои! "
      "英雄们,今晚一起打副本吧,"
      "好不好呀?";
  for (auto _ : state) benchmark::DoNotOptimize(Common::replace(line, "***"));
}
BENCHMARK(maskOneLine)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor
