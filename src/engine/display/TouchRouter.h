#pragma once

#include <map>
#include <vector>

#include "engine/base/EventDispatcher.h"
#include "engine/display/Touch.h"
#include "engine/runtime/Input.h"

namespace pelor {

/// The stage's record of the touches under way. It turns pointer input into touch events.
class TouchRouter {
 public:
  /// One step of a pointer, with its position in global coordinates.
  struct Step {
    int id = 0;
    Point position;
    double time = 0;
    Modifiers modifiers;
  };

  /// `target` is what lies under the pointer, and may be empty.
  void press(const Step& step, const Ref<DisplayObject>& target);
  void hover(const Step& step, const Ref<DisplayObject>& target);
  void move(const Step& step);
  void release(const Step& step);
  void cancel(int id);
  void cancelAll();

  /// See `Stage::captureTouch`.
  void capture(int id, const Ref<DisplayObject>& target);

 private:
  /// A target and its ancestors.
  using Chain = std::vector<Ref<EventDispatcher>>;

  struct Track {
    Touch touch;
    Chain chain;
  };

  static Track startTrack(const Step& step, const Ref<DisplayObject>& target);
  static void send(Track track, TouchPhase phase, Modifiers modifiers = {});
  /// Tells those in the track's chain that are not in `remaining`.
  static void sendToThoseLeft(Track track, const Chain& remaining, TouchPhase phase);
  void follow(const Step& step, TouchPhase phase);
  void moveHoverTo(const Track& track);

  std::map<int, Track> pressed_;
  /// Held weakly, since the mouse may rest on a closed screen for as long as it likes.
  std::vector<Weak<EventDispatcher>> hovered_;
};

}  // namespace pelor
