#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace pelor {

class GameWindows;

/// How the frame dresses a window.
enum class WindowKind {
  /// In the standard frame, with a title and a close button.
  Framed,
  /// At the top left corner, with a close button and no backdrop.
  FullScreen,
  /// Centred on the dimmed screen, with a close button at its corner.
  Dimmed,
  /// Centred on black, without a close button.
  Opaque,
  DimmedWithoutClose,
};

struct WindowRow {
  using Factory = Ref<GameWindows> (*)();

  int id;
  WindowKind kind;
  /// Null for a window without a title.
  std::string (*title)() = nullptr;
  Factory factory = nullptr;
};

/// Every window of the game. The application supplies the factories, since the toolkit knows no
/// feature; a row without one cannot be opened.
namespace WindowTable {

const std::vector<WindowRow>& menu();

/// Null unless the id has a row with a factory.
const WindowRow* find(int id);

/// Throws if the id has no row.
void setFactory(int id, WindowRow::Factory factory);

template <class Window>
void provide(int id) {
  setFactory(id, []() -> Ref<GameWindows> { return make<Window>(); });
}

}  // namespace WindowTable

}  // namespace pelor
