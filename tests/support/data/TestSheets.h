#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/Sheet.h"
#include "game/data/writer/GameDataWriter.h"

namespace pelor::test {

/// The game data of one test. It starts with no rows but the texts, each of which reads as its own
/// name, and unloads everything when it goes.
///
///     TestSheets sheets;
///     sheets.add<SheetItemData>({{.ID = 1, .Name = "Sword"}, {.ID = 2, .Quality = 3}});
///     sheets.setText("SomeGold", "{0} gold");
class TestSheets {
 public:
  TestSheets();
  TestSheets(const TestSheets&) = delete;
  TestSheets& operator=(const TestSheets&) = delete;
  ~TestSheets();

  /// The rows can be looked up at once, and one with a key used before wins over the earlier one.
  /// A `Row` found before the call stays readable, but is not equal to one found after it.
  template <class T>
  void add(const std::vector<T>& rows) {
    for (const T& row : rows) writer_.add(row);
    install(T::sheetName);
  }

  template <class T>
  void add(std::initializer_list<T> rows) {
    add(std::vector<T>(rows));
  }

  template <class T>
  void add(const T& row) {
    add({row});
  }

  void setText(std::string key, std::string text);

 private:
  void install(std::string_view sheetName);

  GameDataWriter writer_;
  std::vector<Sheet> replaced_;
};

/// One sheet of the game data that is loaded, in a client or a sandbox, replaced by these rows for
/// as long as this lives. The other sheets stay as they are.
class ReplacedSheet {
 public:
  template <class T>
  explicit ReplacedSheet(const std::vector<T>& rows) {
    GameDataWriter writer;
    for (const T& row : rows) writer.add(row);
    install(writer, T::sheetName);
  }
  ReplacedSheet(const ReplacedSheet&) = delete;
  ReplacedSheet& operator=(const ReplacedSheet&) = delete;
  ~ReplacedSheet();

 private:
  void install(const GameDataWriter& writer, std::string_view sheetName);

  std::size_t block_ = 0;
  Sheet previous_;
};

}  // namespace pelor::test
