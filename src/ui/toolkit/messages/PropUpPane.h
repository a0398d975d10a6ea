#pragma once

#include "engine/display/Sprite.h"
#include "game/records/ObjBase.h"

namespace pelor {

class IntInt;

/// Lets the changes of a hero's properties rise from its origin, one line after the other, each
/// slowly enough to be read (2.5 s, fading at the end), and then disposes itself.
///
///     add<PropUpPane>({.x = 200, .y = 180})->init(Global::roleMgr()->contrastProp(id));
class PropUpPane : public Sprite {
 public:
  /// With `showReduce`, changes of 0 or less show too, in red.
  explicit PropUpPane(bool showReduce = false) : showReduce_(showReduce) {}

  /// Takes pairs of a property id and its change.
  void init(const RecordList<IntInt>& changes);

 private:
  void startLine(int propId, int change);

  bool showReduce_;
  int linesLeft_ = 0;
};

}  // namespace pelor
