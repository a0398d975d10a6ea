#include "ui/toolkit/messages/PropUpPane.h"

#include <cstdlib>

#include <fmt/core.h>

#include "engine/display/Juggler.h"
#include "game/records/IntInt.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor {
namespace {

constexpr double secondsBetweenLines = 0.2;
constexpr double riseSeconds = 1;
constexpr double riseHeight = 100;

}  // namespace

void PropUpPane::init(const RecordList<IntInt>& changes) {
  for (const auto& change : changes) {
    if (!change || (change->iVal2 <= 0 && !showReduce_)) continue;
    const auto start = [this, id = change->iVal1, amount = change->iVal2] {
      startLine(id, amount);
    };
    juggler().delayCall({this, start}, secondsBetweenLines * ++linesLeft_);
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
}

}  // namespace pelor
