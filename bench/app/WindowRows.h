#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace pelor::test {

class Journey;

/// The clocks and the sandbox's world for what a window shows: before and after the entry.
struct Setting {
  void (*beforeEntry)(Journey&) = nullptr;
  void (*afterEntry)(Journey&) = nullptr;
};

/// A window of the window table as the benchmarks open it from the veteran's hall.
struct WindowBenchRow {
  const char* name;
  int id;
  /// A text that the window's first frame shows; empty for one that shows only pictures then.
  std::string_view shows;
  /// What its first opening may add to the textures that the hall holds, in MB.
  int riseMegabytes = 8;
  /// What the screens that open it hand it.
  Value (*argumentFor)(int) = nullptr;
  Setting setting = {};
  /// In place of `shows`, a text known only in the game: what the window's argument names.
  std::string (*showsInGame)() = nullptr;
};

/// Every window of the window table, each once but the hero window, also on its talent tree.
const std::vector<WindowBenchRow>& windowBenchRows();

/// The veteran in the hall, in the row's setting, drawn once through the GL device, which then
/// takes every frame.
void enterHall(Journey& journey, const WindowBenchRow& row);

/// Opens the row's window as the game does: by its id, or the line-up as a fight's button pops it
/// up. Its first frame is not yet drawn.
void openRow(const WindowBenchRow& row);

/// Back in the hall with nothing open, and the driver done with the last frame.
void backToHall(Journey& journey);

}  // namespace pelor::test
