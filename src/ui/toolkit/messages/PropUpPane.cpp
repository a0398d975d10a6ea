#include "ui/toolkit/messages/PropUpPane.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/display/Juggler.h"
#include "game/records/IntInt.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor {
namespace {

constexpr double firstLineSeconds = 0.2;
/// Each line rises slowly enough to be read on its way, and a line's height under the one before.
constexpr double riseSeconds = 2.5;
constexpr double riseHeight = 100;
constexpr double secondsBetweenLines = 0.6;
/// The last part of its way, over which a line fades.
constexpr double fadeSeconds = 0.5;

}  // namespace

void PropUpPane::init(const RecordList<IntInt>& changes) {
  for (const auto& change : changes) {
    if (!change || (change->iVal2 <= 0 && !showReduce_)) continue;
    const auto start = [this, id = change->iVal1, amount = change->iVal2] {
      startLine(id, amount);
    };
    juggler().delayCall({this, start}, firstLineSeconds + secondsBetweenLines * linesLeft_++);
  }
  if (linesLeft_ == 0) dispose();
}

void PropUpPane::startLine(int propId, int change) {
  // A change, not the property's value: written as the item cards write what a piece adds.
  const auto line = add<GameLabel>(
      fmt::format("{} {}{}", PropTool(propId).porpName(), change < 0 ? '-' : '+',
                  std::llabs(change)),
      LabelStyle{.color = change > 0 ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_RED,
                 .filter = FilterType::Outline});
  line->validate();
  line->setX(-line->width() / 2);

  const auto end = [this, line] {
    line->dispose();
    if (--linesLeft_ == 0) dispose();
  };
  juggler().tween(line, riseSeconds).yTo(-riseHeight).onComplete({this, end});
  juggler().tween(line, fadeSeconds).delay(riseSeconds - fadeSeconds).fadeTo(0);
}

}  // namespace pelor
