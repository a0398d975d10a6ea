#pragma once

#include <optional>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/render/Geometry.h"
#include "game/data/Row.h"

namespace pelor {

struct SheetSpellData;
class UnitData;

/// A cast in progress, as its cast bar shows it. Times are ms of the combat clock's view juggler.
/// `Model` is empty when the sheet has no such spell.
class BaseCasting : public Object {
 public:
  BaseCasting(int spellId, double startTime, double lastTime,
              std::optional<Point> targetPos = std::nullopt);

  int spellId() const { return spellId_; }
  /// Looks up `Model`.
  void setSpellId(int spellId);

  Row<SheetSpellData> Model;
  double startTime;
  /// When the cast ends.
  double lastTime;
  /// Where the cast aims, if anywhere.
  std::optional<Point> targetPos;
  /// Held weakly: the target may leave the field before the cast ends.
  Weak<UnitData> targetUnit;

 private:
  int spellId_ = 0;
};

}  // namespace pelor
