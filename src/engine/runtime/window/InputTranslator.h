#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/runtime/Input.h"

union SDL_Event;

namespace pelor {

/// The size of a window's surface, and how many of its pixels make one unit of the desktop.
struct SurfaceMetrics {
  double width = 0;
  double height = 0;
  double pixelsPerUnit = 1;
};

/// Turns SDL's input events into the plain ones of `Input.h`.
class InputTranslator {
 public:
  /// Ignores the events that are not input.
  void translate(const SDL_Event& event, const SurfaceMetrics& surface, InputSink& sink);

  /// Ends every press that is under way.
  void cancelPointers(InputSink& sink);

 private:
  using Finger = std::pair<std::int64_t, std::int64_t>;  // The device and its finger.

  void translateMouse(PointerPhase phase, double x, double y, InputSink& sink);
  void translateFinger(PointerPhase phase, const SDL_Event& event, const SurfaceMetrics& surface,
                       InputSink& sink);

  PointerInput mouse_;
  bool mouseDown_ = false;
  std::map<Finger, PointerInput> fingers_;
  int lastFingerId_ = PointerInput::MOUSE_ID;
};

}  // namespace pelor
